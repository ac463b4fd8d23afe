#pragma once
// The players' progress as the rest of the game reaches it: the recorder
// lives in the game state (Jeu::progres); these find a player and today's date.
#include <cstdint>
#include <string>

#include "engine/socle/enregistreur_progres.hpp"
#include "files/fichier_progres.hpp"

struct Jeu;

// The player of that name in the record, or nullptr.
const Progres_joueur* trouver_joueur(const Jeu& jeu, const std::string& nom);
// Today in the player's local time, as days since 1970-01-01, from the
// port's clock and time zone.
std::uint32_t jour_courant(Jeu& jeu);
