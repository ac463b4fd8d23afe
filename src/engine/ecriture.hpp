#pragma once
// Writing a game file on the player's behalf: the bytes are built, the file
// replaced, and the player told when either fails; the game goes on.
#include <functional>
#include <string>

struct Jeu;

// `octets` builds the file and may throw Erreur_trop_long. Returns false,
// after telling the player, when nothing was written.
bool ecrire_fichier(Jeu& jeu, const std::string& chemin, const std::function<std::string()>& octets);
