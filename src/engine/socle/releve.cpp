/*
 * Finds a player in the progress record by name and gives today's number in the player's local
 * time.
 */
#include "engine/socle/releve.hpp"

#include <algorithm>

#include "engine/socle/jeu.hpp"

namespace {

constexpr std::int64_t SECONDES_PAR_JOUR = 86'400;
constexpr std::uint64_t NANOSECONDES_PAR_SECONDE = 1'000'000'000;

}  // namespace

const Progres_joueur* trouver_joueur(const Jeu& jeu, const std::string& nom)
{
    const std::string cle = cle_joueur(nom);
    // Names are compared by their cle_joueur key, not as typed, and the first match wins.
    for (const Progres_joueur& j : jeu.progres.releve.joueurs)
        if (cle_joueur(j.nom) == cle) return &j;
    return nullptr;
}

std::uint32_t jour_courant(Jeu& jeu)
{
    const std::uint64_t instant = jeu.port.horloge();
    const std::int64_t secondes =
        static_cast<std::int64_t>(instant / NANOSECONDES_PAR_SECONDE) + jeu.port.decalage_horaire(instant);
    // Local time before the epoch counts as day 0. 90,000 local seconds, for example, give day 1.
    return static_cast<std::uint32_t>(std::max<std::int64_t>(secondes, 0) / SECONDES_PAR_JOUR);
}
