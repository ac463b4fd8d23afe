#!/usr/bin/env bash
# A short game on the map of today, in a real X window under a window manager
# (Xvfb 1920 x 1080, openbox, the main window maximised): the map chosen in the
# player's settings is shown, with Serbia, Montenegro and Kosovo; a new game at
# "Facile" is played by clicking the circle of each country the question shows,
# read from the game's table of today, and once on Kosovo's circle while
# another country is asked; quitting abandons the game, which enters the best
# scores of the map of today, written in its own file, and the players'
# progress in its own record; the files of 2001 are never written.
# Usage: aujourdhui.sh <path of ostral> <folder of the pictures>
set -euo pipefail
jeu=$1
images=$2/aujourdhui
source "$(dirname "$0")/commun.sh"

# Places in the client area under the menu bar at 1920 x 1080 under openbox,
# at 100 %: the map, whose top is 5 % of the screen's height; the question
# frame at level "Facile"; the boxes of the two counters.
carte_x=10 carte_y=54
cadre_x=1634 cadre_y=85
reste_x=1599 reste_y=371 reste_l=130 reste_h=60
score_x=1599 score_y=460 score_l=270 score_h=110

lire_places_des_ronds_de geometrie_aujourdhui.cpp 47
miniatures=" 13 20 25 29 32 35 37 "
kosovo=47

demarrer_xvfb 1920x1080
demarrer_openbox
mkdir -p "$XDG_CONFIG_HOME/ostral"
printf '[carte]\neurope=1\n' >"$XDG_CONFIG_HOME/ostral/ostral.conf"
lancer_jeu

message=$(attendre_fenetre "Création du fichier Info") || exit 1
xdotool windowfocus --sync "$message" key Return
attendre_fermeture "Création du fichier Info"
principale=$(attendre_fenetre "Les pays d'Ostral") || exit 1
[ -s "$travail/dossier/OSTRAL26.INF" ] || echec "OSTRAL26.INF n'est pas créé"
mesurer_fenetre_principale "$principale" "$carte_y"
ox=$X oy=$((Y + BARRE))  # the client area's corner on the screen

# The map shown is today's: around Serbia, Montenegro and Kosovo, where the
# two maps differ, the screen shows today's picture, before any circle.
ecran
zone $((carte_x + 400)) $((carte_y + 500)) 80 80 "$travail/balkans.png"
convert "$images/carte.png" -crop 80x80+400+500 +repage "$travail/balkans_aujourdhui.png"
convert "$2/carte.png" -crop 80x80+400+500 +repage "$travail/balkans_2001.png"
pareilles "$travail/balkans_aujourdhui.png" "$travail/balkans_2001.png" && echec "les deux cartes ne diffèrent pas là"
pareilles "$travail/balkans.png" "$travail/balkans_aujourdhui.png" || echec "la carte montrée n'est pas celle d'aujourd'hui"

# The countries the question may show: the frame compared with each
# country's picture of today of about the size of what the frame shows,
# centred in it as the game centres it; the closest ones (the four smallest
# states share one picture).
declare -A image_pays forme_pays
for i in $(seq 47); do
  if [[ $miniatures == *" $i "* ]]; then
    image_pays[$i]=$images/miniatures/miniature_$(printf %02d "$i").png
  else
    image_pays[$i]=$images/inv/inv_$(printf %02d "$i").png
  fi
  forme_pays[$i]=$(convert "${image_pays[$i]}" -format '%@' info:)
done
pays_possibles() {
  zone "$cadre_x" "$cadre_y" 200 188 "$travail/cadre.png"
  local fond vu_l vu_h i forme meilleurs plus_petit candidats=()
  read -r fond vu_l vu_h < <(convert "$travail/cadre.png" -format '%[pixel:p{0,0}] %@\n' info: | sed 's/^\(.*\) \([0-9]*\)x\([0-9]*\)+.*/\1 \2 \3/')
  for i in $(seq 47); do
    # What is seen of a picture: its shape without its transparent margins.
    forme=${forme_pays[$i]%%+*}
    [ $((${forme%x*} - vu_l)) -ge -2 ] && [ $((${forme%x*} - vu_l)) -le 2 ] &&
      [ $((${forme#*x} - vu_h)) -ge -2 ] && [ $((${forme#*x} - vu_h)) -le 2 ] && candidats+=("$i")
  done
  [ ${#candidats[@]} -gt 0 ] || return 1
  read -r plus_petit meilleurs < <(plus_proches "$fond" "${candidats[@]}")
  # A picture drawn where the game puts it matches but for a few pixels.
  [ "$plus_petit" -lt 200 ] || return 1
  echo "$meilleurs"
}

# The counters as shown now, kept as $1_reste.png and $1_score.png.
compteurs() {
  zone "$reste_x" "$reste_y" "$reste_l" "$reste_h" "$travail/$1_reste.png"
  zone "$score_x" "$score_y" "$score_l" "$score_h" "$travail/$1_score.png"
}

# Clicks circle $1 (the whole map is in sight), then waits for the counters
# to answer: reponse is "juste" when the count of countries to place moved and
# the score did not, "faux" when only the score moved.
cliquer_rond() {
  ecran
  compteurs avant
  xdotool mousemove --sync $((ox + carte_x + gauche_rond[$1] + 10)) $((oy + carte_y + haut_rond[$1] + 10)) click 1
  local reste score fin=$((SECONDS + delai))
  while [ "$SECONDS" -lt "$fin" ]; do
    ecran
    compteurs apres
    pareilles "$travail/avant_reste.png" "$travail/apres_reste.png" && reste=meme || reste=autre
    pareilles "$travail/avant_score.png" "$travail/apres_score.png" && score=meme || score=autre
    [ "$reste $score" = "autre meme" ] && { reponse=juste; return; }
    [ "$reste $score" = "meme autre" ] && { reponse=faux; return; }
    sleep 0.1
  done
  echec "le clic sur le rond $1 ne change pas les compteurs comme il le doit (compte des pays : $reste, score : $score)"
}

# The countries the question may ask, in demande, once its frame shows one
# not yet found: a country found shows its shape instead of its circle, so
# neither it nor its circle is tried again.
question() {
  local i possibles fin=$((SECONDS + delai))
  while [ "$SECONDS" -lt "$fin" ]; do
    ecran
    if possibles=$(pays_possibles); then
      demande=""
      for i in $possibles; do [[ " ${trouves[*]} " == *" $i "* ]] || demande+="$i "; done
      [ -n "$demande" ] && return
    fi
    sleep 0.1
  done
  echec "aucune forme de pays à trouver dans la question"
}

nouvelle_partie

# Three countries found; a question whose picture several small states share
# is answered by trying them, each wrong try counted. Kosovo's circle, which
# the map of 2001 does not have, is the deliberate wrong click, unless Kosovo
# is asked first: answering it is then what tries its circle.
trouves=() erreurs=0 kosovo_clique=""
while [ "${#trouves[@]}" -lt 3 ]; do
  question
  if [ -z "$kosovo_clique" ] && [[ " $demande" != *" $kosovo "* ]]; then
    cliquer_rond "$kosovo"
    [ "$reponse" = faux ] || echec "le rond du Kosovo est pris pour le pays demandé ($demande)"
    kosovo_clique=oui
    erreurs=$((erreurs + 1))
  fi
  reponse=""
  for i in $demande; do
    cliquer_rond "$i"
    if [ "$reponse" = juste ]; then
      trouves+=("$i")
      [ "$i" = "$kosovo" ] && kosovo_clique=oui
      break
    fi
    erreurs=$((erreurs + 1))
  done
  [ "$reponse" = juste ] || echec "aucun des pays possibles ($demande) n'est accepté"
done
[ -n "$kosovo_clique" ] || echec "le rond du Kosovo n'a pas été essayé"

abandonner_et_quitter

sce="$travail/dossier/OSTRAL26.SCE"
[ -s "$sce" ] || echec "OSTRAL26.SCE n'est pas écrit"
head -c 64 "$sce" | grep -aq "Version 3.00 - Europe au 1er janvier 2026" || echec "OSTRAL26.SCE n'est pas de la carte d'aujourd'hui"
grep -q Aline "$sce" || echec "le joueur n'est pas dans OSTRAL26.SCE"
grep -qx "J Aline" "$travail/dossier/OSTRAL26.PRG" || echec "le joueur n'est pas dans OSTRAL26.PRG"
for f in OSTRAL.SCE OSTRAL.INI OSTRAL.INF OSTRAL.PRG; do
  [ ! -e "$travail/dossier/$f" ] || echec "$f, fichier de la carte de 2001, a été écrit"
done
echo "Partie vérifiée sur la carte d'aujourd'hui : pays trouvés ${trouves[*]}, $erreurs erreur(s)"
