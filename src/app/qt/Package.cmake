# The Debian package and what a distribution expects in it: manual page, changelog, copyright,
# desktop entry and AppStream metadata. Included by the executable's folder.

# Who ships the package, where it is published, and the program's permanent AppStream id (a
# reversed domain of the publisher's); a publisher sets all three.
set(ANCHORDEMO_MAINTAINER "AnchorDemo maintainers <anchordemo@example.org>" CACHE STRING
    "Maintainer of the Debian package and signer of its changelog, as 'Name <address>'")
set(ANCHORDEMO_HOMEPAGE "https://example.org/anchordemo" CACHE STRING
    "Where the program is published; the AppStream screenshot is its docs/screenshot.png")
set(ANCHORDEMO_APPSTREAM_ID "org.example.anchordemo" CACHE STRING
    "The program's AppStream component id, a reversed domain name")
set(ANCHORDEMO_SUMMARY "Three controls that follow their window by anchor rules")
string(REGEX REPLACE " *<.*$" "" maintainer_name "${ANCHORDEMO_MAINTAINER}")

# The changelog holds the release history: its newest entry must be this version, and its date is
# the release date that the manual page and the AppStream metadata show.
file(STRINGS changelog.in changelog_lines)
list(GET changelog_lines 0 newest_entry)
if(NOT newest_entry MATCHES "^anchordemo \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "changelog.in: the newest entry is not version ${PROJECT_VERSION}: ${newest_entry}")
endif()
list(FILTER changelog_lines INCLUDE REGEX "^ -- ")
list(GET changelog_lines 0 newest_signature)
set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(month_numbers 01 02 03 04 05 06 07 08 09 10 11 12)
string(JOIN "|" month_pattern ${month_names})
if(NOT newest_signature MATCHES ", ([0-9][0-9]) (${month_pattern}) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "changelog.in: no date in the newest entry's signature: ${newest_signature}")
endif()
list(FIND month_names ${CMAKE_MATCH_2} month_index)
list(GET month_numbers ${month_index} month)
set(release_date "${CMAKE_MATCH_3}-${month}-${CMAKE_MATCH_1}")

# The long description: paragraphs of plain text, for the package and for the AppStream metadata.
file(READ description.txt ANCHORDEMO_DESCRIPTION)
string(STRIP "${ANCHORDEMO_DESCRIPTION}" ANCHORDEMO_DESCRIPTION)
string(REPLACE "&" "&amp;" description_xml "${ANCHORDEMO_DESCRIPTION}")
string(REPLACE "<" "&lt;" description_xml "${description_xml}")
string(REPLACE ">" "&gt;" description_xml "${description_xml}")
string(REGEX REPLACE "([^\n])\n([^\n])" "\\1 \\2" description_xml "${description_xml}")
string(REPLACE "\n\n" "</p>\n    <p>" description_xml "${description_xml}")
set(description_paragraphs "    <p>${description_xml}</p>")

configure_file(anchordemo.desktop.in ${CMAKE_CURRENT_BINARY_DIR}/anchordemo.desktop @ONLY)
set(metainfo ${CMAKE_CURRENT_BINARY_DIR}/${ANCHORDEMO_APPSTREAM_ID}.metainfo.xml)
configure_file(anchordemo.metainfo.xml.in ${metainfo} @ONLY)
configure_file(changelog.in ${CMAKE_CURRENT_BINARY_DIR}/changelog @ONLY)
configure_file(anchordemo.1.in ${CMAKE_CURRENT_BINARY_DIR}/anchordemo.1 @ONLY)

# Debian compresses changelogs and manual pages at the highest level, without name or time
# stamp, so that the same sources give the same package.
set(compressed)
foreach(name changelog anchordemo.1)
  add_custom_command(OUTPUT ${name}.gz
                     COMMAND gzip -9 -n -c ${name} > ${name}.gz
                     DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${name}
                     WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} VERBATIM)
  list(APPEND compressed ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
endforeach()
add_custom_target(anchordemo_docs ALL DEPENDS ${compressed})

install(FILES ${CMAKE_CURRENT_BINARY_DIR}/anchordemo.desktop DESTINATION share/applications)
install(FILES ${metainfo} DESTINATION share/metainfo)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/anchordemo.1.gz DESTINATION share/man/man1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz copyright DESTINATION share/doc/anchordemo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME anchordemo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${ANCHORDEMO_SUMMARY}")
set(CPACK_PACKAGE_DESCRIPTION "${ANCHORDEMO_DESCRIPTION}")
set(CPACK_PACKAGE_CONTACT "${ANCHORDEMO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ANCHORDEMO_HOMEPAGE}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The libraries' packages only recommend the X11 platform plugin, without which nothing starts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
# Wayland sessions, and a small font that has every glyph of the title.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-wqy-microhei")
# The binary ships stripped; its debug information goes into anchordemo-dbgsym.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
include(CPack)
