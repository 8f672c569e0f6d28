# Renders every picture into OUTPUT with RENDERER and checks that the files under COMMITTED
# (pictures/ and icons/) are the same files with the same bytes.
file(REMOVE_RECURSE "${OUTPUT}")
execute_process(COMMAND "${RENDERER}" "${OUTPUT}" RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "render_pictures failed: ${status}")
endif()

file(GLOB_RECURSE committed RELATIVE "${COMMITTED}" "${COMMITTED}/pictures/*" "${COMMITTED}/icons/*")
file(GLOB_RECURSE rendered RELATIVE "${OUTPUT}" "${OUTPUT}/*")
list(SORT committed)
list(SORT rendered)
if(NOT committed STREQUAL rendered)
  message(FATAL_ERROR "render_pictures draws\n  ${rendered}\nbut resources holds\n  ${committed}")
endif()

set(differing "")
foreach(file IN LISTS committed)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${COMMITTED}/${file}" "${OUTPUT}/${file}"
                  RESULT_VARIABLE different)
  if(different)
    list(APPEND differing "${file}")
  endif()
endforeach()
if(differing)
  message(FATAL_ERROR "render_pictures draws these differently from the committed files: ${differing}\n"
                      "Render again into resources (see tools/README.md) and commit the pictures.")
endif()
list(LENGTH committed count)
message(STATUS "all ${count} files match")
