# Installed like any desktop game: a launcher on the PATH that prepares the
# player's game folder, the program itself, its sounds and help, the menu
# entry, the icon and the AppStream description; CPack makes a .deb of it.
include(GNUInstallDirs)

install(TARGETS ostral RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/ostral)

file(RELATIVE_PATH RETOUR_VERS_PREFIXE /${CMAKE_INSTALL_BINDIR} /)
configure_file(packaging/ostral-lanceur.sh.in ${CMAKE_BINARY_DIR}/ostral-lanceur.sh @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/ostral-lanceur.sh DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME ostral)

file(GLOB SONS CONFIGURE_DEPENDS assets/sons/*.wav)
install(FILES ${SONS} DESTINATION ${CMAKE_INSTALL_DATADIR}/ostral/sons)
install(FILES assets/OSTRAL.HLP DESTINATION ${CMAKE_INSTALL_DATADIR}/ostral)

install(FILES packaging/ostral.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/ostral.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES assets/icone_ostral.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ostral.svg)
foreach(taille 48 64 128 256)
  install(FILES assets/icone_ostral_${taille}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${taille}x${taille}/apps RENAME ostral.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ostral)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Les pays d'Ostral <ostral@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Jeu de géographie : les pays d'Europe, leurs capitales et leurs drapeaux")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Libraries come from dpkg-shlibdeps; what the program only loads at run time
# (the French button texts, the fonts its texts are laid out for, the sound
# output to the desktop's sound server) is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libcanberra-pulse")
include(CPack)
