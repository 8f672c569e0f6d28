# Checks one language's translation source: every entry is translated and finished, and lupdate,
# run over the program sources into a copy of it, finds no text without an entry and no entry whose
# text has gone. Run as: cmake -DLUPDATE=... -DSOURCES=<source folders> -DCATALOGUE=<.ts> -DWORK=<folder> -P
cmake_minimum_required(VERSION 3.25)

# Fails naming each <source> text of the messages in the file content that match the pattern.
function(fail_on_entries content pattern problem)
  string(REGEX MATCHALL "<source>[^<]*(<byte[^>]*>[^<]*)*</source>[ \r\n]*<translation${pattern}" found "${content}")
  if(found)
    list(LENGTH found count)
    set(report "${count} ${problem}:")
    foreach(entry IN LISTS found)
      string(REGEX REPLACE "^<source>(.*)</source>.*$" "\\1" text "${entry}")
      string(APPEND report "\n  ${text}")
    endforeach()
    message(FATAL_ERROR "${CATALOGUE}: ${report}")
  endif()
endfunction()

function(check_entries file)
  file(READ "${file}" content)
  string(REGEX MATCHALL "<message" messages "${content}")
  list(LENGTH messages count)
  if(count EQUAL 0)
    message(FATAL_ERROR "${file}: no entries")
  endif()
  fail_on_entries("${content}" "[^>]*type=\"unfinished\"" "entries unfinished or missing (translate them)")
  fail_on_entries("${content}" "[^>]*type=\"(vanished|obsolete)\"" "entries no source text uses any more (update the translations)")
  fail_on_entries("${content}" ">[ \r\n]*</translation>" "entries translated as nothing")
  fail_on_entries("${content}" "/>" "entries translated as nothing")
endfunction()

check_entries("${CATALOGUE}")

get_filename_component(name "${CATALOGUE}" NAME)
file(MAKE_DIRECTORY "${WORK}")
file(COPY_FILE "${CATALOGUE}" "${WORK}/${name}")
execute_process(COMMAND "${LUPDATE}" -locations none -silent ${SOURCES} -ts "${WORK}/${name}"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed: ${result}")
endif()
check_entries("${WORK}/${name}")
