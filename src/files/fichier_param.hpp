#pragma once
// The settings-and-scores file named by `fichier_param`: stage order,
// exclusion flags and the best scores made under them.
struct Jeu;

void lire_fichier_param(Jeu& jeu);
// Returns false, after telling the player, when the file could not be written.
bool ecrire_fichier_param(Jeu& jeu, bool avec_scores);
void vider_meilleurs_scores(Jeu& jeu);
// The command Score > "Remise à zéro".
void raz_scores(Jeu& jeu);
