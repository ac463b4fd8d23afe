#pragma once
// Program start-up: the splash window's texts and the main initialisation.
#include <string>

#include "engine/plateau.hpp"

struct Jeu;

struct Modele_patience {
    std::string titre;
    std::string Commentaire;
    std::string Conseil;
    bool conseil_rouge = false;
    std::string Adresse;
    Controle fenetre;  // client area 500 x 296, centred
};

constexpr int LARGEUR_PATIENCE = 500;
constexpr int HAUTEUR_PATIENCE = 296;

// The centring rule of every dialog: floor((screen - client) / 2).
int position_centree(int taille_ecran, int taille_client);
// A dialog's client area of that size, centred on the screen and shown.
Controle fenetre_centree(const Jeu& jeu, int largeur, int hauteur);

// Reads the screen metrics and fills the splash window.
Modele_patience preparer_ecran_attente(Jeu& jeu);
// The main window's load: screen size again, then the whole initial state.
void charger_ecran_principal(Jeu& jeu);
void initialiser_programme(Jeu& jeu);
// Tells the player, then writes an information file with a blank sheet per country.
void creer_fichier_infos(Jeu& jeu);
