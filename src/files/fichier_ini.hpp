#pragma once
// The start-up pointer file: one record naming the settings file to use.
#include <optional>
#include <string>

struct Jeu;

inline const std::string nom_fichier_ini = "OSTRAL.INI";

// The path of its first record; nothing when the file is absent or unreadable.
std::optional<std::string> lire_fichier_ini();
// Replaces the pointer file by one naming `chemin`; reports a failure.
bool ecrire_fichier_ini(Jeu& jeu, const std::string& chemin);

// A settings path read from a file is trusted only when the game itself could
// have written it: the temporary name, or a name ending in ".SCE".
bool chemin_parametrage_acceptable(const std::string& chemin);
