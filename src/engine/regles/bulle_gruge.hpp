#pragma once
// The cheat button's tooltip: what the lamp does, and its price now.
#include <cstdint>
#include <string>

std::string bulle_gruge(std::int16_t nb_erreurs);
