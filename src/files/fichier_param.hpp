#pragma once
// The settings-and-scores file: stage order, exclusion flags and the best
// scores made under them, in the three layouts the game has known.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <vector>

#include "data/carte.hpp"
#include "data/etats.hpp"
#include "data/scores.hpp"
#include "files/enregistrements.hpp"

// Header, stage count, three stages, one flag per country and thirty scores.
std::size_t taille_max_fichier_param(const Carte& carte);

struct Parametrage {
    Ordre_etapes ordre_etapes{Etape::aucune, Etape::pays, Etape::capitales, Etape::drapeaux};
    std::vector<std::int16_t> exclus;                     // 1..n, as many as the map's countries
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
    // A file of the other map is not interpretable either.
    bool interpretable = true;
    const Carte* autre_carte = nullptr;  // the map a file of the other map belongs to
    Parametrage parametrage;
};

// The map's settings, every flag in play, the designed stage order.
Parametrage parametrage_par_defaut(const Carte& carte);

// The older layouts 1 and 2 exist on the map of 2001 only.
Parametrage_lu interpreter_fichier_param(std::string_view octets, const Carte& carte);
// Layout 3, with the best scores or without; throws Erreur_trop_long when a
// name does not fit its record.
std::string octets_fichier_param(const Parametrage& parametrage, bool avec_scores, const Carte& carte);
