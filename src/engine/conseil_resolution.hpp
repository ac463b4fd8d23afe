#pragma once
// Advice on the screen resolution, shown by the splash window.
#include <cstdint>
#include <string>

struct Jeu;
struct Modele_patience;

std::string texte_couleurs(std::int32_t bits);
std::string texte_mode(std::int32_t largeur, std::int32_t hauteur, std::int32_t bits);
bool chercher_meilleur_mode(Jeu& jeu);
void conseil_resolution(Jeu& jeu, Modele_patience& patience);
