#pragma once
// The players' progress, counted as the game goes: each wrong click, cheat and
// country found lands in fixed arrays, and the record reaches its file only at
// the end of a stage, of a game, on a save and on quitting.
#include <array>
#include <cstdint>
#include <string>

#include "data/pays.hpp"
#include "files/fichier_progres.hpp"

struct Suivi_progres {
    Releve_progres releve;
    // A damaged file, or one of another version, stays on disk untouched and
    // the game goes on without the record.
    bool refuse = false;
    bool modifie = false;         // counts not written yet
    bool echec_signale = false;   // a failed write is told once a run

    // The game being followed: -1 for none (revision, settings, no game).
    int joueur = -1;
    std::uint32_t jour = 0;
    std::int16_t sorte = 0;  // the stage kind the arrays below belong to
    // Per country in that stage: 0 not yet answered, 1 answered wrongly, 2 found.
    std::array<std::uint8_t, NB_PAYS + 1> etat{};
    std::array<bool, NB_PAYS + 1> manque{};  // a wrong click or the cheat on it
    Partie_jouee partie;
    std::array<std::array<Question_couteuse, NB_PAYS + 1>, NB_SORTES + 1> couts{};
};
