#pragma once
// Layout of the main window, computed from the screen size, or from the size
// the window is laid out for when it has one.
struct Jeu;

void dimensionner_carte(Jeu& jeu);
void disposer_ecran(Jeu& jeu);
// The question panel, the counters and the settings panel, right of the map
// window once it is sized.
void disposer_panneau_droite(Jeu& jeu);
void placer_pays(Jeu& jeu);

// The size laid out: the window's when set, otherwise the screen's.
int largeur_disposition(const Jeu& jeu);
int hauteur_disposition(const Jeu& jeu);
