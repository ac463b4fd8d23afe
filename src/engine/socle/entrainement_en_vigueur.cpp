/*
 * Tells whether the settings in force are still the practice's: the temporary settings file, the
 * practice's single stage, and every country's exclusion mark agreeing with its choice.
 */
#include "engine/socle/entrainement_en_vigueur.hpp"

#include <algorithm>

#include "engine/socle/jeu.hpp"

bool entrainement_choisit(const Entrainement& e, int pays)
{
    return std::find(e.pays.begin(), e.pays.end(), pays) != e.pays.end();
}

bool entrainement_en_vigueur(const Jeu& jeu)
{
    if (!jeu.entrainement || jeu.fichier_param != nom_fichier_temporaire) return false;
    const Entrainement& e = *jeu.entrainement;
    if (jeu.ordre_etapes != etape_seule(e.etape)) return false;
    for (int i = 1; i <= nb_pays(jeu.table_pays); ++i)
        if (jeu.table_pays[i].exclu != (entrainement_choisit(e, i) ? 0 : -1)) return false;
    return true;
}
