#!/usr/bin/env bash
# The built game in a real X window: started under Xvfb (1024 x 768) in an empty
# folder, it asks about the information file it creates, shows its main window
# maximised with the map at its place and the splash gone, and quits from its
# menu. Usage: demarrage.sh <path of ostral> <folder of the pictures>
set -euo pipefail
jeu=$1
images=$2
delai=30  # seconds allowed for each wait; a hang fails instead of blocking

travail=$(mktemp -d)
echec() {
  echo "ÉCHEC : $*" >&2
  [ -s "$travail/xvfb.log" ] && { echo "--- Xvfb :" >&2; cat "$travail/xvfb.log" >&2; }
  exit 1
}

pid_x=""
pid_jeu=""
nettoyer() {
  [ -n "$pid_jeu" ] && kill "$pid_jeu" 2>/dev/null || true
  [ -n "$pid_x" ] && kill "$pid_x" 2>/dev/null || true
  rm -rf "$travail"
}
trap nettoyer EXIT

# Our own server on the first free display, which it reports once it is ready.
# Without -noreset it would restart each time its last client leaves, and the
# game could try to connect during such a restart.
mkfifo "$travail/affichage"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$travail/affichage" 2>"$travail/xvfb.log" &
pid_x=$!
read -r -t "$delai" numero <"$travail/affichage" || echec "Xvfb n'a pas démarré"
export DISPLAY=":$numero"
export XDG_RUNTIME_DIR="$travail/xdg"
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$travail/dossier"

# Visible windows matching an xdotool search; a search that a window closing
# under it interrupts (BadWindow) is made again.
fenetres() {  # $@: search options
  local trouvees
  for _ in 1 2 3 4 5; do
    trouvees=$(xdotool search --onlyvisible "$@" 2>"$travail/xdotool.err" || true)
    grep -q "X Error" "$travail/xdotool.err" || { [ -n "$trouvees" ] && echo "$trouvees"; return 0; }
    sleep 0.05
  done
  echec "recherche de fenêtre impossible : $(cat "$travail/xdotool.err")"
}

attendre_fenetre() {  # $1: exact window name; prints its id
  local id
  for _ in $(seq $((delai * 10))); do
    id=$(fenetres --name "^$1\$" | head -1)
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
  echec "pas de fenêtre « $1 »"
}

(cd "$travail/dossier" && exec "$jeu") &
pid_jeu=$!

# First run in an empty folder: the information file is created, after a message.
message=$(attendre_fenetre "Création du fichier Info") || exit 1
xdotool windowfocus --sync "$message" key Return

principale=$(attendre_fenetre "Les pays d'Ostral") || exit 1
[ -f "$travail/dossier/OSTRAL.INF" ] || echec "OSTRAL.INF n'a pas été créé"
[ ! -e "$travail/dossier/OSTRAL.SCE" ] && [ ! -e "$travail/dossier/OSTRAL.INI" ] \
  || echec "un fichier de paramétrage a été créé au démarrage"

# The splash closes once the main window is active.
for _ in $(seq 50); do
  [ -z "$(fenetres --name "^Chargement du programme")" ] && break
  sleep 0.1
done
[ -z "$(fenetres --name "^Chargement du programme")" ] || echec "la fenêtre d'attente est restée ouverte"

eval "$(xdotool getwindowgeometry --shell "$principale")"
[ "$WIDTH" -eq 1024 ] && [ "$HEIGHT" -ge 700 ] || echec "fenêtre de ${WIDTH}x${HEIGHT}, pas maximisée"

# The map's corner is drawn at left 10, top 38 of the client area, under the
# menu bar whose height depends on the fonts: look for it a few rows down.
import -window root "$travail/ecran.png"
convert "$images/carte.png" -crop 120x120+0+0 +repage "$travail/coin.png"
trouve=""
for barre in $(seq 0 60); do
  convert "$travail/ecran.png" -crop 120x120+$((X + 10))+$((Y + barre + 38)) +repage "$travail/vu.png"
  if [ "$(compare -metric AE "$travail/vu.png" "$travail/coin.png" null: 2>&1 || true)" = 0 ]; then
    trouve=$barre
    break
  fi
done
[ -n "$trouve" ] || echec "la carte n'est pas à sa place dans la fenêtre"

# Fichier > Quitter: the last command of the first menu; no game, so no question.
ouvertes=$(fenetres --class ostral | wc -l)
xdotool mousemove --sync $((X + 25)) $((Y + trouve / 2)) click 1
for _ in $(seq $((delai * 10))); do  # until the menu has opened
  [ "$(fenetres --class ostral | wc -l)" -gt "$ouvertes" ] && break
  sleep 0.1
done
xdotool key Up Return
for _ in $(seq $((delai * 10))); do
  kill -0 "$pid_jeu" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid_jeu" 2>/dev/null && echec "le jeu ne s'est pas arrêté"
wait "$pid_jeu" || echec "le jeu s'est arrêté en erreur"
pid_jeu=""
echo "Démarrage vérifié"
