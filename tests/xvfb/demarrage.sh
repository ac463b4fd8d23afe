#!/usr/bin/env bash
# The built game in a real X window: started under Xvfb (1024 x 768) in an empty
# folder, it asks about the information file it creates, shows its main window
# maximised with the map at its place and the splash gone, and quits from its
# menu. Usage: demarrage.sh <path of ostral> <folder of the pictures>
set -euo pipefail
jeu=$1
images=$2
source "$(dirname "$0")/commun.sh"

demarrer_xvfb 1024x768
lancer_jeu

# First run in an empty folder: the information file is created, after a message.
message=$(attendre_fenetre "Création du fichier Info") || exit 1
xdotool windowfocus --sync "$message" key Return

principale=$(attendre_fenetre "Les pays d'Ostral") || exit 1
[ -f "$travail/dossier/OSTRAL.INF" ] || echec "OSTRAL.INF n'a pas été créé"
[ ! -e "$travail/dossier/OSTRAL.SCE" ] && [ ! -e "$travail/dossier/OSTRAL.INI" ] \
  || echec "un fichier de paramétrage a été créé au démarrage"

# The splash closes once the main window is active.
attendre_fermeture "Chargement du programme.*"

mesurer_fenetre_principale "$principale"
[ "$WIDTH" -eq 1024 ] && [ "$HEIGHT" -ge 700 ] || echec "fenêtre de ${WIDTH}x${HEIGHT}, pas maximisée"

# Fichier > Quitter: the last command of the first menu; no game, so no question.
menu Up Return
attendre_fin_du_jeu
echo "Démarrage vérifié"
