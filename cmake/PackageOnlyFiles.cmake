# Run by CPack once the install tree is staged, before it is packed: adds what only the Debian
# package carries, lintian's overrides, under the package's own name. Copied rather than
# installed: file(INSTALL) would put CPack's DESTDIR in front of the staged path once more.
set(overrides
    ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/lintian/overrides)
file(MAKE_DIRECTORY ${overrides})
file(COPY_FILE ${CPACK_VERDANTIDE_LINTIAN_OVERRIDES} ${overrides}/${CPACK_PACKAGE_NAME})
file(CHMOD ${overrides}/${CPACK_PACKAGE_NAME}
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
