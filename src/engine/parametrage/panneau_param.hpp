#pragma once
// The settings panel beside the map: its filling, its check-box grid rules.
#include "data/etats.hpp"

struct Jeu;

void remplir_panneau_param(Jeu& jeu);

// Assigning a box's value runs its click handling at once when it changes,
// exactly as the player's click would.
void regler_bouton(Jeu& jeu, int index, int valeur);
// The player clicks box `index`: its value flips, then its click handling runs.
void cliquer_bouton(Jeu& jeu, int index);
void Bouton_Click(Jeu& jeu, int index);

// Bit 3(r-1)+s of the grid: the stage kind numbered s played at rank r.
int grille_bouton(int rang, Etape etape);
