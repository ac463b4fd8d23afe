#pragma once
// The information sheet of country `pays_fiche`, opened beside it on the map.
struct Jeu;

void ouvrir_fiche(Jeu& jeu);
