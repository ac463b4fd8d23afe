# Install-time step: writes the manual page with the paths of this very
# installation and installs it compressed as Debian wants (gzip -9n: no name,
# no date inside, the same bytes for the same page).
set(LANCEUR ${CMAKE_INSTALL_PREFIX}/${DOSSIER_LANCEUR}/ostral)
set(PROGRAMME ${CMAKE_INSTALL_PREFIX}/${DOSSIER_PROGRAMME}/ostral)
set(DONNEES ${CMAKE_INSTALL_PREFIX}/${DOSSIER_DONNEES})
set(DOC ${CMAKE_INSTALL_PREFIX}/${DOSSIER_DOC})
configure_file(${MODELE_MANUEL} ${CONSTRUCTION}/ostral.6 @ONLY)
execute_process(COMMAND ${OSTRAL_GZIP} -9n -c ${CONSTRUCTION}/ostral.6
  OUTPUT_FILE ${CONSTRUCTION}/ostral.6.gz COMMAND_ERROR_IS_FATAL ANY)
file(INSTALL ${CONSTRUCTION}/ostral.6.gz DESTINATION ${CMAKE_INSTALL_PREFIX}/${DOSSIER_MANUEL}
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
