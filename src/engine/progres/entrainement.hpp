#pragma once
// How well a player knows each country, the practice settings made of the
// countries they know least, and the way back to the usual settings.
#include <cstdint>
#include <string>
#include <vector>

#include "data/pays.hpp"
#include "files/fichier_progres.hpp"

struct Jeu;

// The five steps of the progress map, weakest known first after "never asked".
enum class Connaissance : std::uint8_t { jamais_posee, faible, en_progres, connue, maitrisee };

// Mastered, the last step: asked at least 3 times and found at the first
// click at least 9 times out of 10. Practice leaves mastered countries out.
Connaissance connaissance(const Bilan_question& bilan);

// Every country of a stage kind, the least known first: by first-click
// success smoothed over the times asked (a country never asked sits at one
// half, between the missed and the found), then by wrong clicks, lamp uses,
// the longest since last asked, and the table's order.
std::vector<std::int16_t> pays_du_plus_faible(const Progres_joueur& joueur, Etape etape, int nb_pays);
// The same order, without the countries already mastered.
std::vector<std::int16_t> pays_a_maitriser(const Progres_joueur& joueur, Etape etape, int nb_pays);

constexpr int NB_ENTRAINEMENT_DEFAUT = 10;
constexpr int NB_ENTRAINEMENT_MIN = 5;

// Settings of exactly `pays` (the weakest of `joueur` not yet mastered, at
// most `demandes`), with the stage kind `etape` alone, made current as the
// settings mode does when OK is pressed without saving them under a name: the
// temporary settings file and its own best scores. The named settings files
// and the start-up pointer are not touched. The game in progress is given up
// first (after the player agrees); then the player is told, and offered a new
// game under `joueur`'s name. Returns false when nothing changed.
bool entrainer(Jeu& jeu, const std::string& joueur, const std::vector<std::int16_t>& pays, Etape etape, int demandes);

// "Paramétrer > Revenir au paramétrage habituel": the settings, their file
// and their best scores as they were before the practice, after the player
// agrees to give up the game in progress. Named files stay as they are; the
// temporary file, when it held the usual settings, holds them again.
void revenir_au_parametrage_habituel(Jeu& jeu);
