/*
 * Reads a click on a country's circle and drives the game from answer to answer. clic_rond
 * dispatches on the mode: settings editing toggles exclusion, revision opens the country's card,
 * and in a stage a click on the asked country goes to bonne_reponse while other clicks are
 * penalised through mauvaise_reponse. bonne_reponse counts the country down, then asks again or
 * calls etape_suivante, which walks ordre_etapes and ends the game after the last stage. gruger
 * shows the answer in black and sets gruge_question, which changes how the next right answer is
 * scored.
 */
#include "engine/regles/reponse.hpp"

#include <string>

#include "engine/ecran/affichage.hpp"
#include "engine/regles/bulle_gruge.hpp"
#include "engine/fiches/fiche.hpp"
#include "engine/regles/fin_partie.hpp"
#include "engine/socle/jeu.hpp"
#include "engine/ecran/navigation.hpp"
#include "engine/ecran/nom_clic_errone.hpp"
#include "engine/regles/question.hpp"
#include "engine/regles/score.hpp"

namespace {

// The Netherlands and Luxembourg: their flags look alike, so each answers for the other.
constexpr std::int16_t PAYS_BAS = 16;
constexpr std::int16_t LUXEMBOURG = 22;

const std::string titre_tour_gratuit = "Bon pour un tour gratuit";

void prendre_image(Image& image, Sorte_image sorte) { image.Picture = {sorte, 0}; }

// The circle a country still to find wears in the stage being played at level "Facile".
Sorte_image rond_a_trouver(const Jeu& jeu) { return jeu.mode_jeu == Mode_jeu::pays ? Sorte_image::Rondjaune : Sorte_image::Rond_inv; }

void montrer_fiche(Jeu& jeu, std::int16_t i)
{
    jouer(jeu, son_fiche);
    jeu.pays_fiche = i;
    ouvrir_fiche(jeu);
}

void basculer_exclusion(Jeu& jeu, std::int16_t i)
{
    std::int16_t& etat = jeu.table_pays[i].etat;
    // Any nonzero etat, not only -1, is turned back to 0.
    etat = etat == 0 ? -1 : 0;
    prendre_image(jeu.plateau.rond[i], etat == -1 ? Sorte_image::Rondrouge : Sorte_image::Rondjaune);
}

void question_suivante(Jeu& jeu)
{
    jouer(jeu, son_ok);
    tirer_question(jeu);
    jeu.nb_erreurs = 0;
    jeu.plateau.Bouton_gruge.Visible = false;
}

void perdre_partie(Jeu& jeu)
{
    score_progression(jeu);
    afficher_score(jeu);
    jouer(jeu, son_perdu);
    jeu.port.message("On arrête là ... ; la partie est terminée", titre_tour_gratuit, Icone::arret);
    fin_de_partie(jeu);
    jeu.mode_jeu = Mode_jeu::aucun;
    afficher_pays(jeu);
}

// After nine wrong clicks on one question, another question is asked.
void changer_de_question(Jeu& jeu)
{
    jouer(jeu, son_perdu);
    if (jeu.gruge_question) {
        jeu.port.message("A quoi ça sert de vous aider ? La bonne réponse était indiquée par le rond noir !",
                         "Resaisissez-vous !", Icone::exclamation);
        prendre_image(jeu.plateau.rond[jeu.pays_cherche], rond_a_trouver(jeu));
    } else {
        jeu.port.message("On essaye voir autre chose pour redémarrer sur de bonnes bases", "Resaisissez-vous !",
                         Icone::exclamation);
    }
    jeu.nb_erreurs = 0;
    tirer_question(jeu);
    jeu.plateau.Bouton_gruge.Visible = false;
    jeu.gruge_question = false;
}

// "Après les pays, nous allons passer aux capitales....", the flags coming with a warning.
std::string message_etape_suivante(Etape finie, Etape suivante)
{
    return std::string("Après les ") + nom_etape(finie) + ", nous allons passer aux " + nom_etape(suivante) +
           (suivante == Etape::drapeaux ? " ; c'est fini, les plaisanteries !" : "....");
}

// A click on a circle that is not the one asked: named for the player,
// recorded in the progress, and paid for.
void clic_faux(Jeu& jeu, std::int16_t i)
{
    nommer_clic_errone(jeu, i);
    jeu.progres.clic_errone(static_cast<std::uint32_t>(penalite_erreur(jeu.nb_erreurs)));
    mauvaise_reponse(jeu);
}

}  // namespace

void clic_rond(Jeu& jeu, std::int16_t i)
{
    // Even clicks in the settings modes mark the game as begun; partie_entamee tells those apart
    // by mode.
    if (jeu.mode_jeu != Mode_jeu::revision) jeu.partie_vierge = false;

    switch (jeu.mode_jeu) {
    case Mode_jeu::edition_parametrage:
        basculer_exclusion(jeu, i);
        return;
    case Mode_jeu::affichage_parametrage:
        return;
    case Mode_jeu::revision:
        montrer_fiche(jeu, i);
        return;
    default:
        break;
    }

    if (jeu.mode_jeu == Mode_jeu::drapeaux) {
        // The swap stays even when the click then proves wrong.
        if (i == PAYS_BAS && jeu.pays_cherche == LUXEMBOURG)
            jeu.pays_cherche = PAYS_BAS;
        else if (i == LUXEMBOURG && jeu.pays_cherche == PAYS_BAS)
            jeu.pays_cherche = LUXEMBOURG;
        // The asked country is reported again because the swap may have changed it.
        jeu.progres.question_posee(Etape::drapeaux, jeu.pays_cherche);
    }

    // etat 0 means still to find.
    if (jeu.table_pays[i].etat == 0) {
        if (i == jeu.pays_cherche) {
            bonne_reponse(jeu);
        } else {
            clic_faux(jeu, i);
        }
        return;
    }

    // A country already found.
    if (jeu.apprentissage) {
        montrer_fiche(jeu, i);
    } else if (i == jeu.pays_cherche) {
        jouer(jeu, son_ok);
        jeu.port.message("Vous n'avez pas tort, mais vous avez déjà donné cette réponse ; j'attends l'autre !",
                         titre_tour_gratuit, Icone::information);
    } else {
        clic_faux(jeu, i);
    }
}

void bonne_reponse(Jeu& jeu)
{
    const std::int16_t p = jeu.pays_cherche;
    Image& rond = jeu.plateau.rond[p];

    // At level Facile a cheated answer leaves the country unfound; at other levels it is marked
    // found all the same.
    if (jeu.niveau == Niveau::facile && jeu.gruge_question) {
        // The black circle goes; the country stays to be found.
        if (est_etape(jeu.mode_jeu)) prendre_image(rond, rond_a_trouver(jeu));
    } else {
        marquer_trouve(jeu, p);
    }
    afficher_un_pays(jeu, p);
    // Only a country whose etat reads -1 after marking is recorded as found, so the cheated Facile
    // case is not.
    if (jeu.table_pays[p].etat == -1) jeu.progres.trouve(p);

    // A cheated answer never lowers nb_restants. If the cheat's cost leaves a positive score, the
    // next question comes. Otherwise mauvaise_reponse subtracts a further penalty from a score
    // already at or below zero, which ends the game.
    if (jeu.gruge_question) {
        if (penalite_gruge(jeu) > 0) {
            jeu.gruge_question = false;
            question_suivante(jeu);
        } else {
            mauvaise_reponse(jeu);
        }
        return;
    }

    --jeu.nb_restants;
    afficher_restants(jeu, jeu.nb_restants);
    if (jeu.nb_restants != 0)
        question_suivante(jeu);
    else
        etape_suivante(jeu);
}

void mauvaise_reponse(Jeu& jeu)
{
    // Each wrong click on one question costs four times the last: 1, 4, 16 and so on, up to 4^8 =
    // 65536 on the ninth. After the ninth, changer_de_question resets the count.
    jeu.score -= penalite_erreur(jeu.nb_erreurs);
    if (jeu.score > 0) {
        jouer(jeu, son_erreur);
        afficher_score(jeu);
        // nb_erreurs grows only while the score stays positive.
        ++jeu.nb_erreurs;
    } else {
        perdre_partie(jeu);
    }

    // These run after a loss too: the panel stays as the losing click left it.
    if (jeu.nb_erreurs == 3 && jeu.apprentissage) jeu.plateau.Bouton_gruge.Visible = true;
    jeu.plateau.Bouton_gruge.ToolTipText = bulle_gruge(jeu.nb_erreurs);
    if (jeu.nb_erreurs > 8) changer_de_question(jeu);
}

void etape_suivante(Jeu& jeu)
{
    int position = 0;
    // Finds where the current mode stands in ordre_etapes; with no match, position stays 0 and the
    // next stage is the first.
    for (int k = 1; k <= 3; ++k)
        if (mode_etape(jeu.ordre_etapes[k]) == jeu.mode_jeu) position = k;
    // A slot holding Etape::aucune also ends the game, so an order with fewer than three stages is
    // played to its end.
    const Etape suivante = position == 3 ? Etape::aucune : jeu.ordre_etapes[position + 1];

    if (suivante != Etape::aucune) {
        jeu.progres.etape_finie();
        jouer(jeu, son_gagne);
        jeu.port.message(message_etape_suivante(etape_du_mode(jeu.mode_jeu), suivante), "Etape suivante",
                         Icone::information);
        jeu.mode_jeu = mode_etape(suivante);
        preparer_etape(jeu);
        afficher_pays(jeu);
        afficher_score(jeu);
        afficher_restants(jeu, jeu.nb_restants);
        tirer_question(jeu);
        return;
    }

    // The game is won.
    jeu.mode_jeu = Mode_jeu::aucun;
    fin_de_partie(jeu);
    preparer_etape(jeu);
    cacher_pays(jeu);
    cacher_panneau(jeu);
    jeu.partie_terminee = true;
}

void gruger(Jeu& jeu)
{
    montrer_pays(jeu, jeu.pays_cherche);
    prendre_image(jeu.plateau.rond[jeu.pays_cherche], Sorte_image::Rondnoir);
    jeu.gruge_question = true;
    // aide_utilisee lasts the whole game and keeps its score out of the best scores in
    // fin_de_partie.
    jeu.aide_utilisee = true;
    jeu.progres.lampe();
    prendre_image(jeu.plateau.Bouton_gruge, Sorte_image::Ampoule_eteinte);
}
