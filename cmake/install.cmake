# Installation after the freedesktop conventions, and a Debian package.
include(GNUInstallDirs)

install(TARGETS orbivast RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(UNIX AND NOT APPLE)
    install(FILES resources/${ORBIVAST_APP_ID}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES resources/${ORBIVAST_APP_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES resources/icons/hicolor/scalable/apps/${ORBIVAST_APP_ID}.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    foreach(size IN LISTS ORBIVAST_ICON_SIZES)
        install(FILES resources/icons/hicolor/${size}x${size}/apps/${ORBIVAST_APP_ID}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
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
