#!/usr/bin/env bash
# Installs the built game into a temporary prefix, checks that every file is
# where a desktop expects it, then runs the launcher (with the program
# replaced by a probe) to check how it prepares the player's game folder.
set -euo pipefail
construction=$1
temp=$(mktemp -d)
trap 'rm -rf "$temp"' EXIT
prefixe="$temp/prefixe"
cmake --install "$construction" --prefix "$prefixe" > /dev/null

echec() { echo "ÉCHEC : $*" >&2; exit 1; }
for f in games/ostral libexec/ostral/ostral share/games/ostral/OSTRAL.HLP \
         share/games/ostral/sons/carte_er.wav share/games/ostral/sons/carte_ok.wav \
         share/games/ostral/sons/carte_ga.wav share/games/ostral/sons/carte_pe.wav \
         share/games/ostral/sons/carte_hl.wav share/man/man6/ostral.6.gz \
         share/applications/org.ostral.ostral.desktop share/metainfo/org.ostral.ostral.metainfo.xml \
         share/icons/hicolor/scalable/apps/ostral.svg share/icons/hicolor/48x48/apps/ostral.png \
         share/icons/hicolor/64x64/apps/ostral.png share/icons/hicolor/128x128/apps/ostral.png \
         share/icons/hicolor/256x256/apps/ostral.png share/doc/ostral/copyright share/doc/ostral/changelog.gz; do
  [ -s "$prefixe/$f" ] || echec "$f manque"
done
[ -x "$prefixe/games/ostral" ] || echec "le lanceur n'est pas exécutable"
grep -qx 'Categories=Game;' "$prefixe/share/applications/org.ostral.ostral.desktop" || echec "catégories"
grep -qx "Name=Les pays d'Ostral" "$prefixe/share/applications/org.ostral.ostral.desktop" || echec "nom du menu"
# The manual page names the paths of this installation.
zgrep -qF "$prefixe/games/ostral" "$prefixe/share/man/man6/ostral.6.gz" || echec "la page de manuel ne nomme pas le lanceur"

# The probe records where it was started.
cat > "$prefixe/libexec/ostral/ostral" <<'SONDE'
#!/bin/sh
pwd > "$HOME/lance-depuis"
SONDE
export HOME="$temp/maison"
mkdir -p "$HOME"
unset XDG_DATA_HOME
dossier="$HOME/.local/share/ostral"
"$prefixe/games/ostral"
[ "$(cat "$HOME/lance-depuis")" = "$dossier" ] || echec "le jeu ne démarre pas dans son dossier"
for f in OSTRAL.HLP carte_er.wav carte_ok.wav carte_ga.wav carte_pe.wav carte_hl.wav; do
  cmp -s "$dossier/$f" "$(find "$prefixe/share/games/ostral" -name "$f")" || echec "$f n'a pas été copié"
done

# A second start keeps what the player has there.
echo "aide du joueur" > "$dossier/OSTRAL.HLP"
echo "scores" > "$dossier/OSTRAL.SCE"
rm "$dossier/carte_ok.wav"
"$prefixe/games/ostral"
[ "$(cat "$dossier/OSTRAL.HLP")" = "aide du joueur" ] || echec "le fichier du joueur a été écrasé"
[ "$(cat "$dossier/OSTRAL.SCE")" = "scores" ] || echec "les scores du joueur ont changé"
[ -s "$dossier/carte_ok.wav" ] || echec "un son manquant n'est pas remis"

# XDG_DATA_HOME is honoured.
export XDG_DATA_HOME="$temp/donnees"
"$prefixe/games/ostral"
[ "$(cat "$HOME/lance-depuis")" = "$XDG_DATA_HOME/ostral" ] || echec "XDG_DATA_HOME ignoré"
echo "installation correcte"
