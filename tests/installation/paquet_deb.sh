#!/usr/bin/env bash
# Builds the .deb and checks that it names what Debian 12 needs to run the game.
set -euo pipefail
construction=$1
temp=$(mktemp -d)
trap 'rm -rf "$temp"' EXIT
(cd "$construction" && cpack -G DEB -B "$temp" > "$temp/cpack.log") || { cat "$temp/cpack.log"; exit 1; }
paquet=$(ls "$temp"/ostral_*.deb)
depend=$(dpkg-deb -f "$paquet" Depends)
echo "Depends: $depend"
[ "$(dpkg-deb -f "$paquet" Recommends)" = libcanberra-pulse ] || { echo "ÉCHEC : le son n'est pas recommandé" >&2; exit 1; }
for d in libqt6widgets6 libqt6gui6 libcanberra0 libxrandr2 qt6-translations-l10n fonts-liberation2 libc6; do
  grep -q "\b$d\b" <<< "$depend" || { echo "ÉCHEC : $d manque aux dépendances" >&2; exit 1; }
done
contenu=$(dpkg-deb -c "$paquet")
for f in ./usr/bin/ostral ./usr/libexec/ostral/ostral ./usr/share/applications/ostral.desktop \
         ./usr/share/metainfo/ostral.metainfo.xml ./usr/share/ostral/OSTRAL.HLP; do
  grep -q " $f\$" <<< "$contenu" || { echo "ÉCHEC : $f manque au paquet" >&2; exit 1; }
done
echo "paquet correct"
