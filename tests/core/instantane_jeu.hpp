#pragma once
// Everything a file read may change, flattened, to see that a refusal changed none of it.
#include <sstream>
#include <string>

#include "engine/socle/jeu.hpp"

inline std::string instantane(const Jeu& jeu)
{
    std::ostringstream s;
    s << jeu.fichier_param << '|' << valeur(jeu.mode_jeu) << '|' << jeu.nom_joueur << '|' << valeur(jeu.niveau) << '|'
      << jeu.score << '|' << jeu.nb_restants << '|' << jeu.nb_pays_jeu << '|' << jeu.partie_vierge << '|';
    for (int k = 1; k <= 3; ++k) s << valeur(jeu.ordre_etapes[k]) << ',';
    for (int i = 1; i <= nb_pays(jeu.table_pays); ++i)
        s << jeu.table_pays[i].etat << '/' << jeu.table_pays[i].exclu << '/'
          << static_cast<int>(jeu.plateau.rond[i].Picture.sorte) << ',';
    for (int l = 1; l <= NB_NIVEAUX; ++l) {
        s << '[' << jeu.nb_scores[l];
        for (int r = 1; r <= NB_RANGS; ++r) s << jeu.meilleurs_scores[l][r].nom << ':' << jeu.meilleurs_scores[l][r].score << ';';
        s << ']';
    }
    return s.str();
}
