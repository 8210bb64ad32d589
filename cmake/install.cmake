# Installation after the freedesktop conventions, and a Debian package.
include(GNUInstallDirs)

install(TARGETS orbivast RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(UNIX AND NOT APPLE)
    install(FILES resources/orbivast.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES resources/orbivast.xpm
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
endif()

set(CPACK_PACKAGE_NAME orbivast)
set(CPACK_PACKAGE_VENDOR "Orbivast")
set(CPACK_PACKAGE_CONTACT "Orbivast <orbivast@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Die Expansion des Universums im Physikunterricht")
set(CPACK_PACKAGE_DESCRIPTION
    "Orbivast animates the expansion of the universe along one line: a stretching strip of space,
a chain of galaxies showing Hubble's law, and a photon sent towards the observer from inside or
beyond the Hubble radius, with its path in a space-time diagram. German user interface.")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-comfortaa")
set(CPACK_STRIP_FILES ON)
include(CPack)
