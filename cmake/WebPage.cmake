# The page of a program built for the browser. Included by the library's own build and, installed,
# by AnchorDemoConfig.cmake.
#
#   anchordemo_web_page(<target> [FIRST_LAYOUT <tool> [ARGUMENTS <argument>...]])
#     Writes index.html beside <target>'s <target>.js and <target>.wasm: the page that loads the
#     program, which takes its arguments from the page's query string. Serve the three files
#     together. With FIRST_LAYOUT, the page holds the main form as the program first shows it, so
#     the form is in place before the module has started; the program takes its elements over.
#     <tool> is the program's own code linked with platform_web_first_layout, built for node: the
#     build runs it, with the program's ARGUMENTS, and puts what it prints into the page.
#
# Run as a script, fills the template:
#   cmake -DTEMPLATE=<in> -DOUTPUT=<index.html> -Dprogram=<name> -DTOOL=<tool.js> -DEMULATOR=<node>
#         [-DARGUMENTS=<a>|<b>...] -P WebPage.cmake
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  string(REPLACE "|" ";" arguments "${ARGUMENTS}")
  execute_process(COMMAND ${EMULATOR} ${TOOL} ${arguments} OUTPUT_VARIABLE printed RESULT_VARIABLE result ENCODING UTF-8)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${TOOL} did not print the first layout: ${result}")
  endif()
  string(JSON title GET "${printed}" title)
  string(JSON first_layout GET "${printed}" body)
  configure_file(${TEMPLATE} ${OUTPUT}.tmp @ONLY)
  file(RENAME ${OUTPUT}.tmp ${OUTPUT})
  return()
endif()

function(anchordemo_web_page target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FIRST_LAYOUT" "ARGUMENTS")
  set(program ${target})
  set(template ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/WebPage.html.in)
  get_target_property(folder ${target} BINARY_DIR)
  if(NOT arg_FIRST_LAYOUT)
    set(title "")
    set(first_layout "")
    configure_file(${template} ${folder}/index.html @ONLY)
    return()
  endif()
  list(JOIN arg_ARGUMENTS "|" arguments)
  add_custom_command(
    OUTPUT ${folder}/index.html
    COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${template} -DOUTPUT=${folder}/index.html -Dprogram=${program}
            -DTOOL=$<TARGET_FILE:${arg_FIRST_LAYOUT}> -DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}
            "-DARGUMENTS=${arguments}"
            -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    DEPENDS ${arg_FIRST_LAYOUT} ${template} ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    COMMENT "Writing the page of ${target} with its first layout"
    VERBATIM)
  add_custom_target(${target}_page ALL DEPENDS ${folder}/index.html)
endfunction()
