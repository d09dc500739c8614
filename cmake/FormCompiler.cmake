# Build-time compilation of text form descriptions and embedding of binary files into targets.
#
#   anchordemo_compile_form(<out_var> SOURCE <file.form> NAME <RESOURCE>)
#     Runs formc (built here, or imported from the host build when cross-compiling) to produce
#     ${CMAKE_CURRENT_BINARY_DIR}/<RESOURCE>.bin and sets <out_var> to that path.
#
#   anchordemo_embed_bytes(TARGET <target> FILE <file.bin> SYMBOL <symbol>)
#     Generates a source that defines `extern const std::span<const std::uint8_t> <symbol>;`
#     holding the file's bytes, and adds it to <target>.
#
# Run as a script (cmake -P) with EMBED_INPUT, EMBED_OUTPUT and EMBED_SYMBOL, this file writes that source.

if(CMAKE_SCRIPT_MODE_FILE AND DEFINED EMBED_INPUT)
  file(READ "${EMBED_INPUT}" hex HEX)
  string(LENGTH "${hex}" hex_length)
  math(EXPR byte_count "${hex_length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n    " bytes "${bytes}")
  if(byte_count EQUAL 0)
    set(bytes "0x00")
  endif()
  file(WRITE "${EMBED_OUTPUT}.tmp"
    "// Generated from ${EMBED_INPUT}; do not edit.\n"
    "#include <cstdint>\n#include <span>\n\n"
    "namespace {\nconst std::uint8_t kBytes[] = {\n    ${bytes}\n};\n}\n\n"
    "extern const std::span<const std::uint8_t> ${EMBED_SYMBOL};\n"
    "const std::span<const std::uint8_t> ${EMBED_SYMBOL}(kBytes, ${byte_count});\n")
  file(RENAME "${EMBED_OUTPUT}.tmp" "${EMBED_OUTPUT}")
  return()
endif()

set(ANCHORDEMO_FORM_COMPILER_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

function(anchordemo_compile_form out_var)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "SOURCE;NAME" "")
  if(NOT ARG_SOURCE OR NOT ARG_NAME)
    message(FATAL_ERROR "anchordemo_compile_form needs SOURCE and NAME")
  endif()
  get_filename_component(source ${ARG_SOURCE} ABSOLUTE)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${ARG_NAME}.bin)
  add_custom_command(
    OUTPUT ${output}
    COMMAND formc compile ${source} ${output}
    DEPENDS formc ${source}
    COMMENT "Compiling form ${ARG_SOURCE} into ${ARG_NAME}.bin"
    VERBATIM)
  set(${out_var} ${output} PARENT_SCOPE)
endfunction()

function(anchordemo_embed_bytes)
  cmake_parse_arguments(PARSE_ARGV 0 ARG "" "TARGET;FILE;SYMBOL" "")
  if(NOT ARG_TARGET OR NOT ARG_FILE OR NOT ARG_SYMBOL)
    message(FATAL_ERROR "anchordemo_embed_bytes needs TARGET, FILE and SYMBOL")
  endif()
  get_filename_component(input ${ARG_FILE} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_BINARY_DIR})
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${ARG_SYMBOL}_bytes.cpp)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DEMBED_INPUT=${input} -DEMBED_OUTPUT=${output} -DEMBED_SYMBOL=${ARG_SYMBOL}
            -P ${ANCHORDEMO_FORM_COMPILER_SCRIPT}
    DEPENDS ${input} ${ANCHORDEMO_FORM_COMPILER_SCRIPT}
    COMMENT "Embedding ${ARG_FILE} as ${ARG_SYMBOL}"
    VERBATIM)
  target_sources(${ARG_TARGET} PRIVATE ${output})
endfunction()
