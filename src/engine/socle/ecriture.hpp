#pragma once
// Writing a game file on the player's behalf: the bytes are built, the file
// replaced, and the player told when either fails; the game goes on.
#include <cstddef>
#include <functional>
#include <string>

#include "files/verrou_dossier.hpp"

struct Jeu;
class Port;

// `octets` builds the file and may throw Erreur_trop_long. Returns false,
// after telling the player, when nothing was written.
bool ecrire_fichier(Jeu& jeu, const std::string& chemin, const std::function<std::string()>& octets);
// The same for a file that another game in the folder may update too: the
// new bytes are made from what the file holds at that moment, under the
// folder's lock (mettre_a_jour_fichier).
bool mettre_a_jour(Port& port, const std::string& chemin, std::size_t limite, const Modification& modifier);
