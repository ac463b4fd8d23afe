#pragma once
// The map the game is played on: the map of 2001 unless the player chose the
// map of today, and each with its own files.
struct Carte;
struct Jeu;

// The map of a new run, before its main screen is loaded.
void adopter_carte(Jeu& jeu, const Carte& carte);

// "Affichage > Carte": the game in progress is given up first, as for any
// other command; then the board, the countries, the settings and best scores,
// the sheets and the players' progress are those of the chosen map. False when
// nothing changed.
bool changer_de_carte(Jeu& jeu, const Carte& carte);
