#pragma once
// Saving and resuming games through the window "Sauvegarde de parties en cours".
#include <string>

struct Jeu;

void commande_enregistrer(Jeu& jeu);
void commande_lire(Jeu& jeu);
std::string joindre_chemin(const std::string& dossier, const std::string& nom);
