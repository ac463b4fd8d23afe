#pragma once
// The settings-and-scores file: stage order, exclusion flags and the best
// scores made under them, in the three layouts the game has known.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/pays.hpp"
#include "data/scores.hpp"
#include "files/enregistrements.hpp"

// Header, stage count, three stages, 45 flags and thirty scores.
constexpr std::size_t TAILLE_MAX_FICHIER_PARAM = (5 + NB_PAYS + NB_NIVEAUX * NB_RANGS) * TAILLE_ENREGISTREMENT;

struct Parametrage {
    std::array<std::int16_t, 4> ordre_etapes{0, 1, 2, 3};  // 1..3
    std::array<std::int16_t, NB_PAYS + 1> exclus{};       // 1..45
    Table_scores meilleurs_scores{};
    Compte_scores nb_scores{};
    bool operator==(const Parametrage&) const = default;
};

struct Parametrage_lu {
    // 1: score records only; 2: a header and the flags but no stage order;
    // 3: the layout written today.
    int disposition = 3;
    // False when the file stops making sense: the settings are then the
    // defaults, and the scores read before the damage stay.
    bool interpretable = true;
    Parametrage parametrage;
};

Parametrage_lu interpreter_fichier_param(std::string_view octets);
// Layout 3, with the best scores or without; throws Erreur_trop_long when a
// name does not fit its record.
std::string octets_fichier_param(const Parametrage& parametrage, bool avec_scores);
