#pragma once
// The game's named states. Their numbers are those stored in files and in the
// help file's anchors, so they must never change.
#include <array>
#include <cstddef>
#include <cstdint>

// What the main window is doing; decides what a circle click means.
enum class Mode_jeu : std::int16_t {
    aucun = 0,
    pays = 1,
    capitales = 2,
    drapeaux = 3,
    edition_parametrage = 4,
    affichage_parametrage = 5,
    revision = 6,
};

constexpr std::int16_t valeur(Mode_jeu mode) { return static_cast<std::int16_t>(mode); }

// One of the three stages of a game: a country is asked and a click answers it.
constexpr bool est_etape(Mode_jeu mode)
{
    return mode == Mode_jeu::pays || mode == Mode_jeu::capitales || mode == Mode_jeu::drapeaux;
}

// A stage kind: what a stage asks for. Its number is the one files hold and
// that of the mode playing it; `aucune` fills the unused ranks of a game's
// stage order.
enum class Etape : std::int16_t {
    aucune = 0,
    pays = 1,
    capitales = 2,
    drapeaux = 3,
};

constexpr int NB_ETAPES = 3;
// The stage kinds a stage can play, in their numbers' order.
constexpr std::array<Etape, NB_ETAPES> ETAPES{Etape::pays, Etape::capitales, Etape::drapeaux};

// The stage kinds of a game in play order at ranks 1..3, rank 0 unused; the
// first `aucune` ends the game.
using Ordre_etapes = std::array<Etape, 4>;

// A game of the one stage kind `etape`, as a practice plays.
constexpr Ordre_etapes etape_seule(Etape etape) { return {Etape::aucune, etape, Etape::aucune, Etape::aucune}; }

constexpr std::int16_t valeur(Etape etape) { return static_cast<std::int16_t>(etape); }
// A stage kind's row in the per-stage tables, whose row 0 stays unused.
constexpr std::size_t indice(Etape etape) { return static_cast<std::size_t>(etape); }

constexpr Mode_jeu mode_etape(Etape etape) { return static_cast<Mode_jeu>(etape); }
// The stage kind a mode plays; none outside the stages.
constexpr Etape etape_du_mode(Mode_jeu mode) { return est_etape(mode) ? static_cast<Etape>(mode) : Etape::aucune; }

// What a stage kind asks for, as its texts name it: "pays", "capitales",
// "drapeaux".
constexpr const char* nom_etape(Etape etape)
{
    switch (etape) {
    case Etape::pays: return "pays";
    case Etape::capitales: return "capitales";
    case Etape::drapeaux: return "drapeaux";
    case Etape::aucune: break;
    }
    return "";
}

// Settings shown on the map, for editing or for display.
constexpr bool est_parametrage(Mode_jeu mode)
{
    return mode == Mode_jeu::edition_parametrage || mode == Mode_jeu::affichage_parametrage;
}

// Every country and its circle shown, as in settings modes and revision.
constexpr bool montre_tous_les_pays(Mode_jeu mode)
{
    return est_parametrage(mode) || mode == Mode_jeu::revision;
}

// A game's level; its number is the one saved games hold and the row of its
// best scores. "Apprentissage" plays at the easy level.
enum class Niveau : std::int16_t {
    aucun = 0,
    facile = 1,
    moyen = 2,
    difficile = 3,
};

constexpr std::int16_t valeur(Niveau niveau) { return static_cast<std::int16_t>(niveau); }

// What the file windows are opened for: saving a game or settings, loading
// one, or (settings only) saving unchanged temporary settings with their scores.
enum class Mode_dialogue : std::int16_t {
    aucun = 0,
    sauvegarde = 1,
    chargement = 2,
    sauvegarde_avec_scores = 3,
};

// Help topics, the anchors of the help file.
enum class Sujet_aide : int {
    aucun = 0,
    general = 10,
    nouvelle_partie = 20,
    parametrage = 65,
    scores = 90,
    fiche = 160,
    progres_joueurs = 140,
    outils = 170,
    cartes = 180,
};

constexpr int numero(Sujet_aide sujet) { return static_cast<int>(sujet); }
