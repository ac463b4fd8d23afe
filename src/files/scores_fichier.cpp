#include "files/scores_fichier.hpp"

Score_lu lire_score(Lecteur_enregistrements& lecteur)
{
    Score_lu lu;
    lu.entree.nom = lecteur.chaine();
    lu.entree.score = lecteur.long_();
    lu.niveau = lecteur.entier();
    if (lu.niveau < 0 || lu.niveau > NB_NIVEAUX) throw Erreur_format("niveau de score invalide");
    return lu;
}

void ajouter_score(Table_scores& table, Compte_scores& nb, const Score_lu& lu)
{
    if (lu.niveau == 0) return;
    if (nb[lu.niveau] >= NB_RANGS) throw Erreur_format("plus de dix scores pour un niveau");
    table[lu.niveau][++nb[lu.niveau]] = lu.entree;
}

void ecrire_scores(Ecrivain_enregistrements& ecrivain, const Table_scores& table,
                   const Compte_scores& nb)
{
    for (std::int16_t l = 1; l <= NB_NIVEAUX; ++l)
        for (int r = 1; r <= nb[l]; ++r)
            ecrivain.nouveau().chaine(table[l][r].nom).long_(table[l][r].score).entier(l);
}

Etape lire_etape(Lecteur_enregistrements& lecteur)
{
    const std::int16_t etape = lecteur.entier();
    if (etape < 0 || etape > NB_ETAPES) throw Erreur_format("étape invalide");
    return static_cast<Etape>(etape);
}
