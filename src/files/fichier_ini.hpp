#pragma once
// The start-up pointer file: one record naming the settings file to use.
#include <optional>
#include <string>
#include <string_view>

// The path of its first record; nothing when the bytes are not such a file.
std::optional<std::string> interpreter_fichier_ini(std::string_view octets);
// The file naming `chemin`; throws Erreur_trop_long when it does not fit.
std::string octets_fichier_ini(const std::string& chemin);

// A settings path read from a file is trusted only when the game itself could
// have written it: the temporary name, or a name ending in ".SCE", with no
// character that the system would read otherwise.
bool chemin_parametrage_acceptable(const std::string& chemin);
