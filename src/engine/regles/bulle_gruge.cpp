#include "engine/regles/bulle_gruge.hpp"

#include "data/francais.hpp"
#include "engine/regles/score.hpp"

std::string bulle_gruge(std::int16_t nb_erreurs)
{
    return "Montre le pays demandé : la carte vient sur lui et son rond devient noir.\n"
           "Prix : " +
           en_milliers(cout_gruge(nb_erreurs), espace_insecable) +
           " points, retirés quand vous cliquez ensuite sur ce rond, et davantage après chaque nouvelle "
           "erreur ; le pays reste alors à placer plus tard dans l'étape.\n"
           "Une partie où la lampe a servi n'entre pas dans les meilleurs scores.";
}
