#pragma once
// Advice on the screen resolution, shown by the splash window.
#include <cstdint>
#include <string>

#include "engine/socle/plateau.hpp"

struct Jeu;

// The splash window shown while the program loads.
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

std::string texte_couleurs(std::int32_t bits);
std::string texte_mode(std::int32_t largeur, std::int32_t hauteur, std::int32_t bits);
bool chercher_meilleur_mode(Jeu& jeu);
void conseil_resolution(Jeu& jeu, Modele_patience& patience);
