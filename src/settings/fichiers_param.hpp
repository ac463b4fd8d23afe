#pragma once
// Which settings file is current: saving the settings under a name, into the
// temporary file, and loading another file. Every settings file carries the
// best scores made under it.
#include <string>

struct Jeu;

// Makes the new named file `chemin` current, with the countries chosen on the
// map, and writes it (with the best scores in memory, or starting an empty
// table). Returns false, after telling the player, when it could not be
// written: the settings in force and their best scores are then unchanged.
bool enregistrer_param_sous(Jeu& jeu, const std::string& chemin, bool avec_scores);
// Makes "~tmp.~ce" current and writes it; `modifie` when the settings differ
// from those in force when the panel was filled, which then start an empty
// table; otherwise the best scores in memory are carried over.
void enregistrer_param_temporaire(Jeu& jeu, bool modifie);
// Makes the existing file `chemin` current and reads it.
void charger_param(Jeu& jeu, const std::string& chemin);
