#!/usr/bin/env bash
# Builds the .deb, checks that it names what Debian 12 needs to run the game,
# that its files are where Debian puts a game's, and that Debian's checkers
# find nothing in it: lintian, desktop-file-validate and appstreamcli. The one
# finding let through is the maintainer's address without a mail host, and only
# while the build keeps the default address.
# Usage: paquet_deb.sh BUILD_FOLDER SOURCE_FOLDER DEFAULT_MAINTAINER
set -euo pipefail
construction=$1
source=$2
mainteneur_defaut=$3
temp=$(mktemp -d)
trap 'rm -rf "$temp"' EXIT
echec() { echo "ÉCHEC : $*" >&2; exit 1; }

(cd "$construction" && cpack -G DEB -B "$temp" > "$temp/cpack.log") || { cat "$temp/cpack.log"; exit 1; }
paquet=$(ls "$temp"/ostral_*.deb)

depend=$(dpkg-deb -f "$paquet" Depends)
echo "Depends: $depend"
[ "$(dpkg-deb -f "$paquet" Recommends)" = libcanberra-pulse ] || echec "le son n'est pas recommandé"
for d in libqt6widgets6 libqt6gui6 libcanberra0 libxrandr2 qt6-translations-l10n fonts-liberation2 libc6; do
  grep -q "\b$d\b" <<< "$depend" || echec "$d manque aux dépendances"
done

# Every file where Debian puts a game's, programs 0755, everything else 0644.
contenu=$(dpkg-deb -c "$paquet")
for f in ./usr/games/ostral ./usr/libexec/ostral/ostral ./usr/share/games/ostral/OSTRAL.HLP \
         ./usr/share/applications/org.ostral.ostral.desktop ./usr/share/metainfo/org.ostral.ostral.metainfo.xml \
         ./usr/share/man/man6/ostral.6.gz ./usr/share/doc/ostral/copyright ./usr/share/doc/ostral/changelog.gz; do
  grep -q " $f\$" <<< "$contenu" || echec "$f manque au paquet"
done
while read -r droits _ _ _ _ chemin; do
  case "$droits:$chemin" in
    d*) [ "$droits" = drwxr-xr-x ] || echec "dossier $chemin en $droits" ;;
    *:./usr/games/ostral | *:./usr/libexec/ostral/ostral) [ "$droits" = -rwxr-xr-x ] || echec "$chemin en $droits" ;;
    *) [ "$droits" = -rw-r--r-- ] || echec "$chemin en $droits" ;;
  esac
  case "$chemin" in
    */ | ./usr/games/ostral | ./usr/libexec/ostral/* | ./usr/share/games/ostral/* | ./usr/share/applications/* \
      | ./usr/share/metainfo/* | ./usr/share/icons/hicolor/* | ./usr/share/man/man6/* | ./usr/share/doc/ostral/* \
      | ./usr/share/lintian/overrides/ostral) ;;
    *) echec "$chemin n'a rien à faire là" ;;
  esac
done <<< "$contenu"

dpkg-deb -x "$paquet" "$temp/arbre"
arbre=$temp/arbre

# The manual page names the installed paths, not CPack's staging folder.
page=$(zcat "$arbre/usr/share/man/man6/ostral.6.gz")
for chemin in /usr/games/ostral /usr/libexec/ostral/ostral /usr/share/games/ostral; do
  grep -qF "$chemin" <<< "$page" || echec "la page de manuel ne nomme pas $chemin"
done
! grep -qF "$temp" <<< "$page" || echec "la page de manuel nomme le dossier de travail de CPack"

"$source/tests/installation/copyright_dep5.py" "$arbre/usr/share/doc/ostral/copyright" "$source"

desktop=$(desktop-file-validate "$arbre/usr/share/applications/org.ostral.ostral.desktop" 2>&1) || true
[ -z "$desktop" ] || echec "desktop-file-validate : $desktop"

sans_constat_appstream() {
  local sortie
  sortie=$(appstreamcli "$1" --no-net --pedantic "$2" 2>&1) && ! grep -qE '^ *[EWIP]: ' <<< "$sortie" \
    || echec "appstreamcli $1 : $sortie"
}
# The file alone, then with the menu entry and the icons it refers to.
sans_constat_appstream validate "$arbre/usr/share/metainfo/org.ostral.ostral.metainfo.xml"
sans_constat_appstream validate-tree "$arbre"

# lintian names the address without its display name.
adresse=$(sed -n 's/.*<\(.*\)>.*/\1/p' <<< "$mainteneur_defaut")
constats=$(lintian --fail-on none "$paquet" 2> "$temp/lintian.err") || { cat "$temp/lintian.err"; echec "lintian n'a pas tourné"; }
if [ "$(dpkg-deb -f "$paquet" Maintainer)" = "$mainteneur_defaut" ]; then
  constats=$(grep -vP "^E: ostral: bogus-mail-host(-in-debian-changelog)? (Maintainer )?\Q$adresse\E( |\$)" <<< "$constats" || true)
fi
[ -z "$constats" ] || echec "lintian :
$constats"
echo "paquet correct"
