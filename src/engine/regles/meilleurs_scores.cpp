/*
 * Builds the best-scores window for one level and keeps the per-level tables. preparer_scores
 * fills a Modele_scores from jeu.meilleurs_scores for niveau_affiche, falling back to the easy
 * level with a notice when none is chosen. montrer_meilleurs_scores hands that model to the port.
 * inserer_score keeps each level's table sorted from rank 1 down. raz_scores clears the scores
 * after a yes and rewrites the settings file.
 */
#include "engine/regles/meilleurs_scores.hpp"

#include "engine/ecran/fenetre_centree.hpp"
#include "engine/socle/jeu.hpp"
#include "engine/regles/fichiers_param.hpp"

namespace {

std::string legende_niveau(Niveau niveau)
{
    switch (niveau) {
    case Niveau::moyen: return "Niveau moyen";
    case Niveau::difficile: return "Niveau difficile";
    default: return "Niveau facile";
    }
}

}  // namespace

Modele_scores preparer_scores(Jeu& jeu)
{
    Modele_scores m;
    m.fenetre = fenetre_centree(jeu, LARGEUR_SCORES, HAUTEUR_SCORES);

    if (jeu.niveau_affiche == Niveau::aucun) {
        jeu.port.message("Le niveau de jeu n'a pas été sélectionné ; par défaut, je vous affiche le niveau facile",
                         "Soyez plus précis dans vos requêtes...", Icone::information);
        jeu.niveau_affiche = Niveau::facile;
    }
    m.Etiquette = legende_niveau(jeu.niveau_affiche);

    const auto& table = jeu.meilleurs_scores[valeur(jeu.niveau_affiche)];
    // Ranks are 1-based and index 0 goes unused, matching the 11-slot arrays of Modele_scores.
    for (int k = 1; k <= NB_RANGS; ++k) {
        // A score of 0 leaves its row blank, even among the entries in use.
        if (table[k].score == 0) continue;
        m.nomjoueur[k] = table[k].nom;
        m.valeurscore[k] = std::to_string(table[k].score);
    }
    return m;
}

void montrer_meilleurs_scores(Jeu& jeu)
{
    Modele_scores modele = preparer_scores(jeu);
    jeu.port.affichage_scores(modele);
}

void afficher_meilleurs_scores(Jeu& jeu, Niveau niveau_demande)
{
    jeu.niveau_affiche = niveau_demande;
    montrer_meilleurs_scores(jeu);
}

int inserer_score(Table_scores& table, Compte_scores& nb, int niveau, const Entree_score& entree)
{
    auto& rangs = table[niveau];
    std::int16_t& n = nb[niveau];
    // Equal scores keep the older entry first: with 500, 300, 300 and a new 300, rang stops at 4.
    int rang = 1;
    while (rang <= n && rangs[rang].score >= entree.score) ++rang;
    // The walk stops at n, so rang passes NB_RANGS only when the table is full and every entry is
    // at least as high.
    if (rang > NB_RANGS) return 0;
    if (n != NB_RANGS) ++n;
    // The copy runs from the end upward; in a full table the old tenth is overwritten, otherwise n
    // has already grown to make room.
    for (int k = n; k > rang; --k) rangs[k] = rangs[k - 1];
    rangs[rang] = entree;
    return rang;
}

void raz_scores(Jeu& jeu)
{
    const Reponse r = jeu.port.message(
        "Confirmez-vous que vous voulez perdre définitivement la trace de vos performances ?",
        "Remise à zéro des meilleurs scores", Icone::question, Boutons::oui_non);
    if (r != Reponse::oui) return;
    vider_meilleurs_scores(jeu);
    ecrire_fichier_param(jeu, false);
}
