#pragma once
// The three settings commands of the menu and the panel's two buttons.
struct Jeu;

void Menu_definir_Click(Jeu& jeu);
void Menu_affiche_parametres_Click(Jeu& jeu);
void Menu_recharger_Click(Jeu& jeu);
// Index 1 "OK" validates the settings, 2 "Annuler" drops the changes.
void BTN_Click(Jeu& jeu, int index);
