#pragma once
// The optional information file: one 650-byte record per country.
#include <cstdint>
#include <string>

struct Jeu;

inline const std::string nom_fichier_infos = "OSTRAL.INF";

void creer_fichier_infos(Jeu& jeu);
// The information text of country i, empty when the file or record lacks it.
std::string lire_texte_info(std::int16_t i);
