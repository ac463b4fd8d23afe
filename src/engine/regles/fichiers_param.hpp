#pragma once
// Which settings file is current: reading and writing it, saving the settings
// under a name or into the temporary file, loading another file, and the
// pointer file naming the one to start with. Every settings file carries the
// best scores made under it.
#include <string>

#include "data/scores.hpp"

struct Jeu;

// Reads `fichier_param` into the stage order, the exclusions and the best
// scores: the defaults when it is absent, a message then the defaults when it
// cannot be interpreted, and an older layout rewritten in today's.
void lire_fichier_param(Jeu& jeu);
// Returns false, after telling the player, when the file could not be written.
bool ecrire_fichier_param(Jeu& jeu, bool avec_scores);
void vider_meilleurs_scores(Jeu& jeu);

// Another game started in the same folder may enter best scores in the same
// settings file. These take the file's table when it holds the settings in
// force; a file of other settings, or one that cannot be read, is not theirs.
// The best scores as the file holds them now.
void relire_meilleurs_scores(Jeu& jeu);
// Writes the file with `entree`, already in the table in memory, entered
// into the file's table as read under the folder's lock, then makes that
// table the one in memory. Returns false, after telling the player, when the
// file could not be written.
bool ecrire_meilleur_score(Jeu& jeu, int niveau, const Entree_score& entree);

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

// Replaces the pointer file by one naming `chemin`; reports a failure.
bool ecrire_fichier_ini(Jeu& jeu, const std::string& chemin);
