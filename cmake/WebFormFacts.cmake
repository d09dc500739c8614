# Run as a script (cmake -P) by the web build: what a compiled form description says of the form's
# window, for the pages and scripts that show the form outside the program.
#
#   cmake -DFORMC=<formc> -DFORM=<form.bin> -DJSON=<out.json> [-DPAGES=<in>|<out>|<in>|<out>...] -P WebFormFacts.cmake
#
# Reads the root's Caption, ClientWidth and ClientHeight from `formc print`, writes them to JSON as
# {"caption": ..., "clientWidth": ..., "clientHeight": ...}, and configures each page template with
# @caption@ (escaped for HTML), @clientWidth@ and @clientHeight@.

execute_process(COMMAND ${FORMC} print ${FORM} OUTPUT_VARIABLE text RESULT_VARIABLE result ENCODING UTF-8)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FORMC} print ${FORM} failed: ${result}")
endif()

# The root's own properties are the lines indented by two spaces.
function(root_property name pattern out_var)
  if(NOT text MATCHES "\n  ${name} = (${pattern})\n")
    message(FATAL_ERROR "${FORM}: the root has no ${name} of the form ${pattern}")
  endif()
  set(${out_var} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

root_property(Caption "'([^'\n]|'')*'" quoted)
root_property(ClientWidth "[0-9]+" clientWidth)
root_property(ClientHeight "[0-9]+" clientHeight)
string(REGEX REPLACE "^'(.*)'$" "\\1" caption "${quoted}")
string(REPLACE "''" "'" caption "${caption}")

string(REPLACE "\\" "\\\\" json "${caption}")
string(REPLACE "\"" "\\\"" json "${json}")
file(WRITE ${JSON}.tmp "{\"caption\": \"${json}\", \"clientWidth\": ${clientWidth}, \"clientHeight\": ${clientHeight}}\n")
file(RENAME ${JSON}.tmp ${JSON})

string(REPLACE "&" "&amp;" html "${caption}")
string(REPLACE "<" "&lt;" html "${html}")
string(REPLACE ">" "&gt;" html "${html}")
string(REPLACE "\"" "&quot;" html "${html}")
set(caption "${html}")
string(REPLACE "|" ";" pages "${PAGES}")
while(pages)
  list(POP_FRONT pages template output)
  configure_file(${template} ${output} @ONLY)
endwhile()
