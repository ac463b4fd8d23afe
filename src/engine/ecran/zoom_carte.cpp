#include "engine/ecran/zoom_carte.hpp"

#include <algorithm>
#include <cmath>

#include "engine/socle/plateau.hpp"

namespace {

// Sizes are whole pixels; a tiny margin keeps w / (w / n) from rounding to n - 1.
int divisee(int taille, double zoom) { return static_cast<int>(std::floor(taille / zoom + 1e-9)); }
int multipliee(int taille, double zoom) { return static_cast<int>(std::ceil(taille * zoom - 1e-9)); }

// The bottom-right corner of what the rules lay out for a size, at the normal
// width: the map window with its bars, and the right-hand panel.
Taille_zone etendue(const Plateau& plateau, Taille_zone disposee)
{
    Plateau p = plateau;
    const Disposition d{disposee, false};
    dimensionner_carte(p, d);
    disposer_panneau_droite(p, d);
    int droite = p.Boite_score.Left + p.Boite_score.Width;
    int bas = p.Boite_score.Top + p.Boite_score.Height;
    droite = std::max(droite, p.carte.Left + p.carte.Width + (p.barre_v.Visible ? p.barre_v.Width : 0));
    bas = std::max(bas, p.carte.Top + p.carte.Height + (p.barre_h.Visible ? p.barre_h.Height : 0));
    return {droite, bas};
}

Echelle_disposee essai(int choix, Taille_zone reference)
{
    double zoom = choix == taille_ajustee ? zoom_ajuste(reference) : choix / 100.0;
    zoom = std::min({zoom, static_cast<double>(reference.largeur) / disposition_minimale.largeur,
                     static_cast<double>(reference.hauteur) / disposition_minimale.hauteur});
    zoom = std::max(zoom, 0.1);  // an empty window still gets a size
    return {zoom, {divisee(reference.largeur, zoom), divisee(reference.hauteur, zoom)}};
}

}  // namespace

bool taille_connue(int choix)
{
    return choix == taille_ajustee || std::find(tailles_carte.begin(), tailles_carte.end(), choix) != tailles_carte.end();
}

double zoom_ajuste(Taille_zone zone)
{
    // The map shows whole when the map window, the screen width less the panel
    // and margins (372), is wider than the map, and 80 % of the height is taller.
    constexpr int largeur_sans_barre = 798 + 372 + 1;
    int hauteur_sans_barre = static_cast<int>(std::ceil(697 / 0.8));
    while (std::floor(hauteur_sans_barre * 0.8) <= 696) ++hauteur_sans_barre;
    return std::min(static_cast<double>(zone.largeur) / largeur_sans_barre,
                    static_cast<double>(zone.hauteur) / hauteur_sans_barre);
}

int taille_voisine(int choix, double zoom_dessine, int crans)
{
    if (crans == 0) return choix;
    int pourcent = choix == taille_ajustee ? static_cast<int>(std::lround(zoom_dessine * 100)) : choix;
    for (; crans > 0; --crans) {
        const auto t = std::upper_bound(tailles_carte.begin(), tailles_carte.end(), pourcent);
        pourcent = t == tailles_carte.end() ? tailles_carte.back() : *t;
    }
    for (; crans < 0; ++crans) {
        const auto t = std::lower_bound(tailles_carte.begin(), tailles_carte.end(), pourcent);
        pourcent = t == tailles_carte.begin() ? tailles_carte.front() : *(t - 1);
    }
    return pourcent;
}

std::string libelle_taille(int taille, int choix, double zoom_dessine)
{
    const std::string texte = std::to_string(taille) + " %";
    const long dessine = std::lround(zoom_dessine * 100);
    if (taille != choix || dessine == taille) return texte;
    return texte + " (" + std::to_string(dessine) + " % dans cette fenêtre)";
}

int Molette::crans_taille(int angle)
{
    reste_taille_ += angle;
    const int crans = reste_taille_ / 120;
    reste_taille_ -= crans * 120;
    return crans;
}

int Molette::pixels(long long& reste, int angle, int pas)
{
    reste += static_cast<long long>(angle) * pas;
    // To the nearest pixel, halves away from zero; the rest may be negative.
    const long long entiers = (reste >= 0 ? reste + 60 : reste - 60) / 120;
    reste -= entiers * 120;
    return static_cast<int>(entiers);
}

Echelle_disposee echelle_disposee(const Plateau& plateau, Taille_zone ecran, int choix, Taille_zone zone,
                                  bool maximisee)
{
    if (maximisee) {
        const Echelle_disposee plein = essai(choix, ecran);
        const Taille_zone bord = etendue(plateau, plein.disposee);
        if (multipliee(bord.largeur, plein.zoom) <= zone.largeur && multipliee(bord.hauteur, plein.zoom) <= zone.hauteur)
            return plein;
    }
    return essai(choix, zone);
}
