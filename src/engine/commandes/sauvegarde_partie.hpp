#pragma once
// Putting a game away in a ".CAE" file and taking it up again.
#include <string>

struct Jeu;

// Returns false, after telling the player, when nothing could be written.
bool sauver_partie(Jeu& jeu, const std::string& chemin);
// Returns false, after telling the player, when the file is refused; the
// current game is then untouched. Otherwise the board shows the game as it
// was saved.
bool charger_partie(Jeu& jeu, const std::string& chemin);
