#include "settings/fichiers_param.hpp"

#include <array>
#include <cstdint>

#include "engine/jeu.hpp"
#include "files/fichier_param.hpp"

namespace {

void adopter_choix_des_pays(Jeu& jeu)
{
    for (int i = 1; i <= NB_PAYS; ++i) jeu.table_pays[i].exclu = jeu.table_pays[i].etat;
}

}  // namespace

bool enregistrer_param_sous(Jeu& jeu, const std::string& chemin, bool avec_scores)
{
    const std::string ancien_fichier = jeu.fichier_param;
    std::array<std::int16_t, NB_PAYS + 1> anciens_exclus{};
    for (int i = 1; i <= NB_PAYS; ++i) anciens_exclus[i] = jeu.table_pays[i].exclu;

    jeu.fichier_param = chemin;
    adopter_choix_des_pays(jeu);
    if (!ecrire_fichier_param(jeu, avec_scores)) {
        jeu.fichier_param = ancien_fichier;
        for (int i = 1; i <= NB_PAYS; ++i) jeu.table_pays[i].exclu = anciens_exclus[i];
        return false;
    }
    if (!avec_scores) vider_meilleurs_scores(jeu);
    return true;
}

void enregistrer_param_temporaire(Jeu& jeu, bool modifie)
{
    // The writer replaces the old temporary file only once the new one is whole.
    jeu.fichier_param = nom_fichier_temporaire;
    if (modifie) {
        adopter_choix_des_pays(jeu);
        vider_meilleurs_scores(jeu);
        ecrire_fichier_param(jeu, false);
    } else {
        ecrire_fichier_param(jeu, true);
    }
}

void charger_param(Jeu& jeu, const std::string& chemin)
{
    jeu.fichier_param = chemin;
    lire_fichier_param(jeu);
}
