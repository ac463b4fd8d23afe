#!/usr/bin/env bash
# Start-up as a player sees it: from the start of the process to its main
# window shown on a 1024 x 768 X display, for the game and for a bare Qt window
# (menu bar and a map-sized picture) measured in the same run.
# Usage: bench/demarrage_processus.sh <build folder> [runs]
set -euo pipefail
construction=$(realpath "$1")
essais=${2:-10}
temp=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$temp"' EXIT

export DISPLAY=:97
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp -noreset > /dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do xdpyinfo > /dev/null 2>&1 && break; sleep 0.1; done
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$temp"

# Milliseconds from the process start to its window being mapped.
mesurer() {
  local titre=$1; shift
  local debut fin
  debut=$(date +%s%N)
  "$@" > /dev/null 2>&1 &
  local pid=$!
  # xdotool's own --sync waits half a second between looks: too coarse here.
  until xdotool search --onlyvisible --name "^$titre\$" > /dev/null 2>&1; do :; done
  fin=$(date +%s%N)
  # Peak resident memory so far, in MB, beside the time in ms.
  local memoire
  memoire=$(awk '/^VmHWM/ {printf "%.1f", $2 / 1024}' "/proc/$pid/status")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "$(( (fin - debut) / 1000000 )) $memoire"
}

mediane() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }  # of the first column

dossier="$temp/jeu"
mkdir -p "$dossier"
cd "$dossier"
# A first start creates the information file after a message; it is not what a
# player meets every day, so it is made once before measuring.
"$construction/ostral" > /dev/null 2>&1 &
premier=$!
message=$(xdotool search --sync --onlyvisible --name "^Création du fichier Info\$")
xdotool windowfocus --sync "$message" key Return
xdotool search --sync --onlyvisible --name "^Les pays d'Ostral\$" > /dev/null
kill "$premier"; wait "$premier" 2>/dev/null || true
# Alternated, so that both see the same machine.
for _ in $(seq "$essais"); do
  mesurer "Les pays d'Ostral" "$construction/ostral" >> "$temp/temps_jeu"
  mesurer "Fenêtre nue" "$construction/bench/fenetre_nue" >> "$temp/temps_nue"
done
jeu=$(mediane < "$temp/temps_jeu")
nue=$(mediane < "$temp/temps_nue")
memoire_jeu=$(cut -d' ' -f2 "$temp/temps_jeu" | mediane)
memoire_nue=$(cut -d' ' -f2 "$temp/temps_nue" | mediane)
echo "démarrage jusqu'à la fenêtre (médiane de $essais) : jeu $jeu ms, fenêtre Qt nue $nue ms"
echo "mémoire résidente maximale à ce moment : jeu $memoire_jeu Mo, fenêtre Qt nue $memoire_nue Mo"
