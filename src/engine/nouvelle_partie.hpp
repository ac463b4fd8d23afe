#pragma once
// The command "Nouvelle Partie" and its dialog's model.
struct Jeu;

void nouvelle_partie_commande(Jeu& jeu);
