#!/usr/bin/env bash
# Installs what is missing, builds the game in Release and starts it in its
# game folder (jeu/), which holds the sounds and the help file.
set -euo pipefail
cd "$(dirname "$0")"
scripts/paquets.sh jeu

cmake -S . -B build-jeu -G Ninja -DCMAKE_BUILD_TYPE=Release -DOSTRAL_TESTS=OFF -DOSTRAL_BENCH=OFF
cmake --build build-jeu -j"$(nproc)"

# The player's own files (scores, settings, saved games) live here too and are
# never touched; the game's sounds and help are refreshed from assets/.
mkdir -p jeu
cp -u assets/sons/*.wav assets/OSTRAL.HLP jeu/
cd jeu
exec ../build-jeu/ostral
