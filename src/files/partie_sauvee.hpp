#pragma once
// Saved games (".CAE"): the settings used, stage, player, level, score and
// every country's state.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <vector>

#include "data/carte.hpp"
#include "data/etats.hpp"
#include "data/scores.hpp"
#include "files/enregistrements.hpp"

// Header, settings name, three stages, score count, thirty scores, the game
// and the map's countries.
std::size_t taille_max_partie(const Carte& carte);

// What the temporary settings carry inside a saved game.
struct Parametrage_embarque {
    Ordre_etapes ordre_etapes{};
    Table_scores meilleurs_scores{};
    Compte_scores nb_scores{};
};

struct Partie_sauvee {
    std::string fichier_param;
    std::optional<Parametrage_embarque> parametrage;  // under the temporary settings only
    Etape etape = Etape::aucune;  // the stage being played
    std::string nom_joueur;
    Niveau niveau = Niveau::aucun;
    std::int32_t score = 0;
    std::vector<std::int16_t> etats;  // 1..n, as many as the map's countries
};

enum class Refus_partie {
    version,      // another header: a file of another version
    endommagee,   // a record that cannot be read, or values the game never writes
    parametrage,  // it names a settings file the game could not have written
    autre_carte,  // a game of the other map
};

// A saved game is read whole: either all of it or a refusal.
struct Partie_lue {
    std::optional<Refus_partie> refus;
    const Carte* autre_carte = nullptr;  // the map a game of the other map belongs to
    Partie_sauvee partie;
};

// The game of `carte`, whose header the file must bear.
Partie_lue interpreter_partie_sauvee(std::string_view octets, const Carte& carte);
// Throws Erreur_trop_long when a text does not fit its record.
std::string octets_partie_sauvee(const Partie_sauvee& partie, const Carte& carte);
