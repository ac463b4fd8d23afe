#include "engine/ecran/nom_clic_errone.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/socle/jeu.hpp"

void nommer_clic_errone(Jeu& jeu, std::int16_t pays)
{
    Nom_clic_errone& nom = jeu.plateau.nom_clic_errone;
    const Donnees_pays& d = jeu.table_pays[pays];
    nom.pays = pays;
    nom.texte = jeu.mode_jeu == Mode_jeu::capitales ? d.capitale : d.nom_officiel;
    ++nom.numero;
}

namespace {

// Room kept between the name and any circle, and what counts as beside.
constexpr int marge = 2;
constexpr int ecart_voisin = 4;

long long recouvrement(const Rectangle& a, const Rectangle& b)
{
    const int l = std::min(a.droite(), b.droite()) - std::max(a.x, b.x);
    const int h = std::min(a.bas(), b.bas()) - std::max(a.y, b.y);
    return l > 0 && h > 0 ? static_cast<long long>(l) * h : 0;
}

// Moved inside the zone; a name larger than the zone keeps to its left or top.
int dans(int debut, int taille, int zone_debut, int zone_taille)
{
    return std::max(zone_debut, std::min(debut, zone_debut + zone_taille - taille));
}

}  // namespace

Place_nom placer_nom_clic_errone(const Rectangle& rond, const std::vector<Rectangle>& ronds, int largeur, int hauteur,
                                 const Rectangle& zone)
{
    const int cx = rond.x + rond.largeur / 2, cy = rond.y + rond.hauteur / 2;
    const int cote = std::max({rond.largeur, rond.hauteur, 1});
    // Each round a little farther: beside, then by half a circle more each time.
    const int ecarts[] = {ecart_voisin, cote / 2 + ecart_voisin, cote, 3 * cote / 2, 2 * cote, 3 * cote, 4 * cote,
                          6 * cote};

    Rectangle meilleur;
    long long moins_couvert = std::numeric_limits<long long>::max();
    for (const int e : ecarts) {
        const int a_droite = rond.droite() + e, a_gauche = rond.x - e - largeur;
        const int dessous = rond.bas() + e, dessus = rond.y - e - hauteur;
        const int milieu_x = cx - largeur / 2, milieu_y = cy - hauteur / 2;
        // Right, left, below, above, then below and above starting or ending
        // at the circle, then the corners.
        const int essais[][2] = {{a_droite, milieu_y}, {a_gauche, milieu_y},
                                 {milieu_x, dessous},  {milieu_x, dessus},
                                 {rond.x, dessous},    {rond.droite() - largeur, dessous},
                                 {rond.x, dessus},     {rond.droite() - largeur, dessus},
                                 {a_droite, dessous},  {a_droite, dessus},
                                 {a_gauche, dessous},  {a_gauche, dessus}};
        for (const auto& [x, y] : essais) {
            const Rectangle nom{dans(x, largeur, zone.x, zone.largeur), dans(y, hauteur, zone.y, zone.hauteur), largeur,
                                hauteur};
            const Rectangle abord{nom.x - marge, nom.y - marge, largeur + 2 * marge, hauteur + 2 * marge};
            long long couvert = recouvrement(abord, rond);
            for (const Rectangle& r : ronds) couvert += recouvrement(abord, r);
            if (couvert < moins_couvert) {
                moins_couvert = couvert;
                meilleur = nom;
            }
            if (couvert == 0) break;
        }
        if (moins_couvert == 0) break;
    }

    Place_nom place{meilleur};
    // Farther than beside the circle: a line from its rim to the name's
    // point nearest its centre.
    const int ecart_x = std::max({0, meilleur.x - rond.droite(), rond.x - meilleur.droite()});
    const int ecart_y = std::max({0, meilleur.y - rond.bas(), rond.y - meilleur.bas()});
    if (std::max(ecart_x, ecart_y) > ecart_voisin + marge) {
        const int px = std::clamp(cx, meilleur.x, meilleur.droite() - 1);
        const int py = std::clamp(cy, meilleur.y, meilleur.bas() - 1);
        const double distance = std::hypot(px - cx, py - cy);
        const double rayon = cote / 2.0;
        place.trait = true;
        place.trait_x1 = cx + static_cast<int>(std::lround((px - cx) * rayon / distance));
        place.trait_y1 = cy + static_cast<int>(std::lround((py - cy) * rayon / distance));
        place.trait_x2 = px;
        place.trait_y2 = py;
    }
    return place;
}
