# cmake -DLIMIT=<bytes> -DFILES=<file;file...> -P DownloadSize.cmake: fails when the files together
# are larger than LIMIT bytes, and names each file's size.
set(total 0)
foreach(file IN LISTS FILES)
  file(SIZE ${file} size)
  message(STATUS "${file}: ${size} bytes")
  math(EXPR total "${total} + ${size}")
endforeach()
if(total GREATER LIMIT)
  message(FATAL_ERROR "${total} bytes together, more than ${LIMIT}")
endif()
message(STATUS "${total} bytes together, at most ${LIMIT}")
