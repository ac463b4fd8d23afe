#pragma once
// Scrolling the map: the bars move the picture and every country's controls.
#include <cstdint>

struct Jeu;

// Assigning a bar's value runs its change handling at once when it changes,
// exactly as the player's own move would. Values are kept within the range.
void regler_barre_h(Jeu& jeu, int valeur);
void regler_barre_v(Jeu& jeu, int valeur);

void barre_h_Change(Jeu& jeu);
void barre_v_Change(Jeu& jeu);

// Scrolls so that country i comes into view.
void montrer_pays(Jeu& jeu, std::int16_t i);

// A real rounded to the nearest integer, a half going to the even neighbour.
std::int32_t arrondi_pair(double x);
