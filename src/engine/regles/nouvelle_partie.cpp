/*
 * Runs the "Nouvelle Partie" command through its dialog model. The command first passes
 * confirmer_abandon, then builds a Modele_nouvelle_partie preloaded from the current game and lets
 * the port run the dialog. ok and annuler write the outcome back into the game, and a dialog
 * closed without either counts as a cancel. The stage is then prepared. If a mode was chosen, the
 * panel, a score of 999999, the remaining count and the first question are shown; otherwise the
 * panel and countries are hidden.
 */
#include "engine/regles/nouvelle_partie.hpp"

#include "engine/ecran/affichage.hpp"
#include "engine/ecran/fenetre_centree.hpp"
#include "engine/ecran/disposition.hpp"
#include "engine/regles/fin_partie.hpp"
#include "engine/socle/jeu.hpp"
#include "engine/socle/releve.hpp"
#include "engine/regles/question.hpp"
#include "engine/regles/score.hpp"
#include "files/texte_cp1252.hpp"

Modele_nouvelle_partie::Modele_nouvelle_partie(Jeu& jeu) : jeu_(jeu)
{
    fenetre = fenetre_centree(jeu, LARGEUR_NOUVELLE_PARTIE, HAUTEUR_NOUVELLE_PARTIE);
    // A learning game's level is 1, so "Apprentissage" is never preselected.
    niveau_moyen = jeu.niveau == Niveau::moyen;
    niveau_difficile = jeu.niveau == Niveau::difficile;
    niveau_facile = !niveau_moyen && !niveau_difficile;
    boite_nom_joueur = jeu.nom_joueur;
}

void Modele_nouvelle_partie::ok()
{
    // An empty name or one of spaces only is refused, and the dialog stays open because fermee is
    // not set.
    if (boite_nom_joueur.find_first_not_of(' ') == std::string::npos) {
        jeu_.port.message("Veuillez indiquer votre nom (20 caractères maximum)", "Saisie incomplète",
                          Icone::exclamation);
        return;
    }
    // Only the emptiness test trims: the name is kept as typed.
    jeu_.nom_joueur = premiers_caracteres(boite_nom_joueur, LONGUEUR_NOM_JOUEUR);
    jeu_.apprentissage = false;
    jeu_.aide_utilisee = false;
    jeu_.plateau.Bouton_gruge.Picture = {Sorte_image::Ampoule_allumee, 0};
    if (niveau_facile) jeu_.niveau = Niveau::facile;
    if (niveau_moyen) jeu_.niveau = Niveau::moyen;
    if (niveau_difficile) jeu_.niveau = Niveau::difficile;
    // Tested last, so the learning option overrides the level buttons and plays at level Facile.
    if (Niveau_apprentissage) {
        jeu_.niveau = Niveau::facile;
        jeu_.apprentissage = true;
    }
    // ordre_etapes is 1-based, and the game opens on its first stage.
    jeu_.mode_jeu = mode_etape(jeu_.ordre_etapes[1]);
    fermee = true;
}

void Modele_nouvelle_partie::annuler()
{
    jeu_.mode_jeu = Mode_jeu::aucun;
    fermee = true;
}

void nouvelle_partie_commande(Jeu& jeu)
{
    if (!confirmer_abandon(jeu)) return;
    jeu.plateau.aide_contexte = Sujet_aide::general;

    Modele_nouvelle_partie dialogue(jeu);
    jeu.port.nouvelle_partie(dialogue);
    if (!dialogue.fermee) dialogue.annuler();

    // Either way the game that was running is gone.
    preparer_etape(jeu);
    jeu.carte_pleine_largeur = false;
    dimensionner_carte(jeu);
    if (jeu.mode_jeu != Mode_jeu::aucun) {
        jeu.progres.partie_commencee(jeu.nom_joueur, jour_courant(jeu));
        afficher_pays(jeu);
        jeu.score = 999999;
        montrer_panneau(jeu);
        afficher_score(jeu);
        afficher_restants(jeu, jeu.nb_restants);
        tirer_question(jeu);
    } else {
        cacher_panneau(jeu);
        cacher_pays(jeu);
    }
}
