#include "engine/ecran/defilement.hpp"

#include <algorithm>

#include "engine/socle/jeu.hpp"
#include "engine/ecran/navigation.hpp"
#include "engine/ecran/zoom_carte.hpp"

int pas_molette_h(const Plateau& p) { return std::max(1, p.carte.Width / 10); }
int pas_molette_v(const Plateau& p) { return std::max(1, p.carte.Height / 10); }

void tourner_molette(Jeu& jeu, Molette& molette, int angle_h, int angle_v)
{
    const Plateau& p = jeu.plateau;
    defiler(jeu, molette.pixels_h(angle_h, pas_molette_h(p)), molette.pixels_v(angle_v, pas_molette_v(p)));
}

int tourner_molette(Jeu& jeu, Molette& molette, const Tour_molette& tour)
{
    if (tour.ctrl) return molette.crans_taille(tour.angle_v != 0 ? tour.angle_v : tour.angle_h);
    const bool de_cote = tour.shift != tour.sur_barre_h;
    const int h = de_cote ? tour.angle_v : tour.angle_h;
    const int v = de_cote ? tour.angle_h : tour.angle_v;
    tourner_molette(jeu, molette, -h, -v);
    return 0;
}

void defiler(Jeu& jeu, int dx, int dy)
{
    const Plateau& p = jeu.plateau;
    if (dx != 0 && p.barre_h.Visible) regler_barre_h(jeu, p.barre_h.Value + dx);
    if (dy != 0 && p.barre_v.Visible) regler_barre_v(jeu, p.barre_v.Value + dy);
}
