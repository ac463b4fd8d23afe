#pragma once
// Program start-up: the splash window's texts and the main initialisation.
#include <string>

#include "engine/ecran/conseil_resolution.hpp"

struct Jeu;

// Reads the screen metrics and fills the splash window.
Modele_patience preparer_ecran_attente(Jeu& jeu);
// The main window's load: screen size again, then the whole initial state.
void charger_ecran_principal(Jeu& jeu);
void initialiser_programme(Jeu& jeu);
// Tells the player, then writes an information file with a blank sheet per country.
void creer_fichier_infos(Jeu& jeu);
