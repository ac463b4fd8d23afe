#pragma once
// The score and remaining-count displays, the penalties, the progress score.
#include <cstdint>

struct Jeu;

void afficher_score(Jeu& jeu);
void afficher_restants(Jeu& jeu, std::int16_t n);
// What the next wrong click costs after `nb_erreurs` wrong clicks: 4 to that power.
std::int32_t penalite_erreur(std::int16_t nb_erreurs);
// What the cheat costs when the answer it showed is clicked after `nb_erreurs`
// wrong clicks: (9 - n) times 4^n.
std::int32_t cout_gruge(std::int16_t nb_erreurs);
// Returns the score after the penalty.
std::int32_t penalite_gruge(Jeu& jeu);
void score_progression(Jeu& jeu);
