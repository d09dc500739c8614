# The SDK: static libraries, public headers, formc and the CMake package AnchorDemo, installed with
# `cmake --install <build> --component sdk` (a plain install stays the program alone) and usable
# from the build tree (AnchorDemo_DIR=<build>). Every target is AnchorDemo::<name>.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/AnchorDemo)
set(header_dir ${CMAKE_INSTALL_INCLUDEDIR}/AnchorDemo)

# What a program includes, and what those headers include; the stream reader and writer, the text
# form machinery and the platforms' toolkit-facing headers stay inside.
set(public_headers
  runtime/ClassInfo.h runtime/Component.h runtime/Exception.h runtime/Object.h runtime/ScopedValue.h
  streaming/Extended80.h streaming/PropertyTable.h streaming/StreamValue.h streaming/ValueType.h
  ui/AlignLayout.h ui/Application.h ui/Badge.h ui/Button.h ui/CheckBox.h ui/CloseAction.h ui/Container.h ui/Control.h
  ui/ControlEvents.h ui/Edit.h ui/FileDialog.h ui/Form.h ui/FormConstruction.h ui/GuiThreadCalls.h ui/Label.h ui/ListBox.h ui/MainMenu.h ui/Memo.h ui/Menu.h ui/MenuItem.h ui/MenuLinks.h
  ui/MessageDialog.h ui/ModalResult.h ui/NamingLabel.h ui/Panel.h ui/PopupMenu.h ui/ProgramForms.h ui/ProgramMain.h ui/ShortCutText.h ui/StandardControls.h
  ui/platform/Anchors.h ui/platform/FormFrame.h ui/platform/Geometry.h ui/platform/Keys.h ui/platform/Mnemonic.h ui/platform/NativeControl.h ui/platform/NativeFileDialog.h ui/platform/NativeFormWindow.h ui/platform/NativeMenus.h ui/platform/Platform.h ui/platform/SmallSet.h
  ui/platform/PlatformFactory.h
  platform/headless/HeadlessControl.h platform/headless/HeadlessDialogs.h platform/headless/HeadlessEventLoop.h platform/headless/HeadlessMenus.h
  platform/headless/HeadlessFileDialog.h
  platform/headless/HeadlessPlatform.h platform/headless/HeadlessWindow.h)
foreach(header IN LISTS public_headers)
  get_filename_component(folder ${header} DIRECTORY)
  install(FILES ${PROJECT_SOURCE_DIR}/src/${header} DESTINATION ${header_dir}/${folder}
          COMPONENT sdk EXCLUDE_FROM_ALL)
endforeach()

set(sdk_targets runtime streaming ui platform_headless)
foreach(platform platform_qt platform_win32 platform_web)
  if(TARGET ${platform})
    list(APPEND sdk_targets ${platform})
  endif()
endforeach()
# The same names for a project that adds this tree with add_subdirectory.
foreach(library IN LISTS sdk_targets)
  add_library(AnchorDemo::${library} ALIAS ${library})
endforeach()
# A program throws and catches as the library it links does: a web build's libraries carry the
# exception options they were built with, for its compile and its link.
if(EMSCRIPTEN)
  foreach(library IN LISTS sdk_targets)
    target_compile_options(${library} INTERFACE ${ANCHORDEMO_WEB_EXCEPTIONS})
    target_link_options(${library} INTERFACE ${ANCHORDEMO_WEB_EXCEPTIONS})
  endforeach()
endif()
# A cross build imports the host's formc; only a native build ships its own.
if(NOT CMAKE_CROSSCOMPILING)
  list(APPEND sdk_targets formc)
endif()
if(TARGET formc-preview)
  list(APPEND sdk_targets formc-preview)
endif()
install(TARGETS ${sdk_targets} EXPORT AnchorDemoTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT sdk EXCLUDE_FROM_ALL
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT sdk EXCLUDE_FROM_ALL
        INCLUDES DESTINATION ${header_dir})
install(EXPORT AnchorDemoTargets NAMESPACE AnchorDemo:: DESTINATION ${package_dir}
        COMPONENT sdk EXCLUDE_FROM_ALL)
export(EXPORT AnchorDemoTargets NAMESPACE AnchorDemo:: FILE ${PROJECT_BINARY_DIR}/AnchorDemoTargets.cmake)

# A Windows SDK also carries what a program's cross build needs beyond the library: the toolchain
# file, beside the package files, and the host's formc, which that build runs to compile its forms.
# With them the program's build names the toolchain file and CMAKE_PREFIX_PATH and nothing else.
if(WIN32 AND CMAKE_CROSSCOMPILING)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/toolchain-mingw-i686.cmake DESTINATION ${package_dir}
          COMPONENT sdk EXCLUDE_FROM_ALL)
  install(PROGRAMS $<TARGET_FILE:formc> DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT sdk EXCLUDE_FROM_ALL)
endif()

set(ANCHORDEMO_PACKAGE_HAS_QT ${ANCHORDEMO_QT})
set(ANCHORDEMO_PACKAGE_TOOLS_DIR ${CMAKE_INSTALL_BINDIR})
# The build tree holds the package files as the install folder does.
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/AnchorDemoConfig.cmake.in
  ${PROJECT_BINARY_DIR}/AnchorDemoConfig.cmake INSTALL_DESTINATION ${package_dir}
  PATH_VARS ANCHORDEMO_PACKAGE_TOOLS_DIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/AnchorDemoConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
configure_file(${CMAKE_CURRENT_LIST_DIR}/FormCompiler.cmake ${PROJECT_BINARY_DIR}/FormCompiler.cmake COPYONLY)
install(FILES ${PROJECT_BINARY_DIR}/AnchorDemoConfig.cmake ${PROJECT_BINARY_DIR}/AnchorDemoConfigVersion.cmake
              ${CMAKE_CURRENT_LIST_DIR}/FormCompiler.cmake
        DESTINATION ${package_dir} COMPONENT sdk EXCLUDE_FROM_ALL)
# A web SDK: the page of a program (anchordemo_web_page); platform_web installs its link's files.
if(EMSCRIPTEN)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/WebPage.cmake ${CMAKE_CURRENT_LIST_DIR}/WebPage.html.in
          DESTINATION ${package_dir} COMPONENT sdk EXCLUDE_FROM_ALL)
endif()
