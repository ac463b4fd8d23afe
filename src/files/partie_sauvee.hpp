#pragma once
// Saved games (".CAE"): the settings used, stage, player, level, score and
// every country's state.
#include <string>

struct Jeu;

// Returns false, after telling the player, when nothing could be written.
bool sauver_partie(Jeu& jeu, const std::string& chemin);
// Returns false, after telling the player, when the file is refused; the
// current game is then untouched.
bool charger_partie(Jeu& jeu, const std::string& chemin);
