#include "engine/navigation.hpp"

#include <algorithm>
#include <cmath>

#include "engine/affichage.hpp"
#include "engine/jeu.hpp"

namespace {

void regler_barre(Jeu& jeu, Barre& barre, int valeur, void (*changement)(Jeu&))
{
    valeur = std::clamp(valeur, barre.Min, std::max(barre.Min, barre.Max));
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
    return b % 2 == 0 ? b : b + 1;
}

void regler_barre_h(Jeu& jeu, int valeur) { regler_barre(jeu, jeu.plateau.barre_h, valeur, barre_h_Change); }
void regler_barre_v(Jeu& jeu, int valeur) { regler_barre(jeu, jeu.plateau.barre_v, valeur, barre_v_Change); }

void barre_h_Change(Jeu& jeu)
{
    Plateau& p = jeu.plateau;
    cacher_pays(jeu);
    const int v = p.barre_h.Value;
    p.Image_principale.Left = -v;
    for (int i = 1; i <= NB_PAYS; ++i) {
        p.pays[i].Left = jeu.table_pays[i].gauche_pays - v;
        p.inv[i].Left = jeu.table_pays[i].gauche_pays - v;
        p.rond[i].Left = jeu.table_pays[i].gauche_rond - v;
    }
    afficher_pays(jeu);
}

void barre_v_Change(Jeu& jeu)
{
    Plateau& p = jeu.plateau;
    cacher_pays(jeu);
    const int v = p.barre_v.Value;
    p.Image_principale.Top = -v;
    for (int i = 1; i <= NB_PAYS; ++i) {
        p.pays[i].Top = jeu.table_pays[i].haut_pays - v;
        p.inv[i].Top = jeu.table_pays[i].haut_pays - v;
        p.rond[i].Top = jeu.table_pays[i].haut_rond - v;
    }
    afficher_pays(jeu);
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

    if (y < -T()) regler_barre_v(jeu, y < Hc / 2 ? 0 : arrondi_pair(y - Hc / 2));
    if (y + h > Hc - T()) regler_barre_v(jeu, Hi - y - h < Hc / 2 ? arrondi_pair(Hi - Hc) : arrondi_pair(y + h - Hc / 2));
    if (x < -L()) regler_barre_h(jeu, x < Wc / 2 ? 0 : arrondi_pair(x - Wc / 2));
    if (x + w > Wc - L()) regler_barre_h(jeu, Wi - x - w < Wc / 2 ? arrondi_pair(Wi - Wc) : arrondi_pair(x + w - Wc / 2));
}
