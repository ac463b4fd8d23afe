#pragma once
// How well a player knows each country, and the practice settings made of
// the countries they know least.
#include <cstdint>
#include <vector>

#include "files/fichier_progres.hpp"

struct Jeu;

// The five steps of the progress map, weakest known first after "never asked".
enum class Connaissance : std::uint8_t { jamais_posee, faible, en_progres, connue, maitrisee };

Connaissance connaissance(const Bilan_question& bilan);

// Every country of a stage kind, the least known first: by first-click
// success smoothed over the times asked (a country never asked sits at one
// half, between the missed and the found), then by wrong clicks, lamp uses,
// the longest since last asked, and the table's order.
std::vector<std::int16_t> pays_du_plus_faible(const Progres_joueur& joueur, std::int16_t sorte);

constexpr int NB_ENTRAINEMENT_DEFAUT = 10;
constexpr int NB_ENTRAINEMENT_MIN = 5;
constexpr int NB_ENTRAINEMENT_MAX = NB_PAYS;

// Settings of exactly `pays`, with the stage kind `sorte` alone, made current
// as the settings mode does when OK is pressed without saving them under a
// name: the temporary settings file and its own best scores. The named
// settings files and the start-up pointer are not touched. The game in
// progress is given up first (after the player agrees); then the player is
// told, and offered a new game. Returns false when the player kept their game.
bool entrainer(Jeu& jeu, const std::vector<std::int16_t>& pays, std::int16_t sorte);
