#pragma once
// The best-scores window of one level and its model.
#include <cstdint>

struct Jeu;

void afficher_meilleurs_scores(Jeu& jeu, std::int16_t niveau_demande);
