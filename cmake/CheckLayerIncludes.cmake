# Fails the build when a source of a layer includes a Qt module the layer must not use.
# Called with -DFORBIDDEN="QtGui;QtWidgets" -DSOURCES="a.cpp;b.h" -DLAYER=core -DSTAMP=file
foreach(src IN LISTS SOURCES)
  file(STRINGS "${src}" includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS includes)
    foreach(module IN LISTS FORBIDDEN)
      if(line MATCHES "[<\"/]${module}[/>\"]")
        message(FATAL_ERROR "${src}: the ${LAYER} layer must not include ${module}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()
file(TOUCH "${STAMP}")
