#pragma once
// Stage set-up and the board's display rules for each mode and level.
#include <cstdint>

struct Jeu;

void preparer_etape(Jeu& jeu);
void dessiner_rond(Jeu& jeu, std::int16_t i);
// A country found in the stage: its state, and the circle it wears from then on.
void marquer_trouve(Jeu& jeu, std::int16_t i);
void afficher_un_pays(Jeu& jeu, std::int16_t i);
void afficher_pays(Jeu& jeu);
void cacher_pays(Jeu& jeu);
void montrer_panneau(Jeu& jeu);
void cacher_panneau(Jeu& jeu);
