# Whether every translation file is complete and up to date with the sources: run as
#   cmake -DLUPDATE=<lupdate> -DTS_DIR=<folder of *.ts> -DSOURCE_ROOT=<folder>
#         -DSOURCE_DIRS=<folders under it, ","-separated> -DLUPDATE_OPTIONS=<options>
#         -DWORK_DIR=<scratch folder> -P complete.cmake
# Each <TS_DIR>/*.ts is copied to WORK_DIR and refreshed there by lupdate from the sources with
# the options the update_translations target uses. The check fails, naming the file and the texts,
# when the refresh changes the copy (the sources hold a text the file lacks, or the file a text the
# sources no longer hold), or when the file holds a translation marked unfinished, obsolete or
# vanished.
cmake_minimum_required(VERSION 3.25)

foreach(variable LUPDATE TS_DIR SOURCE_ROOT SOURCE_DIRS WORK_DIR)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "complete.cmake: ${variable} is not given")
  endif()
endforeach()

file(GLOB ts_files LIST_DIRECTORIES false "${TS_DIR}/*.ts")
if(NOT ts_files)
  message(STATUS "No translation files in ${TS_DIR}: nothing to check.")
  return()
endif()

string(REPLACE "," ";" SOURCE_DIRS "${SOURCE_DIRS}")
set(patterns)
foreach(dir IN LISTS SOURCE_DIRS)
  list(APPEND patterns "${SOURCE_ROOT}/${dir}/*.cpp" "${SOURCE_ROOT}/${dir}/*.h")
endforeach()
file(GLOB_RECURSE sources LIST_DIRECTORIES false ${patterns})
list(SORT sources)
if(NOT sources)
  message(FATAL_ERROR "No sources found under ${SOURCE_ROOT} in ${SOURCE_DIRS}.")
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
# lupdate reads its file list from a file, as the list may be longer than a command line.
set(list_file "${WORK_DIR}/sources.lst")
string(REPLACE ";" "\n" source_lines "${sources}")
file(WRITE "${list_file}" "${source_lines}\n")

# The messages of a .ts file's text: in `sources` the source text of each, as a reader sees it,
# in `types` the type its translation carries ("unfinished", "obsolete", "vanished") or "done".
# A ";" in a text stands as @SEMI@ in both lists, as CMake lists are ";"-separated, and brackets
# as @LB@ and @RB@, which would hold separators together; shown() gives them back.
function(read_messages content sources types)
  string(REPLACE ";" "@SEMI@" content "${content}")
  string(REPLACE "[" "@LB@" content "${content}")
  string(REPLACE "]" "@RB@" content "${content}")
  string(REPLACE "</message>" ";" chunks "${content}")
  set(texts)
  set(kinds)
  foreach(chunk IN LISTS chunks)
    if(NOT chunk MATCHES "<source>(.*)</source>")
      continue()
    endif()
    set(text "${CMAKE_MATCH_1}")
    string(REGEX REPLACE "<byte value=\"x[dD]\"/>" "" text "${text}")
    foreach(entity "amp@SEMI@|&" "quot@SEMI@|\"" "apos@SEMI@|'" "lt@SEMI@|<" "gt@SEMI@|>")
      string(REPLACE "|" ";" pair "${entity}")
      list(GET pair 0 from)
      list(GET pair 1 to)
      string(REPLACE "&${from}" "${to}" text "${text}")
    endforeach()
    string(REPLACE "\n" " " text "${text}")
    list(APPEND texts "${text}")
    if(chunk MATCHES "<translation type=\"([a-z]+)\"")
      list(APPEND kinds "${CMAKE_MATCH_1}")
    else()
      list(APPEND kinds "done")
    endif()
  endforeach()
  set(${sources} "${texts}" PARENT_SCOPE)
  set(${types} "${kinds}" PARENT_SCOPE)
endfunction()

# A text of read_messages() as it was written.
function(shown text out)
  string(REPLACE "@SEMI@" ";" text "${text}")
  string(REPLACE "@LB@" "[" text "${text}")
  string(REPLACE "@RB@" "]" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The texts of `sources` whose type in `types` is `type`, each on a line of its own, still in the
# form of read_messages().
function(texts_of_type sources types type out)
  set(lines)
  list(LENGTH sources count)
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      list(GET types ${i} kind)
      if(kind STREQUAL type)
        list(GET sources ${i} text)
        string(APPEND lines "\n    ${text}")
      endif()
    endforeach()
  endif()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

set(problems)
foreach(ts IN LISTS ts_files)
  get_filename_component(name "${ts}" NAME)
  set(copy "${WORK_DIR}/${name}")
  file(COPY_FILE "${ts}" "${copy}")
  separate_arguments(options UNIX_COMMAND "${LUPDATE_OPTIONS}")
  execute_process(
    COMMAND "${LUPDATE}" ${options} -I "${SOURCE_ROOT}" "@${list_file}" -ts "${copy}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name} (${result}):\n${output}")
  endif()

  file(READ "${ts}" committed)
  file(READ "${copy}" refreshed)
  read_messages("${committed}" committed_sources committed_types)
  if(NOT committed STREQUAL refreshed)
    # What the refresh adds and what it drops.
    read_messages("${refreshed}" refreshed_sources refreshed_types)
    set(added ${refreshed_sources})
    set(dropped ${committed_sources})
    if(committed_sources)
      list(REMOVE_ITEM added ${committed_sources})
    endif()
    if(refreshed_sources)
      list(REMOVE_ITEM dropped ${refreshed_sources})
    endif()
    set(detail)
    foreach(text IN LISTS added)
      string(APPEND detail "\n    new in the sources: ${text}")
    endforeach()
    foreach(text IN LISTS dropped)
      string(APPEND detail "\n    no longer in the sources: ${text}")
    endforeach()
    list(APPEND problems "${name} is not up to date with the sources: refresh it with lupdate \
(the target update_translations) and translate what it adds.${detail}")
  endif()

  foreach(type unfinished obsolete vanished)
    texts_of_type("${committed_sources}" "${committed_types}" ${type} texts)
    if(texts)
      string(REGEX MATCHALL "\n" lines "${texts}")
      list(LENGTH lines count)
      list(APPEND problems "${name} holds ${count} ${type} translation(s):${texts}")
    endif()
  endforeach()
endforeach()

if(problems)
  # As written, not reflowed as an error's text would be.
  foreach(problem IN LISTS problems)
    shown("${problem}" problem)
    message(NOTICE "${problem}")
  endforeach()
  list(LENGTH problems count)
  message(FATAL_ERROR "${count} problem(s) with the translation files in ${TS_DIR}.")
endif()
list(LENGTH ts_files files)
message(STATUS "${files} translation file(s) complete and up to date with the sources.")
