#pragma once
// The players' progress file: what each player was asked, per country and
// stage kind, and a short history of their games. Bytes to data and back;
// the layout is described in docs/progres.md.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/carte.hpp"
#include "data/etats.hpp"

// No honest file comes near this: 20 players take under 100 KB.
constexpr std::size_t TAILLE_MAX_PROGRES = 4 * 1024 * 1024;
// A classroom or a family, many times over; it bounds what a file can make
// the game hold in memory.
constexpr std::size_t NB_MAX_JOUEURS = 1000;
// Far beyond a lifetime of games; counts stop there rather than wrap.
constexpr std::uint32_t COMPTE_MAX = 10'000'000;
// The history keeps the latest games of each player, enough for the chart.
constexpr std::size_t NB_MAX_PARTIES = 50;
// The costliest questions kept from a player's last game.
constexpr std::size_t NB_MAX_COUTEUSES = 5;
// Questions missed in saved games not yet resumed, the oldest dropping out.
constexpr std::size_t nb_max_en_suspens(int nb_pays) { return 3 * static_cast<std::size_t>(nb_pays); }
// 20 characters of up to 4 bytes.
constexpr std::size_t LONGUEUR_MAX_NOM = 80;
constexpr std::uint32_t SCORE_MAX = 999999;

// One country in one stage kind, over all the player's games.
struct Bilan_question {
    std::uint32_t posees = 0;
    std::uint32_t du_premier_coup = 0;
    std::uint32_t erreurs = 0;  // wrong clicks while it was asked
    std::uint32_t lampes = 0;   // uses of the cheat on it
    std::uint32_t dernier_jour = 0;  // local day (since 1970-01-01) it was last asked; 0 never
    bool operator==(const Bilan_question&) const = default;
};

// One game (or the part of it played before it was saved).
struct Partie_jouee {
    std::uint32_t jour = 0;
    std::array<std::uint16_t, NB_ETAPES + 1> posees{};  // [indice(etape)]
    std::array<std::uint16_t, NB_ETAPES + 1> du_premier_coup{};  // [indice(etape)]
    bool operator==(const Partie_jouee&) const = default;
};

struct Question_couteuse {
    Etape etape = Etape::aucune;
    std::int16_t pays = 0;
    std::uint32_t erreurs = 0;
    std::uint32_t lampes = 0;
    std::uint32_t points = 0;  // what its wrong clicks cost
    bool operator==(const Question_couteuse&) const = default;
};

// A question answered wrongly and still to find when the player's game was
// saved, in that stage kind at that score: the resumed game takes it as
// missed already.
struct Question_en_suspens {
    Etape etape = Etape::aucune;
    std::int16_t pays = 0;
    std::uint32_t score = 0;
    bool operator==(const Question_en_suspens&) const = default;
};

struct Progres_joueur {
    std::string nom;  // as last typed, cleaned by nom_de_joueur
    // [indice(etape)][pays]: the countries of the map, the rest of the table unused.
    std::array<std::array<Bilan_question, NB_PAYS_MAX + 1>, NB_ETAPES + 1> bilans{};
    std::vector<Partie_jouee> parties;                 // oldest first
    std::vector<Question_couteuse> couteuses;          // of the last game, costliest first
    std::vector<Question_en_suspens> en_suspens;       // oldest first
    bool operator==(const Progres_joueur&) const = default;
};

struct Releve_progres {
    std::vector<Progres_joueur> joueurs;
    bool operator==(const Releve_progres&) const = default;
};

enum class Lecture_progres { lu, version_inconnue, endommage };

std::string progres_vers_octets(const Releve_progres& releve);
// Fills `releve` only when the whole file is sound, every country one of the
// `nb_pays` of its map.
Lecture_progres progres_depuis_octets(std::string_view octets, Releve_progres& releve, int nb_pays);

// The name a player is recorded under, whatever was typed or read from a
// saved game: control characters become spaces, the spaces around go, and it
// is cut to LONGUEUR_MAX_NOM bytes between two characters. Empty when nothing
// is left. The file holds no other names.
std::string nom_de_joueur(std::string_view saisi);
// Names match whatever their case and the spaces around them: each capital
// of Windows-1252 stands for its small letter.
std::string cle_joueur(std::string_view nom);
