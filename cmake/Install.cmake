# What `cmake --install` puts under the prefix, and the Debian package made of the same tree
# (`cpack -G DEB` in the build directory).

set(assets ${PROJECT_SOURCE_DIR}/assets)
set(packaging ${PROJECT_SOURCE_DIR}/packaging)

# The files dated by the release's last commit, made again at every build (the date can change
# without anything else changing): the AppStream metadata, the changelog and the manual page.
find_package(Git QUIET)
find_program(GZIP_PROGRAM gzip REQUIRED)
set(release_dir ${CMAKE_BINARY_DIR}/release)
add_custom_target(release_files ALL
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DOUT_DIR=${release_dir}
          -DVERSION=${PROJECT_VERSION} -DAPP_ID=${VERDANTIDE_APP_ID} -DGIT=${GIT_EXECUTABLE}
          -DGZIP=${GZIP_PROGRAM} -P ${PROJECT_SOURCE_DIR}/cmake/ReleaseFiles.cmake
  BYPRODUCTS ${release_dir}/${VERDANTIDE_APP_ID}.metainfo.xml ${release_dir}/changelog.gz
             ${release_dir}/mossgrove.1.gz
  VERBATIM)

install(TARGETS mossgrove RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The template every user's settings file is first copied from, and the guide pages the About page
# and F1 open, one per language.
list(TRANSFORM VERDANTIDE_GUIDE_PAGES PREPEND ${assets}/ OUTPUT_VARIABLE guide_pages)
install(FILES ${assets}/mossgrove.ini ${guide_pages} DESTINATION ${VERDANTIDE_SHARE_DIR})
install(FILES ${assets}/${VERDANTIDE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${release_dir}/${VERDANTIDE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${release_dir}/mossgrove.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The package's name, not the project's, as Debian lays out its documentation.
install(FILES ${packaging}/copyright ${release_dir}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/verdantide)
install(FILES ${assets}/icons/${VERDANTIDE_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 48 128 256)
  install(FILES ${assets}/icons/${VERDANTIDE_APP_ID}-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${VERDANTIDE_APP_ID}.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME verdantide)
set(CPACK_PACKAGE_VENDOR "The Verdantide developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator of CO2 and fertiliser doses for planted aquaria")
set(CPACK_PACKAGE_DESCRIPTION
    "Verdantide works out the dissolved CO2 level of a planted freshwater aquarium\n\
from pH and KH, the pH to aim for, how many ppm of a nutrient a fertiliser dose\n\
adds, dry or as a stock solution, and a colour-banded chart of CO2 over ranges\n\
of pH and KH.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Verdantide developers <developers@verdantide.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://verdantide.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so shlibdeps cannot see them: the window system plugins, Qt's own texts
# (dialog buttons, the colour dialog) in the languages the program speaks, whose translations
# are built into the program, and the fonts whose metrics the layout was made for.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation)
# The package alone carries lintian's overrides: put into the staged tree before it is packed.
set(CPACK_VERDANTIDE_LINTIAN_OVERRIDES ${packaging}/lintian-overrides)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PackageOnlyFiles.cmake)
include(CPack)
