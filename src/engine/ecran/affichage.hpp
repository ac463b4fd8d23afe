#pragma once
// Stage set-up and the board's display rules for each mode and level.
#include <cstdint>

struct Jeu;
struct Plateau;

void preparer_etape(Jeu& jeu);
void dessiner_rond(Jeu& jeu, std::int16_t i);
// A country found in the stage: its state, and the circle it wears from then on.
void marquer_trouve(Jeu& jeu, std::int16_t i);
void afficher_un_pays(Jeu& jeu, std::int16_t i);
void afficher_pays(Jeu& jeu);
void cacher_pays(Jeu& jeu);
void montrer_panneau(Jeu& jeu);
void cacher_panneau(Jeu& jeu);
// The settings panel hidden, and the menus it turned off turned on again.
void cacher_panneau_param(Jeu& jeu);
// The menus that the settings mode turns off while the panel is edited.
void activer_menus(Plateau& p, bool actifs);
