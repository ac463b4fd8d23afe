#pragma once
// The map's zoom: the sizes the player may choose, the zoom that fits the
// window, and the size the main window is laid out for at a zoom. At zoom z
// the window is laid out by the usual rules for its inner size divided by z,
// and the whole game area is drawn z times larger.
#include <array>
#include <string>

#include "engine/ecran/disposition.hpp"

// The fixed sizes of "Taille de la carte", in percent, and the choice
// "Ajuster à la fenêtre".
inline constexpr std::array<int, 5> tailles_carte{75, 100, 125, 150, 200};
inline constexpr int taille_ajustee = 0;
inline constexpr int taille_par_defaut = 100;
bool taille_connue(int choix);

// Below this size laid out, the counters would fall out of the window: a
// smaller window draws smaller instead.
inline constexpr Taille_zone disposition_minimale{640, 500};
// Nor may a window's inner size be smaller than this: the game area would be
// drawn at less than half its size.
inline constexpr Taille_zone zone_minimale{disposition_minimale.largeur / 2, disposition_minimale.hauteur / 2};

// The largest zoom at which the whole map and the question panel fit in a
// window's inner size without scroll bars.
double zoom_ajuste(Taille_zone zone);

// The size chosen after `crans` steps up (positive) or down of "Agrandir la
// carte", Ctrl++, Ctrl+- or Ctrl+wheel: the fixed sizes counted from the
// size chosen, never from the smaller zoom a small window draws; fitted to
// the window, from the zoom drawn. At the ends, the end.
int taille_voisine(int choix, double zoom_dessine, int crans);

// The text of a size in "Taille de la carte": the size drawn beside the size
// chosen when the window cannot show it, as "200 % (156 % dans cette fenêtre)".
std::string libelle_taille(int taille, int choix, double zoom_dessine);

// A wheel's turns, in eighths of a degree as wheels report them (120 a
// notch). Touchpads and fine wheels report a notch in parts, which add up:
// what does not yet make a whole step is kept for the next turn.
class Molette {
public:
    // Sizes of the map to step with Ctrl: one per whole notch.
    int crans_taille(int angle);
    // Map pixels to scroll across and down at `pas` pixels a notch, to the
    // nearest pixel.
    int pixels_h(int angle, int pas) { return pixels(reste_h_, angle, pas); }
    int pixels_v(int angle, int pas) { return pixels(reste_v_, angle, pas); }

private:
    static int pixels(long long& reste, int angle, int pas);
    int reste_taille_ = 0;  // eighths of a degree
    long long reste_h_ = 0;  // pixels, in 120ths
    long long reste_v_ = 0;
};

struct Echelle_disposee {
    double zoom = 1.0;
    Taille_zone disposee;  // the size the rules lay out
    bool operator==(const Echelle_disposee&) const = default;
};

// What a window of inner size `zone` shows of `plateau` for a choice. A
// maximised window is laid out for the whole screen, as the rules say,
// whenever all of that layout fits in it; otherwise, and for any other
// window, for its own size.
Echelle_disposee echelle_disposee(const Plateau& plateau, Taille_zone ecran, int choix, Taille_zone zone,
                                  bool maximisee);
