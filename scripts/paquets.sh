#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and be tested,
# only those that are missing. Usage: scripts/paquets.sh jeu|tests
set -euo pipefail

communs=(cmake g++ ninja-build pkg-config qt6-base-dev libgl-dev qt6-translations-l10n
         libcanberra-dev libcanberra-pulse libxrandr-dev fonts-dejavu-core fonts-liberation2)
tests=(libgtest-dev libbenchmark-dev xvfb xauth xdotool x11-utils imagemagick dpkg-dev openbox
       lintian appstream desktop-file-utils python3-debian)

voulus=("${communs[@]}")
[ "${1:-jeu}" = tests ] && voulus+=("${tests[@]}")

manquants=()
for p in "${voulus[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || manquants+=("$p")
done
[ ${#manquants[@]} -eq 0 ] && exit 0

echo "Installation de : ${manquants[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y --no-install-recommends "${manquants[@]}"
