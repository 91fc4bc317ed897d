# The files that carry the release's date, made at every build: the AppStream metadata, the
# Debian changelog and the manual page, dated by the release's last commit. Without a git
# checkout of these sources (a source archive) the date is SOURCE_DATE_EPOCH's when set, for a
# reproducible build, else the day of the build. The changelog and the manual page are
# compressed with gzip -9n (no name or time in the header), as Debian wants them.
#   cmake -DSOURCE_DIR=<sources> -DOUT_DIR=<folder> -DVERSION=<x.y> -DAPP_ID=<id>
#         -DGIT=<git or empty> -DGZIP=<gzip> -P this
cmake_minimum_required(VERSION 3.25)

set(RELEASE_DATE "")
if(GIT)
  # Only the sources' own repository: an archive unpacked inside another checkout would
  # otherwise take that checkout's last commit.
  execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} rev-parse --show-toplevel
                  RESULT_VARIABLE rc OUTPUT_VARIABLE top ERROR_QUIET
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(rc EQUAL 0)
    file(REAL_PATH "${top}" top)
    file(REAL_PATH "${SOURCE_DIR}" sources)
  endif()
  if(rc EQUAL 0 AND top STREQUAL sources)
    execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} log -1 --format=%cs%n%cD
                    RESULT_VARIABLE rc OUTPUT_VARIABLE dates ERROR_QUIET
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(rc EQUAL 0 AND dates MATCHES "^([0-9]+-[0-9]+-[0-9]+)\n(.+)$")
      set(RELEASE_DATE ${CMAKE_MATCH_1})
      set(RELEASE_DATE_RFC2822 ${CMAKE_MATCH_2})
    endif()
  endif()
endif()
if(NOT RELEASE_DATE)
  # string(TIMESTAMP) takes SOURCE_DATE_EPOCH when it is set.
  string(TIMESTAMP RELEASE_DATE "%Y-%m-%d" UTC)
  string(TIMESTAMP RELEASE_DATE_RFC2822 "%a, %d %b %Y %H:%M:%S +0000" UTC)
endif()
set(PROJECT_VERSION ${VERSION})

# configure_file leaves a file that would not change as it is, so an unchanged release is not
# compressed and installed again.
configure_file(${SOURCE_DIR}/assets/${APP_ID}.metainfo.xml.in ${OUT_DIR}/${APP_ID}.metainfo.xml
               @ONLY)
foreach(name changelog mossgrove.1)
  configure_file(${SOURCE_DIR}/packaging/${name}.in ${OUT_DIR}/${name} @ONLY)
  if(NOT EXISTS ${OUT_DIR}/${name}.gz OR ${OUT_DIR}/${name} IS_NEWER_THAN ${OUT_DIR}/${name}.gz)
    execute_process(COMMAND ${GZIP} -9n -c ${OUT_DIR}/${name} OUTPUT_FILE ${OUT_DIR}/${name}.gz
                    RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      file(REMOVE ${OUT_DIR}/${name}.gz)
      message(FATAL_ERROR "${GZIP} -9n ${OUT_DIR}/${name} failed (${rc})")
    endif()
  endif()
endforeach()
