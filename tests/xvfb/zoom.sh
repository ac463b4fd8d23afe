#!/usr/bin/env bash
# The map at 150 % in a real X window (Xvfb, 1600 x 1200): the size chosen
# from the menu "Affichage" with the keyboard, the map drawn 1.5 times larger,
# dragged with the mouse, a question of a new game at "Facile" answered by
# clicking the circles as they are drawn, and the size kept for the next start.
# Usage: zoom.sh <path of ostral> <folder of the pictures>
set -euo pipefail
jeu=$1
images=$2
source "$(dirname "$0")/commun.sh"

# At 150 % a 1600 x 1200 screen is laid out as one of 1066 x 800: the map
# window at left 10, top 40, 694 x 640 map pixels, its bars of range 104 and
# 56; the counters' frames at (744, 354) and (744, 440). On screen, 1.5 times.
z_num=3 z_den=2
carte_x=10 carte_y=40 carte_l=694 carte_h=640
max_h=104 max_v=56
restants_x=744 restants_y=354
score_x=744 score_y=440
cadre_x=780 cadre_y=71  # the question's picture, 200 x 188, at "Facile"
ecran_x() { echo $(((($1) * z_num + z_den / 2) / z_den)); }  # map pixels to the screen's, halves up

lire_places_des_ronds

demarrer_xvfb 1600x1200
# The name of a wrong click fades over the map by the clock: off, so that what
# is drawn of the map depends only on what the check did.
mkdir -p "$XDG_CONFIG_HOME/ostral"
printf '[General]\nnommer_clic_errone=false\n' >"$XDG_CONFIG_HOME/ostral/ostral.conf"
lancer_jeu
message=$(attendre_fenetre "Création du fichier Info") || exit 1
xdotool windowfocus --sync "$message" key Return
principale=$(attendre_fenetre "Les pays d'Ostral") || exit 1
attendre_fermeture "Chargement du programme.*"
mesurer_fenetre_principale "$principale" 60  # 100 %: the map at top 5 % of 1200
ox=$X oy=$((Y + BARRE))

# The map as the game draws it at 150 % with the map scrolled by ($1, $2):
# a part of the @2x map reduced to 75 %, compared with the screen.
carte_a_150() {
  local h=$1 v=$2 x=300 y=250
  convert "$images/carte@2x.png" -resize 75% -crop "200x200+$((x + h * 3 / 2))+$((y + v * 3 / 2))" +repage "$travail/attendu.png"
  zone $(($(ecran_x "$carte_x") + x)) $(($(ecran_x "$carte_y") + y)) 200 200 "$travail/vu.png"
  local ecart
  ecart=$(compare -metric RMSE "$travail/vu.png" "$travail/attendu.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/' || true)
  awk -v e="$ecart" 'BEGIN { exit !(e < 0.05) }'
}
attendre_carte_a_150() {  # $1 $2: the scroll, $3: what failed
  for _ in $(seq $((delai * 5))); do
    ecran
    carte_a_150 "$1" "$2" && return
    sleep 0.2
  done
  echec "$3"
}

# Affichage > Taille de la carte > 150 %: one Right from "Fichier" for every
# entry of the bar before "Affichage" (menus and commands of the bar itself,
# as the menu bar's source lists them), Right again into the sizes, from 75 %
# three down.
avant_affichage=$(awk '/affichage = menu\(/ { exit } /= menu\(QStringLiteral|commande\(nullptr/ { n++ } END { print n }' \
  "$(dirname "$0")/../../src/app/barre_menus.cpp")
[ "$avant_affichage" -ge 4 ] || echec "menu Affichage introuvable dans la barre"
droite=()
for _ in $(seq "$avant_affichage"); do droite+=(Right); done
menu "${droite[@]}" Right Down Down Down Return
# The middle of the map stays in the middle: the map, whole at 100 %, scrolled
# by half of what is now hidden.
dx=$(((798 - carte_l) / 2)) dy=$(((696 - carte_h) / 2))
attendre_carte_a_150 "$dx" "$dy" "la carte n'est pas dessinée à 150 % depuis son image double"

# The units of the remaining count and of the score, inside their boxes.
unites() {
  zone $(($(ecran_x "$restants_x + 86") + 8)) $(($(ecran_x "$restants_y + 20") + 8)) 36 56 "$travail/$1_reste.png"
  zone $(($(ecran_x "$score_x + 231") + 8)) $(($(ecran_x "$score_y + 20") + 8)) 36 56 "$travail/$1_score.png"
}

# Fichier > Nouvelle Partie, at "Facile".
ecran
unites avant
nouvelle_partie
# The game has started once its count of countries to place shows; a new
# stage shows the map from its corner.
for _ in $(seq $((delai * 10))); do
  ecran
  unites apres
  pareilles "$travail/avant_reste.png" "$travail/apres_reste.png" || break
  sleep 0.1
done
! pareilles "$travail/avant_reste.png" "$travail/apres_reste.png" || echec "la partie ne commence pas"
dx=0 dy=0

# The ninth miss on a question is told in a message, and another question
# comes; the message is answered whenever the game shows it, and a click it
# held back is made again.
resaisissez() {
  local boite
  boite=$(fenetres --name "^Resaisissez-vous !\$" | head -1)
  [ -n "$boite" ] || return 1
  xdotool windowfocus --sync "$boite" key Return
  attendre_fermeture "Resaisissez-vous !"
  autre_question=oui
}

# The countries, likeliest answer first: the question's picture compared with
# each country's, drawn 1.5 times larger from its double-size picture and
# centred in the frame. Without it, nine misses a question, random clicks
# could spend the whole score before finding one.
miniatures=" 13 20 25 29 32 35 37 "
par_ressemblance() {
  ecran
  zone "$(ecran_x "$cadre_x")" "$(ecran_x "$cadre_y")" 300 282 "$travail/cadre.png"
  local fond i image ecart
  fond=$(convert "$travail/cadre.png" -format '%[pixel:p{0,0}]' info:)
  for i in $(seq 45); do
    if [[ $miniatures == *" $i "* ]]; then image=$images/miniatures/miniature_$(printf %02d "$i")@2x.png
    else image=$images/inv/inv_$(printf %02d "$i")@2x.png; fi
    convert -size 300x282 "xc:$fond" \( "$image" -resize 75% \) -gravity center -composite "$travail/candidat.png"
    ecart=$(compare -metric RMSE "$travail/cadre.png" "$travail/candidat.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/' || true)
    echo "$ecart $i"
  done | sort -g | awk '{ print $2 }' | tr '\n' ' '
}

# Clicks the middle of circle $1 as drawn with the map scrolled by (dx, dy);
# `resultat` becomes "juste" when the count goes down, "faux" when the score
# does.
essayer() {
  local i=$1
  local cx=$((gauche_rond[$i] + 10 - dx)) cy=$((haut_rond[$i] + 10 - dy))
  [ "$cx" -ge 6 ] && [ "$cx" -lt $((carte_l - 6)) ] && [ "$cy" -ge 6 ] && [ "$cy" -lt $((carte_h - 6)) ] || return 1
  resaisissez || true
  ecran
  unites avant
  xdotool mousemove --sync $((ox + $(ecran_x "$carte_x + cx"))) $((oy + $(ecran_x "$carte_y + cy"))) click 1
  for _ in $(seq $((delai * 10))); do
    resaisissez && { essayer "$i"; return; }
    ecran
    unites apres
    pareilles "$travail/avant_reste.png" "$travail/apres_reste.png" || { resultat=juste; return 0; }
    pareilles "$travail/avant_score.png" "$travail/apres_score.png" || { resultat=faux; return 0; }
    sleep 0.1
  done
  echec "un clic sur le rond $i n'a rien changé"
}

# The map dragged from its middle to ($1, $2): it follows the pointer, and
# what was drawn moves by whole pixels, as the map was.
glisser_vers() {
  local px=$((ox + $(ecran_x "$carte_x + 300"))) py=$((oy + $(ecran_x "$carte_y + 300")))
  local x=$(($(ecran_x "$carte_x") + 300)) y=$(($(ecran_x "$carte_y") + 250))
  ecran
  zone $((x + ($1 - dx) * 3 / 2)) $((y + ($2 - dy) * 3 / 2)) 200 200 "$travail/avant_glisser.png"
  xdotool mousemove --sync "$px" "$py" mousedown 1
  xdotool mousemove --sync $((px + (dx - $1) * 3 / 4)) $((py + (dy - $2) * 3 / 4))
  xdotool mousemove --sync $((px + (dx - $1) * 3 / 2)) $((py + (dy - $2) * 3 / 2)) mouseup 1
  dx=$1 dy=$2
  for _ in $(seq $((delai * 10))); do
    ecran
    zone "$x" "$y" 200 200 "$travail/apres_glisser.png"
    pareilles "$travail/avant_glisser.png" "$travail/apres_glisser.png" && return
    sleep 0.1
  done
  echec "la carte n'a pas suivi le glissement jusqu'à ($dx, $dy)"
}
glisser_vers "$max_h" "$max_v"

# The circles in sight, likeliest first, then the map dragged to its other
# corner for the others; nine misses on one question bring another, whose
# picture orders the circles again.
trouve=""
ordre=$(par_ressemblance)
for tour in $(seq 8); do
  autre_question=""
  for i in $ordre; do
    essayer "$i" || continue
    [ "$resultat" = juste ] && { trouve=$i; break 2; }
    [ -n "$autre_question" ] && break
  done
  if [ -n "$autre_question" ]; then ordre=$(par_ressemblance); continue; fi
  if [ "$dx" -eq "$max_h" ]; then glisser_vers 0 0; else glisser_vers "$max_h" "$max_v"; fi
done
[ -n "$trouve" ] || echec "aucun rond n'a répondu à la question"

# Started again, the game is at 150 % at once.
kill "$pid_jeu"
wait "$pid_jeu" 2>/dev/null || true
(cd "$travail/dossier" && exec "$jeu") &
pid_jeu=$!
principale=$(attendre_fenetre "Les pays d'Ostral") || exit 1
attendre_fermeture "Chargement du programme.*"
attendre_carte_a_150 0 0 "au démarrage suivant, la carte n'est plus à 150 %"
echo "Zoom vérifié : 150 %, carte glissée, pays $trouve trouvé, taille gardée"
