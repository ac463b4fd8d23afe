# Install-time step: writes the manual page with the paths of this very
# installation and installs it compressed as Debian wants (gzip -9n: no name,
# no date inside, the same bytes for the same page). Each destination gets its
# own working folder, so that two installations at once (the tests run the
# install and CPack side by side) never share a page.
set(LANCEUR ${CMAKE_INSTALL_PREFIX}/${DOSSIER_LANCEUR}/ostral)
set(PROGRAMME ${CMAKE_INSTALL_PREFIX}/${DOSSIER_PROGRAMME}/ostral)
set(DONNEES ${CMAKE_INSTALL_PREFIX}/${DOSSIER_DONNEES})
set(DOC ${CMAKE_INSTALL_PREFIX}/${DOSSIER_DOC})
string(MD5 destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(travail ${CONSTRUCTION}/manuel/${destination})
configure_file(${MODELE_MANUEL} ${travail}/ostral.6 @ONLY)
execute_process(COMMAND ${OSTRAL_GZIP} -9n -c ${travail}/ostral.6
  OUTPUT_FILE ${travail}/ostral.6.gz COMMAND_ERROR_IS_FATAL ANY)
file(INSTALL ${travail}/ostral.6.gz DESTINATION ${CMAKE_INSTALL_PREFIX}/${DOSSIER_MANUEL}
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(REMOVE_RECURSE ${travail})
