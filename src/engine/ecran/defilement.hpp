#pragma once
// Moving the map by the wheel and by dragging it: both move the scroll bars'
// values, so everything a change of the bars does still happens, once per change.
struct Jeu;
struct Plateau;
class Molette;

// A notch of the wheel moves about a tenth of what the map window shows.
int pas_molette_h(const Plateau& p);
int pas_molette_v(const Plateau& p);

// A turn of the wheel in eighths of a degree (120 a notch), positive towards
// the right or the bottom of the map; parts of a notch add up in `molette`.
void tourner_molette(Jeu& jeu, Molette& molette, int angle_h, int angle_v);

// A turn of the wheel over the map window or one of its bars, as the desktop
// reports it: positive away from the player or to the left.
struct Tour_molette {
    int angle_h = 0;
    int angle_v = 0;
    bool ctrl = false;
    bool shift = false;
    bool sur_barre_h = false;
};

// With Ctrl the wheel steps the map's size: returns the steps, one per whole
// notch, to count from the size chosen. Otherwise it scrolls the map and
// returns 0; Shift turns it sideways, and so does the horizontal bar (Shift
// over that bar turns it back).
int tourner_molette(Jeu& jeu, Molette& molette, const Tour_molette& tour);

// Moves the map by map pixels, positive towards the right or the bottom; a
// hidden bar stays at 0.
void defiler(Jeu& jeu, int dx, int dy);
