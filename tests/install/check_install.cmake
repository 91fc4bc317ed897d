# Installs the build into a fresh prefix and checks the tree: every file in its place with its
# mode and nothing else, the shipped settings file as in the sources, the PNG icons of their
# sizes, the desktop entry and the AppStream metadata pointing at each other and valid.
#   cmake -DBUILD_DIR=<build> -DPREFIX=<prefix> -DSOURCE_DIR=<sources> -DAPP_ID=<id> -P this
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/tree.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/problems.cmake)

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${err}")
endif()

set(expected_files "")
foreach(entry IN LISTS installed_tree)
  separate_arguments(entry)
  list(GET entry 0 file)
  list(GET entry 1 mode)
  list(APPEND expected_files ${file})
  if(NOT EXISTS ${PREFIX}/${file})
    problem("missing: ${file}")
    continue()
  endif()
  execute_process(COMMAND stat -c %a ${PREFIX}/${file} OUTPUT_VARIABLE actual
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT actual STREQUAL mode)
    problem("${file}: mode ${actual}, expected ${mode}")
  endif()
endforeach()
file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
foreach(file IN LISTS found)
  if(NOT file IN_LIST expected_files)
    problem("not expected in the tree: ${file}")
  endif()
endforeach()

# The template is the shipped settings file with its nutrient table.
file(SHA256 ${SOURCE_DIR}/assets/mossgrove.ini shipped)
file(SHA256 ${PREFIX}/share/verdantide/mossgrove.ini installed)
if(NOT shipped STREQUAL installed)
  problem("share/verdantide/mossgrove.ini differs from assets/mossgrove.ini")
endif()

# The program's translations are built into it, not laid out beside it: each language's
# resource name (rcc keeps names in UTF-16, big-endian) is in the installed program.
file(READ ${PREFIX}/bin/mossgrove program HEX)
foreach(language IN LISTS translated_languages)
  set(name "")
  string(HEX "verdantide_${language}.qm" ascii)
  string(REGEX REPLACE "(..)" "00\\1" name "${ascii}")
  string(FIND "${program}" "${name}" at)
  if(at EQUAL -1)
    problem("bin/mossgrove does not hold its translation verdantide_${language}.qm")
  endif()
endforeach()
unset(program)

# PNG: signature, then the IHDR chunk's width and height, big-endian.
foreach(size 48 128 256)
  set(png ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  if(EXISTS ${png})
    file(READ ${png} header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 0 16 signature)
    string(SUBSTRING "${header}" 32 8 width)
    string(SUBSTRING "${header}" 40 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
      problem("${png}: not a ${size}x${size} PNG (${width}x${height})")
    endif()
  endif()
endforeach()

# The launcher starts the installed program by the icon of the same id, and the metadata
# names the launcher.
set(desktop ${PREFIX}/share/applications/${APP_ID}.desktop)
set(metainfo ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml)
file(READ ${desktop} text)
# One main category of the menu, so the launcher is listed once.
foreach(line "Exec=mossgrove" "Icon=${APP_ID}" "Categories=Science;Biology;")
  string(FIND "${text}" "\n${line}\n" at)
  if(at EQUAL -1)
    problem("${APP_ID}.desktop lacks the line ${line}")
  endif()
endforeach()
# The launcher in each language the program speaks: its name, what it does and the words keepers
# search the menu for.
foreach(language IN LISTS translated_languages)
  foreach(key Name GenericName Comment Keywords)
    if(NOT text MATCHES "\n${key}\\[${language}\\]=[^\n]+\n")
      problem("${APP_ID}.desktop lacks ${key}[${language}]")
    endif()
  endforeach()
endforeach()
# The release is dated by the last commit of a git checkout, as the changelog and the manual page
# are; sources without git are dated otherwise (cmake/ReleaseFiles.cmake), so only the form is
# checked there.
set(release_date "[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]")
find_package(Git QUIET)
if(GIT_EXECUTABLE)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} log -1 --format=%cs
                  RESULT_VARIABLE rc OUTPUT_VARIABLE last OUTPUT_STRIP_TRAILING_WHITESPACE
                  ERROR_QUIET)
  if(rc EQUAL 0 AND last MATCHES "^${release_date}$")
    set(release_date ${last})
  endif()
endif()
file(READ ${metainfo} text)
if(NOT text MATCHES "<release version=\"${VERSION}\" date=\"${release_date}\"/>")
  problem("${APP_ID}.metainfo.xml: the release ${VERSION} is not dated ${release_date}")
endif()
foreach(element "<id>${APP_ID}</id>"
                "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>"
                "<content_rating type=\"oars-1.1\"")
  string(FIND "${text}" "${element}" at)
  if(at EQUAL -1)
    problem("${APP_ID}.metainfo.xml lacks ${element}")
  endif()
endforeach()
# The summary, each paragraph and each list item of the description in every language too.
foreach(language IN LISTS translated_languages)
  foreach(element summary p li)
    string(REGEX MATCHALL "<${element}>" english "${text}")
    string(REGEX MATCHALL "<${element} xml:lang=\"${language}\">" translated "${text}")
    list(LENGTH english english_count)
    list(LENGTH translated translated_count)
    if(NOT translated_count EQUAL english_count)
      set(counts "${translated_count} <${element}> in ${language}, ${english_count} in English")
      problem("${APP_ID}.metainfo.xml: ${counts}")
    endif()
  endforeach()
endforeach()

# Compressed as Debian wants (gzip -9n): no file name or time in the header, the best
# compression. Header: 1f 8b, method 08, flags, 4 bytes of time, extra flags (02: best), system.
foreach(file share/man/man1/mossgrove.1.gz share/doc/verdantide/changelog.gz)
  if(EXISTS ${PREFIX}/${file})
    file(READ ${PREFIX}/${file} header LIMIT 9 HEX)
    if(NOT header STREQUAL "1f8b08000000000002")
      problem("${file}: not compressed by gzip -9n (header ${header})")
    endif()
  endif()
endforeach()
# The changelog's latest entry is this version's, dated as the metadata's release.
execute_process(COMMAND gzip -dc ${PREFIX}/share/doc/verdantide/changelog.gz
                OUTPUT_VARIABLE changelog RESULT_VARIABLE rc ERROR_QUIET)
if(NOT rc EQUAL 0 OR NOT changelog MATCHES "^verdantide \\(${VERSION}\\) ")
  problem("share/doc/verdantide/changelog.gz does not start with the entry of ${VERSION}")
endif()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
if(NOT DESKTOP_FILE_VALIDATE OR NOT APPSTREAMCLI)
  message(FATAL_ERROR "desktop-file-validate and appstreamcli are needed: scripts/setup.sh --test")
endif()
execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${desktop} RESULT_VARIABLE rc
                OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  problem("desktop-file-validate:\n${out}")
endif()
execute_process(COMMAND ${APPSTREAMCLI} validate --no-net ${metainfo} RESULT_VARIABLE rc
                OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  problem("appstreamcli validate --no-net:\n${out}")
endif()
# The tree as a whole: the metadata's launcher is there.
execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net ${PREFIX} RESULT_VARIABLE rc
                OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  problem("appstreamcli validate-tree --no-net:\n${out}")
endif()

report_problems("The installed tree in ${PREFIX}")
message(STATUS "installed tree in ${PREFIX} checked")
