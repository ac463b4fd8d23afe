#pragma once
// The map's zoom: the sizes the player may choose, the zoom that fits the
// window, and the size the main window is laid out for at a zoom. At zoom z
// the window is laid out by the usual rules for its inner size divided by z,
// and the whole game area is drawn z times larger.
#include <array>

struct Jeu;

struct Taille_zone {
    int largeur = 0;
    int hauteur = 0;
    bool operator==(const Taille_zone&) const = default;
};

// The fixed sizes of "Taille de la carte", in percent, and the choice
// "Ajuster à la fenêtre".
inline constexpr std::array<int, 5> tailles_carte{75, 100, 125, 150, 200};
inline constexpr int taille_ajustee = 0;
inline constexpr int taille_par_defaut = 100;
bool taille_connue(int choix);

// Below this size laid out, the counters would fall out of the window: a
// smaller window draws smaller instead.
inline constexpr Taille_zone disposition_minimale{640, 500};

// The largest zoom at which the whole map and the question panel fit in a
// window's inner size without scroll bars.
double zoom_ajuste(Taille_zone zone);

// The next fixed size above (sens > 0) or below (sens < 0) a zoom; at the
// ends, the end.
int taille_voisine(double zoom, int sens);

struct Echelle_disposee {
    double zoom = 1.0;
    Taille_zone disposee;  // the size the rules lay out
    bool operator==(const Echelle_disposee&) const = default;
};

// What a window of inner size `zone` shows for a choice. A maximised window
// is laid out for the whole screen, as the rules say, whenever all of that
// layout fits in it; otherwise, and for any other window, for its own size.
Echelle_disposee echelle_disposee(const Jeu& jeu, int choix, Taille_zone zone, bool maximisee);
