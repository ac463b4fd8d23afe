#pragma once
// The best-scores tables: ten entries for each of the three levels.
#include <array>
#include <cstdint>
#include <string>

constexpr int NB_NIVEAUX = 3;
constexpr int NB_RANGS = 10;

struct Entree_score {
    std::string nom;
    std::int32_t score = 0;
    bool operator==(const Entree_score&) const = default;
};

using Table_scores = std::array<std::array<Entree_score, NB_RANGS + 1>, NB_NIVEAUX + 1>;  // [1..3][1..10]
using Compte_scores = std::array<std::int16_t, NB_NIVEAUX + 1>;                          // 1..3
