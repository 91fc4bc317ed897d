# verdantide_layer_guard(<target> <module>...): the target's sources may not include the modules.
# Header names such as <QColor> already fail to compile because the target does not link the
# module; this catches the module-qualified forms (<QtGui/QColor>, <QtWidgets>) as well.
function(verdantide_layer_guard target)
  get_target_property(sources ${target} SOURCES)
  list(TRANSFORM sources PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/")
  set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}_layer_guard.stamp")
  add_custom_command(
    OUTPUT "${stamp}"
    COMMAND ${CMAKE_COMMAND} "-DFORBIDDEN=${ARGN}" "-DSOURCES=${sources}" -DLAYER=${target}
            "-DSTAMP=${stamp}" -P "${PROJECT_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake"
    DEPENDS ${sources} "${PROJECT_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake"
    COMMENT "Checking that ${target} includes none of: ${ARGN}"
    VERBATIM)
  add_custom_target(${target}_layer_guard DEPENDS "${stamp}")
  add_dependencies(${target} ${target}_layer_guard)
endfunction()
