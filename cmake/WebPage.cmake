# The page of a program built for the browser. Included by the library's own build and, installed,
# by AnchorDemoConfig.cmake.
#
#   anchordemo_web_page(<target>)
#     Writes index.html beside <target>'s <target>.js and <target>.wasm: the page that loads the
#     program, which takes its arguments from the page's query string. Serve the three files
#     together.
function(anchordemo_web_page target)
  set(program ${target})
  get_target_property(folder ${target} BINARY_DIR)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/WebPage.html.in ${folder}/index.html @ONLY)
endfunction()
