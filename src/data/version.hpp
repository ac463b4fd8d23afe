#pragma once
// The header every file of this version of the game starts with, and the
// name of the temporary settings, which files also carry.
#include <string>

inline const std::string version_jeu = "Version 3.00 du 03/11/2001";
inline const std::string nom_fichier_temporaire = "~tmp.~ce";
