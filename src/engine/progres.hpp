#pragma once
// What each player gets wrong, kept across games in the progress file. Only
// real games count: revision and settings mode never reach these routines'
// counters. A question counts once per stage, when it is found or when the
// game ends with it answered wrongly; a question left unanswered by a save
// counts in the resumed game.
#include <cstdint>
#include <string>

struct Jeu;
struct Progres_joueur;

// Reads the file at start-up; a damaged or unknown one is reported once.
void charger_progres(Jeu& jeu);
// A new or resumed game of `nom_joueur` begins.
void progres_debut_partie(Jeu& jeu);
// A wrong click on the question being asked.
void progres_erreur(Jeu& jeu);
// The cheat used on the question being asked.
void progres_lampe(Jeu& jeu);
// Country `pays` found in the stage being played.
void progres_trouve(Jeu& jeu, std::int16_t pays);
// The stage is over; the record is written.
void progres_fin_etape(Jeu& jeu);
// The game is over (won, lost, abandoned, or the program closed) or `sauvee`
// for later; its line joins the history and the record is written.
void progres_fin_partie(Jeu& jeu, bool sauvee = false);

// Names match whatever their case and the spaces around them.
std::string cle_joueur(const std::string& nom);
// The player of that name in the record, or nullptr.
const Progres_joueur* trouver_joueur(const Jeu& jeu, const std::string& nom);
// Today, as days since 1970-01-01, from the port's clock.
std::uint32_t jour_courant(Jeu& jeu);
