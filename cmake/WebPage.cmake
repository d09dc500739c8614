# The page of a program built for the browser. Included by the library's own build and, installed,
# by AnchorDemoConfig.cmake.
#
#   anchordemo_web_page(<target>)
#     Writes index.html beside <target>'s <target>.js and <target>.wasm: the page that loads the
#     program, which takes its arguments from the page's query string. Serve the three files
#     together.
set(_anchordemo_web_page_template ${CMAKE_CURRENT_LIST_DIR}/WebPage.html.in)

function(anchordemo_web_page target)
  set(program ${target})
  get_target_property(folder ${target} BINARY_DIR)
  configure_file(${_anchordemo_web_page_template} ${folder}/index.html @ONLY)
endfunction()
