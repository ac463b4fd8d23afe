#pragma once
// What a click on a circle means, right and wrong answers, stages, the cheat.
#include <cstdint>

struct Jeu;

void clic_rond(Jeu& jeu, std::int16_t i);
void bonne_reponse(Jeu& jeu);
void mauvaise_reponse(Jeu& jeu);
void etape_suivante(Jeu& jeu);
void gruger(Jeu& jeu);
