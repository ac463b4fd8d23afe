# Shared by the real-window checks, sourced after `set -euo pipefail`: our own
# Xvfb server, the game started in an empty folder, waits for its windows, the
# menu bar's height and its menus. The caller sets `jeu` and `images` first.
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

# Our own server on the first free display, or on the one OSTRAL_AFFICHAGE
# names (a number kept clear of other servers), which it reports once it is
# ready. Without -noreset it would restart each time its last client leaves,
# and the game could try to connect during such a restart.
demarrer_xvfb() {  # $1: screen size, as 1024x768
  mkfifo "$travail/affichage"
  local numero_voulu=()
  [ -n "${OSTRAL_AFFICHAGE:-}" ] && numero_voulu=(":$OSTRAL_AFFICHAGE")
  Xvfb "${numero_voulu[@]}" -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$travail/affichage" 2>"$travail/xvfb.log" &
  pid_x=$!
  local numero
  read -r -t "$delai" numero <"$travail/affichage" || echec "Xvfb n'a pas démarré"
  export DISPLAY=":$numero"
  # The game must draw on that server, whatever platform the caller chose.
  export QT_QPA_PLATFORM=xcb
  export XDG_RUNTIME_DIR="$travail/xdg"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  # The map's size the game remembers: the check's own, from 100 %.
  export XDG_CONFIG_HOME="$travail/config"
}

# The game in the folder $travail/dossier, empty unless the caller filled it;
# its pid in pid_jeu.
lancer_jeu() {
  mkdir -p "$travail/dossier"
  (cd "$travail/dossier" && exec "$jeu") &
  pid_jeu=$!
}

# Waits for the game to end by itself, and checks it ended without error.
attendre_fin_du_jeu() {
  for _ in $(seq $((delai * 10))); do
    kill -0 "$pid_jeu" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid_jeu" 2>/dev/null && echec "le jeu ne s'est pas arrêté"
  wait "$pid_jeu" || echec "le jeu s'est arrêté en erreur"
  pid_jeu=""
}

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

attendre_fenetre() {  # $1: window name, a regular expression matched whole; prints its id
  local id
  for _ in $(seq $((delai * 10))); do
    id=$(fenetres --name "^($1)\$" | head -1)
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
  echec "pas de fenêtre « $1 »"
}

attendre_fermeture() {  # $1: window name, as for attendre_fenetre
  for _ in $(seq $((delai * 10))); do
    [ -z "$(fenetres --name "^($1)\$")" ] && return
    sleep 0.1
  done
  echec "la fenêtre « $1 » est restée ouverte"
}

# Two pictures alike to the pixel.
pareilles() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = 0 ]; }

# A click at a place of a window's client area, with or without a frame.
cliquer_dans() {  # $1: window id, $2 $3: place
  local X Y WIDTH HEIGHT
  place_fenetre "$1"
  xdotool mousemove --sync $((X + $2)) $((Y + $3)) click 1
}

# The screen as it is now, and a part of it from the client area's corner
# (ox, oy, set by the caller) into a file.
ecran() { import -window root "$travail/ecran.miff"; }  # uncompressed: quick to write and read
zone() {  # $1 $2: client place, $3 $4: size, $5: file
  convert "$travail/ecran.miff" -crop "$3x$4+$((ox + $1))+$((oy + $2))" +repage "$5"
}

# The place the game gives a picture centred in a frame: half of the space
# left ($1), halved to the even neighbour.
arrondi_pair() {
  local d=$1
  if [ $((d % 2)) -eq 0 ]; then echo $((d / 2)); else
    local b=$(((d - 1) / 2))
    [ $((b % 2)) -eq 0 ] && echo "$b" || echo $((b + 1))
  fi
}

# The question's pictures closest to the frame in $travail/cadre.png: each
# picture of `image_pays` centred on the frame's background $1 as the game
# centres it, then compared. Prints the smallest difference, then the
# countries that have it (the four smallest states share one picture).
plus_proches() {  # $1: background, $2...: countries
  local fond=$1 i l h ecart meilleurs="" plus_petit=""
  shift
  for i in "$@"; do
    read -r l h < <(identify -format '%w %h' "${image_pays[$i]}")
    convert -size 200x188 "xc:$fond" "${image_pays[$i]}" \
      -geometry "+$(arrondi_pair $((200 - l)))+$(arrondi_pair $((188 - h)))" -composite "$travail/candidat.png"
    ecart=$(compare -metric AE -fuzz 3% "$travail/cadre.png" "$travail/candidat.png" null: 2>&1 || true)
    if [ -z "$plus_petit" ] || [ "$ecart" -lt "$plus_petit" ]; then
      plus_petit=$ecart
      meilleurs=$i
    elif [ "$ecart" -eq "$plus_petit" ]; then
      meilleurs+=" $i"
    fi
  done
  echo "$plus_petit $meilleurs"
}

# A window's client area on the screen: X, Y, WIDTH and HEIGHT. Read from the
# server, right with or without a window manager's frame around it.
place_fenetre() {  # $1: window id
  eval "$(xwininfo -id "$1" | sed -n 's/^ *Absolute upper-left X: *\(-\?[0-9]*\)$/X=\1/p
    s/^ *Absolute upper-left Y: *\(-\?[0-9]*\)$/Y=\1/p; s/^ *Width: *\([0-9]*\)$/WIDTH=\1/p
    s/^ *Height: *\([0-9]*\)$/HEIGHT=\1/p')"
}

# The main window's place: X, Y, WIDTH and HEIGHT of its window, then BARRE,
# the menu bar's height, which depends on the fonts. The map's corner is drawn
# at left 10, top 38 of the client area under it (5 % of the screen's height
# at 100 %): look for it a few rows down, until the window has drawn it.
mesurer_fenetre_principale() {  # $1: window id, $2: the map's top if not 38
  local haut=${2:-38} barre
  convert "$images/carte.png" -crop 120x120+0+0 +repage "$travail/coin.png"
  BARRE=""
  for _ in $(seq $((delai * 5))); do
    place_fenetre "$1"
    import -window root "$travail/ecran.miff"
    for barre in $(seq 0 60); do
      convert "$travail/ecran.miff" -crop 120x120+$((X + 10))+$((Y + barre + haut)) +repage "$travail/vu.png"
      if pareilles "$travail/vu.png" "$travail/coin.png"; then
        BARRE=$barre
        return
      fi
    done
    sleep 0.2
  done
  echec "la carte n'est pas à sa place dans la fenêtre"
}

# The game's menus open on screen: its visible windows that no window manager
# handles (menus, and tooltips, which close by themselves too).
menus_ouverts() {
  local id
  for id in $(fenetres --class ostral); do
    xwininfo -id "$id" 2>/dev/null | grep -q "Override Redirect State: yes" && echo "$id"
  done
  return 0
}

# Polls until the menus open on screen are no longer $1.
attendre_autres_menus() {  # $1: the menus open before, $2: what failed
  for _ in $(seq $((delai * 10))); do
    [ "$(menus_ouverts)" != "$1" ] && return
    sleep 0.05
  done
  echec "$2"
}

# Opens the menu bar's first menu by a click on its title, then walks the
# menus with the keys given: Up from the opened menu reaches its last command,
# Down its first, Right the next title of the bar, whose menu is waited for.
# A menu of the last walk still closing is waited for first.
menu() {  # $@: keys
  local touche ouverts
  for _ in $(seq $((delai * 10))); do
    [ -z "$(menus_ouverts)" ] && break
    sleep 0.05
  done
  [ -z "$(menus_ouverts)" ] || echec "un menu est resté ouvert"
  xdotool mousemove --sync $((X + 25)) $((Y + BARRE / 2)) click 1
  attendre_autres_menus "" "le menu ne s'est pas ouvert"
  for touche in "$@"; do
    ouverts=$(menus_ouverts)
    xdotool key "$touche"
    [ "$touche" = Right ] && attendre_autres_menus "$ouverts" "le titre suivant de la barre n'a pas répondu"
  done
  return 0
}

# Fichier > Nouvelle Partie: the name "Aline" typed, level "Facile", OK.
nouvelle_partie() {
  menu Down Return
  local dialogue
  dialogue=$(attendre_fenetre "Nouvelle partie") || exit 1
  xdotool windowfocus --sync "$dialogue" key ctrl+a type "Aline"
  cliquer_dans "$dialogue" 40 104  # the option "Facile"
  cliquer_dans "$dialogue" 240 108  # OK
  attendre_fermeture "Nouvelle partie"
}

# Fichier > Quitter during a game: the game is abandoned ("Oui", the
# default), its score enters the best scores, which are shown, and the game
# ends without error.
abandonner_et_quitter() {
  menu Up Return
  local fenetre
  fenetre=$(attendre_fenetre "Partie en cours...") || exit 1
  xdotool windowfocus --sync "$fenetre" key Return
  fenetre=$(attendre_fenetre "Joli score dans la catégorie|Meilleur score") || exit 1
  xdotool windowfocus --sync "$fenetre" key Return
  fenetre=$(attendre_fenetre "Meilleurs scores") || exit 1
  cliquer_dans "$fenetre" 548 275  # its OK
  attendre_fin_du_jeu
}

# Where each circle is on the map, in map pixels, from the game's own table:
# haut_rond[i] and gauche_rond[i].
declare -A haut_rond gauche_rond
lire_places_des_ronds() {
  lire_places_des_ronds_de geometrie.cpp 45
}
# The same from the table of a map: its file in src/data, its country count.
lire_places_des_ronds_de() {
  local i haut gauche
  while read -r i haut gauche; do
    haut_rond[$i]=$haut
    gauche_rond[$i]=$gauche
  done < <(sed -n 's|.*, \(-\?[0-9]\+\), \(-\?[0-9]\+\)},  // \([0-9]\+\)$|\3 \1 \2|p' \
    "$(dirname "${BASH_SOURCE[0]}")/../../src/data/$1")
  [ "${#haut_rond[@]}" -eq "$2" ] || echec "places des ronds illisibles"
}

# A window manager over our server, which it reports once it manages it; it
# is stopped with the rest.
demarrer_openbox() {
  openbox --sm-disable >"$travail/openbox.log" 2>&1 &
  pid_wm=$!
  trap 'kill "$pid_wm" 2>/dev/null || true; nettoyer' EXIT
  for _ in $(seq $((delai * 10))); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return
    sleep 0.1
  done
  echec "openbox n'a pas démarré"
}
