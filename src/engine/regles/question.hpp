#pragma once
// Drawing the next country to ask and showing it in the question panel.
#include <cstdint>

struct Jeu;

void tirer_question(Jeu& jeu);
void montrer_drapeau(Jeu& jeu, std::int16_t i);
