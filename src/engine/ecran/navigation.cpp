/*
 * Scrolls the map through its two bars. Setting a bar clamps the value to the bar's range and runs
 * that bar's change handler only when the value really changes. The handler shifts the main
 * picture and each country's three controls by the bar's value, hiding them during the move.
 * montrer_pays picks bar values that bring a country into view and sets them through the same
 * path, so the handlers run as for the player's move.
 */
#include "engine/ecran/navigation.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ecran/affichage.hpp"
#include "engine/socle/jeu.hpp"

namespace {

void regler_barre(Jeu& jeu, Barre& barre, int valeur, void (*changement)(Jeu&))
{
    // Taking max(Min, Max) as the upper bound keeps the range passed to std::clamp from being
    // inverted.
    valeur = std::clamp(valeur, barre.Min, std::max(barre.Min, barre.Max));
    // An unchanged value skips the handler, so nothing is hidden or redrawn.
    if (valeur == barre.Value) return;
    barre.Value = valeur;
    changement(jeu);
}

}  // namespace

std::int32_t arrondi_pair(double x)
{
    const double bas = std::floor(x);
    const double reste = x - bas;
    if (reste > 0.5) return static_cast<std::int32_t>(bas) + 1;
    if (reste < 0.5) return static_cast<std::int32_t>(bas);
    const auto b = static_cast<std::int32_t>(bas);
    // Only an exact half reaches here: 2.5 gives 2, 3.5 gives 4, and -0.5 gives 0.
    return b % 2 == 0 ? b : b + 1;
}

void regler_barre_h(Jeu& jeu, int valeur) { regler_barre(jeu, jeu.plateau.barre_h, valeur, barre_h_Change); }
void regler_barre_v(Jeu& jeu, int valeur) { regler_barre(jeu, jeu.plateau.barre_v, valeur, barre_v_Change); }

namespace {

// One axis of a scroll: the map and every country's controls follow the bar.
void suivre_barre(Jeu& jeu, int Controle::*cote, std::int16_t Donnees_pays::*place_pays,
                  std::int16_t Donnees_pays::*place_rond, int valeur)
{
    Plateau& p = jeu.plateau;
    // Controls are hidden before they move and shown again once all are placed.
    cacher_pays(jeu);
    p.Image_principale.*cote = -valeur;
    // Countries are numbered from 1.
    for (int i = 1; i <= nb_pays(jeu.table_pays); ++i) {
        const Donnees_pays& d = jeu.table_pays[i];
        // A control's place is its place on the map less the scroll, so bar 100 puts a country at
        // map x 300 at 200.
        p.pays[i].*cote = d.*place_pays - valeur;
        p.inv[i].*cote = d.*place_pays - valeur;
        p.rond[i].*cote = d.*place_rond - valeur;
    }
    afficher_pays(jeu);
}

}  // namespace

void barre_h_Change(Jeu& jeu)
{
    suivre_barre(jeu, &Controle::Left, &Donnees_pays::gauche_pays, &Donnees_pays::gauche_rond, jeu.plateau.barre_h.Value);
}

void barre_v_Change(Jeu& jeu)
{
    suivre_barre(jeu, &Controle::Top, &Donnees_pays::haut_pays, &Donnees_pays::haut_rond, jeu.plateau.barre_v.Value);
}

void montrer_pays(Jeu& jeu, std::int16_t i)
{
    const Plateau& p = jeu.plateau;
    const double Hc = p.carte.Height, Wc = p.carte.Width;
    const double Hi = p.Image_principale.Height, Wi = p.Image_principale.Width;
    const double h = p.pays[i].Height, w = p.pays[i].Width;
    const double y = jeu.table_pays[i].haut_pays, x = jeu.table_pays[i].gauche_pays;
    // The picture's place is read afresh at each step: an earlier one may have moved it.
    const auto T = [&] { return static_cast<double>(p.Image_principale.Top); };
    const auto L = [&] { return static_cast<double>(p.Image_principale.Left); };

    // Country above the view: its top goes half a window below the view's top, or the bar goes to
    // 0 when it lies within half a window of the map's top. With Hc 400 and y 1000, the bar
    // becomes 800.
    if (y < -T()) regler_barre_v(jeu, y < Hc / 2 ? 0 : arrondi_pair(y - Hc / 2));
    // Country below the view: near the map's bottom the bar goes to its end; with Hi 1200, Hc 400,
    // y 1000 and h 50, 150 < 200 gives 800.
    if (y + h > Hc - T()) regler_barre_v(jeu, Hi - y - h < Hc / 2 ? arrondi_pair(Hi - Hc) : arrondi_pair(y + h - Hc / 2));
    if (x < -L()) regler_barre_h(jeu, x < Wc / 2 ? 0 : arrondi_pair(x - Wc / 2));
    if (x + w > Wc - L()) regler_barre_h(jeu, Wi - x - w < Wc / 2 ? arrondi_pair(Wi - Wc) : arrondi_pair(x + w - Wc / 2));
}
