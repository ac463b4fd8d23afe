#pragma once
// After a wrong click, the name of what was clicked, for the player to learn
// from the mistake: the country, or its capital in the capitals stage. It
// changes nothing of the rules nor of the score.
#include <cstdint>

struct Jeu;

void nommer_clic_errone(Jeu& jeu, std::int16_t pays);
