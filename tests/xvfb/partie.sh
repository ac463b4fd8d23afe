#!/usr/bin/env bash
# A game played in a real X window, as a player does: under Xvfb (1024 x 768),
# in an empty folder, the game creates its information file; a new game at
# "Facile" starts from the menu; the country whose shape the question shows is
# found on the map, then a wrong circle is clicked, and the counters follow;
# the best scores are shown from the menu; quitting abandons the game, which
# enters the top ten and is written to the settings-and-scores file; the
# players' progress window opens before, and the game's record is written.
# Usage: partie.sh <path of ostral> <folder of the pictures>
set -euo pipefail
jeu=$1
images=$2
source "$(dirname "$0")/commun.sh"

# Places at 1024 x 768, in the client area: the map window, its visible size
# beside the question panel, the bars' page steps (the whole hidden part), the
# question frame at level "Facile", and the two counter frames.
carte_x=10 carte_y=38 carte_l=652 carte_h=614
pas_h=146 pas_v=82
cadre_x=738 cadre_y=69
restants_x=702 restants_y=352
score_x=702 score_y=438

# Where each circle is on the map, and which countries show a reduced picture.
lire_places_des_ronds
miniatures=" 13 20 25 29 32 35 37 "

demarrer_xvfb 1024x768
lancer_jeu

message=$(attendre_fenetre "Création du fichier Info") || exit 1
xdotool windowfocus --sync "$message" key Return
principale=$(attendre_fenetre "Les pays d'Ostral") || exit 1
taille=$(stat -c %s "$travail/dossier/OSTRAL.INF" 2>/dev/null || echo 0)
[ "$taille" -eq 29250 ] || echec "OSTRAL.INF fait $taille octets, pas 29250"
attendre_fermeture "Chargement du programme.*"
mesurer_fenetre_principale "$principale"
ox=$X oy=$((Y + BARRE))  # the client area's corner on the screen

# The counters' digit boxes, 35 x 48: Reste 1..3 (units first), Digit 1..6.
x_reste=(0 86 46 6)
x_digit=(0 231 194 156 119 81 44)
boites() {
  local k
  for k in 1 2 3; do zone $((restants_x + x_reste[k])) $((restants_y + 20)) 35 48 "$travail/reste$k.png"; done
  for k in 1 2 3 4 5 6; do zone $((score_x + x_digit[k])) $((score_y + 20)) 35 48 "$travail/digit$k.png"; done
}
meme_boite() { pareilles "$travail/$1.png" "$travail/$2.png"; }

# Polls the screen until a condition on the digit boxes holds.
attendre_boites() {  # $1: description, then the condition's command
  local quoi=$1
  shift
  for _ in $(seq $((delai * 10))); do
    ecran
    boites
    "$@" && return
    sleep 0.1
  done
  echec "$quoi"
}

# The countries the question may show: the frame compared with every
# country's picture, the closest ones. The screen is read again until the
# frame shows a country's picture, other than the countries $1.
declare -A image_pays
for i in $(seq 45); do
  if [[ $miniatures == *" $i "* ]]; then
    image_pays[$i]=$images/miniatures/miniature_$(printf %02d "$i").png
  else
    image_pays[$i]=$images/inv/inv_$(printf %02d "$i").png
  fi
done
pays_possibles() {  # $1: countries the frame no longer shows, as " 3 12 "
  local fond meilleurs plus_petit fin=$((SECONDS + delai))
  while [ "$SECONDS" -lt "$fin" ]; do
    ecran
    zone "$cadre_x" "$cadre_y" 200 188 "$travail/cadre.png"
    fond=$(convert "$travail/cadre.png" -format '%[pixel:p{0,0}]' info:)
    read -r plus_petit meilleurs < <(plus_proches "$fond" $(seq 45))
    # A picture drawn where the game puts it matches but for a few pixels.
    if [ "$plus_petit" -lt 200 ] && [[ ${1:- } != *" ${meilleurs%% *} "* ]]; then
      echo "$meilleurs"
      return
    fi
    sleep 0.1
  done
  echec "aucune nouvelle forme de pays dans la question (écart $plus_petit)"
}

# Scrolls the map, a page at a time, until circle $1 is in sight, then clicks
# it with button $2. The scroll state stays in dx, dy.
dx=0 dy=0
cliquer_rond() {
  local i=$1 bouton=$2
  local cx=$((gauche_rond[$i] + 10)) cy=$((haut_rond[$i] + 10))
  if [ $((cx - dx)) -ge $((carte_l - 4)) ]; then  # a click in the bar's trough, right of its slider
    xdotool mousemove --sync $((ox + carte_x + carte_l - 25)) $((oy + carte_y + carte_h + 7)) click 1
    dx=$pas_h
  fi
  if [ $((cy - dy)) -ge $((carte_h - 4)) ]; then
    xdotool mousemove --sync $((ox + carte_x + carte_l + 7)) $((oy + carte_y + carte_h - 40)) click 1
    dy=$pas_v
  fi
  xdotool mousemove --sync $((ox + carte_x + cx - dx)) $((oy + carte_y + cy - dy)) click "$bouton"
}
visible() {  # $1: country; true when its circle is in sight without scrolling
  local cx=$((gauche_rond[$1] + 10 - dx)) cy=$((haut_rond[$1] + 10 - dy))
  [ "$cx" -ge 4 ] && [ "$cx" -lt $((carte_l - 4)) ] && [ "$cy" -ge 4 ] && [ "$cy" -lt $((carte_h - 4)) ]
}

# 999999 points, 045 countries to place: every score digit alike, the units
# of the remaining count unlike its tens, and its tens unlike its hundreds.
score_999999() {
  local k
  for k in 2 3 4 5 6; do meme_boite digit1 "digit$k" || return 1; done
}
depart() { score_999999 && ! meme_boite reste1 reste2 && ! meme_boite reste2 reste3; }

# A question that its picture alone tells; a new game, not yet played into,
# draws another.
for _ in $(seq 10); do
  nouvelle_partie
  attendre_boites "le score et le compte de départ ne sont pas 999999 et 045" depart
  demande=$(pays_possibles) || exit 1
  [[ $demande == *" "* ]] || break
done
[[ $demande != *" "* ]] || echec "dix questions de suite sur un petit état"

cliquer_rond "$demande" 3  # a right answer, with the right button
reste_044() { score_999999 && meme_boite reste1 reste2 && ! meme_boite reste2 reste3; }
attendre_boites "après la bonne réponse ($demande), le compte ne passe pas à 044" reste_044

# The next question, then a circle in sight that answers neither.
suivants=" $(pays_possibles " $demande ") " || exit 1
faux=""
for i in $(seq 45); do
  [ "$i" != "$demande" ] && [[ $suivants != *" $i "* ]] && visible "$i" && { faux=$i; break; }
done
cliquer_rond "$faux" 1
# 999998: the units now unlike the tens, the other digits still alike.
score_999998() {
  local k
  ! meme_boite digit1 digit2 || return 1
  for k in 3 4 5 6; do meme_boite digit2 "digit$k" || return 1; done
  meme_boite reste1 reste2 && ! meme_boite reste2 reste3
}
attendre_boites "après une erreur, le score ne passe pas à 999998" score_999998

# Score > Niveau facile: the second command of the second menu.
menu Right Down Return
scores=$(attendre_fenetre "Meilleurs scores") || exit 1
cliquer_dans "$scores" 548 275  # its OK
attendre_fermeture "Meilleurs scores"
[ ! -e "$travail/dossier/OSTRAL.SCE" ] || echec "OSTRAL.SCE écrit avant la fin de la partie"

# Score > Progrès des joueurs…, the last command of the second menu: the
# window opens over the game, then closes by its button "Fermer".
menu Right Up Return
progres=$(attendre_fenetre "Progrès des joueurs") || exit 1
cliquer_dans "$progres" 860 575
attendre_fermeture "Progrès des joueurs"

# The game abandoned enters the top ten.
abandonner_et_quitter

taille=$(stat -c %s "$travail/dossier/OSTRAL.SCE" 2>/dev/null || echo 0)
[ "$taille" -eq $((51 * 128)) ] || echec "OSTRAL.SCE fait $taille octets, pas 51 enregistrements de 128"
grep -q Aline "$travail/dossier/OSTRAL.SCE" || echec "le joueur n'est pas dans OSTRAL.SCE"
# The record of the game: the country found at the first click, the one
# clicked wrongly while another was asked, and the game in the history.
grep -qx "J Aline" "$travail/dossier/OSTRAL.PRG" || echec "le joueur n'est pas dans OSTRAL.PRG"
grep -q "^Q 1 $demande 1 1 0 0 " "$travail/dossier/OSTRAL.PRG" || echec "le pays $demande n'est pas compté trouvé du premier coup"
grep -q "^Q 1 [0-9]* 1 0 1 0 " "$travail/dossier/OSTRAL.PRG" || echec "la question ratée n'est pas comptée"
grep -q "^P " "$travail/dossier/OSTRAL.PRG" || echec "la partie n'est pas dans l'historique"
echo "Partie vérifiée : pays $demande trouvé, erreur sur le pays $faux"
