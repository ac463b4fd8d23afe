#pragma once
// The players' progress file: what each player was asked, per country and
// stage kind, and a short history of their games. Bytes to data and back;
// the layout is described in docs/progres.md.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/pays.hpp"

inline const std::string nom_fichier_progres = "OSTRAL.PRG";
// No honest file comes near this: 20 players take under 100 KB.
constexpr std::size_t TAILLE_MAX_PROGRES = 4 * 1024 * 1024;
// The history keeps the latest games of each player, enough for the chart.
constexpr std::size_t NB_MAX_PARTIES = 60;
// The costliest questions kept from a player's last game.
constexpr std::size_t NB_MAX_COUTEUSES = 5;
constexpr int NB_SORTES = 3;  // stage kinds: 1 countries, 2 capitals, 3 flags

// One country in one stage kind, over all the player's games.
struct Bilan_question {
    std::uint32_t posees = 0;
    std::uint32_t du_premier_coup = 0;
    std::uint32_t erreurs = 0;  // wrong clicks while it was asked
    std::uint32_t lampes = 0;   // uses of the cheat on it
    std::uint32_t dernier_jour = 0;  // day (since 1970-01-01) it was last asked; 0 never
    bool operator==(const Bilan_question&) const = default;
};

// One game (or the part of it played before it was saved).
struct Partie_jouee {
    std::uint32_t jour = 0;
    std::array<std::uint16_t, NB_SORTES + 1> posees{};           // [1..3]
    std::array<std::uint16_t, NB_SORTES + 1> du_premier_coup{};  // [1..3]
    bool operator==(const Partie_jouee&) const = default;
};

struct Question_couteuse {
    std::int16_t sorte = 0;
    std::int16_t pays = 0;
    std::uint32_t erreurs = 0;
    std::uint32_t lampes = 0;
    std::uint32_t points = 0;  // what its wrong clicks cost
    bool operator==(const Question_couteuse&) const = default;
};

struct Progres_joueur {
    std::string nom;  // as last typed, spaces around it removed
    std::array<std::array<Bilan_question, NB_PAYS + 1>, NB_SORTES + 1> bilans{};  // [sorte][pays]
    std::vector<Partie_jouee> parties;                 // oldest first
    std::vector<Question_couteuse> couteuses;          // of the last game, costliest first
    bool operator==(const Progres_joueur&) const = default;
};

struct Releve_progres {
    std::vector<Progres_joueur> joueurs;
    bool operator==(const Releve_progres&) const = default;
};

enum class Lecture_progres { lu, version_inconnue, endommage };

std::string progres_vers_octets(const Releve_progres& releve);
// Fills `releve` only when the whole file is sound.
Lecture_progres progres_depuis_octets(std::string_view octets, Releve_progres& releve);
