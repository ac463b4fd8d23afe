#pragma once
// Where dialogs open: centred on the screen.
#include "engine/socle/plateau.hpp"

struct Jeu;

// The centring rule of every dialog: floor((screen - client) / 2).
int position_centree(int taille_ecran, int taille_client);
// A dialog's client area of that size, centred on the screen and shown.
Controle fenetre_centree(const Jeu& jeu, int largeur, int hauteur);
