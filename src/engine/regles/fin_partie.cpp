/*
 * Ends a game and guards commands that would drop one. confirmer_abandon asks only when a game is
 * under way. On a yes it scores the progress so far, and if that score is nonzero it ends the game
 * through fin_de_partie. quitter closes the program only once that guard passes. fin_de_partie
 * closes the progress record, refuses the score if assistance was used or else ranks it, then
 * opens the best-scores window on the level played.
 */
#include "engine/regles/fin_partie.hpp"

#include "engine/socle/jeu.hpp"
#include "engine/regles/meilleurs_scores.hpp"
#include "engine/regles/score.hpp"
#include "engine/regles/fichiers_param.hpp"

namespace {

const std::string titre_tour_gratuit = "Bon pour un tour gratuit";

// A game played into and not over; settings display is never a game.
bool partie_entamee(const Jeu& jeu) { return !jeu.partie_vierge && !jeu.partie_terminee && jeu.mode_jeu != Mode_jeu::affichage_parametrage; }

void classer_score(Jeu& jeu, int niveau)
{
    // Another game in the folder may have entered scores since this one read them.
    relire_meilleurs_scores(jeu);
    const Entree_score entree{jeu.nom_joueur, jeu.score};
    // inserer_score returns 0 only when the score falls below a full top ten; any other value is
    // the rank taken, and only then is the entry written.
    if (inserer_score(jeu.meilleurs_scores, jeu.nb_scores, niveau, entree) == 0) {
        jouer(jeu, son_perdu);
        jeu.port.message("Désolé, votre performance ne vous amène pas parmi les dix meilleurs, dont vous allez "
                         "voir les résultats",
                         titre_tour_gratuit, Icone::information);
        return;
    }
    jouer(jeu, son_gagne);
    // A score of 0 or less still enters while the table has room, hence the milder message.
    if (jeu.score > 0)
        jeu.port.message("Bravo, vous figurez dans le top ten", "Joli score dans la catégorie", Icone::information);
    else
        jeu.port.message("Vous pouvez mieux faire, mais vous figurez dans le top ten", "Meilleur score",
                         Icone::information);
    ecrire_meilleur_score(jeu, niveau, entree);
}

}  // namespace

bool confirmer_abandon(Jeu& jeu)
{
    bool reponse = true;
    if (partie_entamee(jeu))
        reponse = jeu.port.message("Confirmez-vous l'abandon de la partie en cours ?", "Partie en cours...",
                                   Icone::question, Boutons::oui_non) == Reponse::oui;
    // When no game is under way, reponse stays true without asking, and this second test keeps the
    // progress score from being computed.
    if (reponse && partie_entamee(jeu)) {
        score_progression(jeu);
        if (jeu.score != 0) {
            afficher_score(jeu);
            fin_de_partie(jeu);
        }
    }
    return reponse;
}

void fin_de_partie(Jeu& jeu)
{
    const Niveau niveau = jeu.niveau;
    jeu.progres.partie_finie();
    if (jeu.aide_utilisee) {
        jouer(jeu, son_perdu);
        jeu.port.message("Votre score n'est pas enregistré puisque vous avez utilisé l'assistance", titre_tour_gratuit,
                         Icone::information);
    } else {
        classer_score(jeu, valeur(niveau));
    }
    jeu.niveau_affiche = niveau;
    montrer_meilleurs_scores(jeu);
    jeu.partie_terminee = true;
}

void quitter(Jeu& jeu)
{
    if (confirmer_abandon(jeu)) jeu.port.fermer_programme();
}
