#pragma once
// Layout of the main window, computed from the screen size.
struct Jeu;
struct Plateau;

// The board as designed, before any layout: sizes, captions, country places.
Plateau plateau_concu();

void dimensionner_carte(Jeu& jeu);
void disposer_ecran(Jeu& jeu);
void placer_pays(Jeu& jeu);
