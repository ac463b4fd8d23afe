#pragma once
// The practice in force, which the game state keeps with the settings it
// replaced, and whether the settings in force are still the practice's.
#include <cstdint>
#include <string>
#include <vector>

#include "data/etats.hpp"
#include "data/scores.hpp"

struct Jeu;

// The practice in force: what it plays, for whom, and the settings it
// replaced, given back whole by `revenir_au_parametrage_habituel`.
struct Entrainement {
    std::vector<std::int16_t> pays;
    Etape etape = Etape::pays;
    std::string joueur;

    std::string fichier_param;
    Ordre_etapes ordre_etapes{};
    std::vector<std::int16_t> exclus;  // 1..n
    Table_scores meilleurs_scores{};
    Compte_scores nb_scores{};
};

bool entrainement_choisit(const Entrainement& e, int pays);
// True while the settings in force are still those the practice made.
bool entrainement_en_vigueur(const Jeu& jeu);
