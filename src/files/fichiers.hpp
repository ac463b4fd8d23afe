#pragma once
// Whole-file reads and safe replacement of files in the game's folders.
#include <optional>
#include <string>
#include <string_view>

struct Jeu;

bool fichier_existe(const std::string& chemin);
// The bytes of a file, or nothing when it is absent or cannot be read.
std::optional<std::string> lire_fichier(const std::string& chemin);
// Writes a temporary file beside `chemin` and renames it over, so that a
// crash or a full disk leaves the old file or the new one, never none.
bool remplacer_fichier(const std::string& chemin, std::string_view octets);

// Tells the player that a file could not be written; the game goes on.
void signaler_ecriture_impossible(Jeu& jeu, const std::string& chemin);
// Tells the player that a text is too long for its record; nothing was written.
void signaler_texte_trop_long(Jeu& jeu, const std::string& chemin);
