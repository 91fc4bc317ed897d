# Makes the Debian package with CPack and checks it: the installed tree under /usr with the
# same modes, owned by root, the control fields, the library dependencies among them, and
# Debian's lintian, whose errors and warnings fail the check (packaging/lintian-overrides holds
# the tags that do not apply, each with its reason).
#   cmake -DBUILD_DIR=<build> -DOUT_DIR=<scratch> -DCPACK=<cpack> -DAPP_ID=<id> -P this
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/tree.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/problems.cmake)

file(REMOVE_RECURSE ${OUT_DIR})
execute_process(COMMAND ${CPACK} -G DEB -B ${OUT_DIR} WORKING_DIRECTORY ${BUILD_DIR}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(GLOB debs ${OUT_DIR}/*.deb)
list(LENGTH debs count)
if(NOT rc EQUAL 0 OR NOT count EQUAL 1)
  message(FATAL_ERROR "cpack -G DEB made ${count} packages (exit ${rc}):\n${out}")
endif()

execute_process(COMMAND dpkg-deb --contents ${debs} OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dpkg-deb --contents ${debs} failed")
endif()
# "-rwxr-xr-x root/root  1234 2024-01-01 00:00 ./usr/bin/mossgrove"
set(files "")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  if(line MATCHES "^-([rwx-]+) ([^ ]+) +[0-9]+ [^ ]+ [^ ]+ \\./(.*)$")
    set(file ${CMAKE_MATCH_3})
    list(APPEND files ${file})
    set(perms_${file} ${CMAKE_MATCH_1})
    if(NOT CMAKE_MATCH_2 STREQUAL "root/root")
      problem("${file} owned by ${CMAKE_MATCH_2}")
    endif()
  endif()
endforeach()
set(expected_files "")
foreach(entry IN LISTS installed_tree package_only_tree)
  separate_arguments(entry)
  list(GET entry 0 file)
  list(GET entry 1 mode)
  set(file usr/${file})
  list(APPEND expected_files ${file})
  if(mode STREQUAL "755")
    set(perms rwxr-xr-x)
  else()
    set(perms rw-r--r--)
  endif()
  if(NOT file IN_LIST files)
    problem("missing: /${file}")
  elseif(NOT perms_${file} STREQUAL perms)
    problem("/${file}: ${perms_${file}}, expected ${perms}")
  endif()
endforeach()
foreach(file IN LISTS files)
  if(NOT file IN_LIST expected_files)
    problem("not expected in the package: /${file}")
  endif()
endforeach()

# Field, then a pattern its value must match. Depends comes from shlibdeps: the Qt and JPEG
# libraries the program links, plus the window system plugins it loads and Qt's own translations
# it loads beside its own.
set(fields
  "Package" "^verdantide$"
  "Maintainer" ".+ <.+@.+>"
  "Section" "^science$"
  "Description" ".+\n .+"
  "Depends" "libqt6widgets6 .*"
  "Depends" "libjpeg62-turbo|libjpeg8"
  "Depends" "qt6-qpa-plugins"
  "Depends" "qt6-translations-l10n")
while(fields)
  list(POP_FRONT fields field pattern)
  execute_process(COMMAND dpkg-deb --field ${debs} ${field} OUTPUT_VARIABLE value
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT value MATCHES "${pattern}")
    problem("control field ${field} is \"${value}\", expected to match ${pattern}")
  endif()
endwhile()

find_program(LINTIAN lintian)
if(NOT LINTIAN)
  message(FATAL_ERROR "lintian is needed: scripts/setup.sh --test")
endif()
# Informational tags are shown but pass. The overrides it used are listed too, so a run shows
# what was set aside.
execute_process(COMMAND ${LINTIAN} --fail-on error,warning --display-info --show-overrides
                        --tag-display-limit 0 ${debs}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message(STATUS "lintian ${debs}:\n${out}")
if(NOT rc EQUAL 0)
  problem("lintian --fail-on error,warning (exit ${rc}):\n${out}${err}")
endif()

report_problems("The package ${debs}")
message(STATUS "package ${debs} checked")
