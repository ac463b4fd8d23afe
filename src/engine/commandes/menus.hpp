#pragma once
// Commands of the menu bar that belong to no other part of the game.
struct Jeu;

void revision(Jeu& jeu);
void aide(Jeu& jeu);
void a_propos(Jeu& jeu);
// F1: the topic of the focused element, or 0 when it has none (then the main
// window's own topic applies).
void aide_F1(Jeu& jeu, int sujet_element);
