#pragma once
// The end of a game, the top-ten entry and the guard before leaving a game.
struct Jeu;

// True when the calling command may go on.
bool confirmer_abandon(Jeu& jeu);
void fin_de_partie(Jeu& jeu);
void quitter(Jeu& jeu);
