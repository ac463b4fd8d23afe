#pragma once
// The main window's title names the practice in force, and the command back
// to the usual settings is offered only then. A practice whose settings were
// replaced since (reloaded, edited, a saved game resumed) is forgotten.
struct Jeu;

void montrer_entrainement(Jeu& jeu);
