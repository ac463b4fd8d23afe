#pragma once
// The score and remaining-count displays, the cheat penalty, the progress score.
#include <cstdint>

struct Jeu;

void afficher_score(Jeu& jeu);
void afficher_restants(Jeu& jeu, std::int16_t n);
// Returns the score after the penalty.
std::int32_t penalite_gruge(Jeu& jeu);
void score_progression(Jeu& jeu);
