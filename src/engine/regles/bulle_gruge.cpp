/*
 * Writes the lamp button's tooltip, with the current price of the lamp for the given number of
 * errors.
 */
#include "engine/regles/bulle_gruge.hpp"

#include "engine/regles/score.hpp"

namespace {

// French grouping of thousands, with a no-break space: "1 280".
std::string nombre(std::int32_t n)
{
    std::string chiffres = std::to_string(n);
    // From the right, every three digits: "1280000" gets a space at 4 and then at 1, giving "1 280
    // 000".
    for (int k = static_cast<int>(chiffres.size()) - 3; k > 0; k -= 3) chiffres.insert(k, "\u00a0");
    return chiffres;
}

}  // namespace

std::string bulle_gruge(std::int16_t nb_erreurs)
{
    return "Montre le pays demandé : la carte vient sur lui et son rond devient noir.\n"
           "Prix : " +
           nombre(cout_gruge(nb_erreurs)) +
           " points, retirés quand vous cliquez ensuite sur ce rond, et davantage après chaque nouvelle "
           "erreur ; le pays reste alors à placer plus tard dans l'étape.\n"
           "Une partie où la lampe a servi n'entre pas dans les meilleurs scores.";
}
