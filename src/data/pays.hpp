#pragma once
// The 45 countries of the game, indexed 1..45 everywhere (controls, files).
#include <array>
#include <cstdint>
#include <string>

constexpr int NB_PAYS = 45;

struct Donnees_pays {
    std::int16_t haut_pays = 0;
    std::int16_t gauche_pays = 0;
    std::int16_t etat = 0;  // 0 still to find, -1 found or not in play
    std::int16_t haut_rond = 0;
    std::int16_t gauche_rond = 0;
    std::string nom_officiel;
    std::string capitale;
    std::int16_t exclu = 0;  // -1 excluded by the settings, 0 in play
};

// Entry 0 exists and is never used, so that indexes match the controls.
using Table_pays = std::array<Donnees_pays, NB_PAYS + 1>;

void charger_noms_pays(Table_pays& table_pays);
