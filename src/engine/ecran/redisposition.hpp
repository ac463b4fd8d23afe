#pragma once
// Laying the main window out again when the window changes size or the map
// its zoom, in the middle of anything.
#include "engine/ecran/disposition.hpp"

struct Jeu;

// The rules of the layout applied for a new size; the question, the score
// and the counters stay as they are, the question keeps its place under its
// heading, and the map point shown at (fx, fy) of the map window (0 left or
// top, 1 right or bottom) stays there as far as the bars allow. Bars move
// through their values, so the scroll handling runs as for the player's move.
void redisposer_ecran(Jeu& jeu, Taille_zone disposee, double fx = 0, double fy = 0);
