#include "engine/commandes/partie_en_cours.hpp"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/ecran/affichage.hpp"
#include "engine/ecran/disposition.hpp"
#include "engine/regles/fin_partie.hpp"
#include "engine/socle/jeu.hpp"
#include "engine/socle/releve.hpp"
#include "engine/regles/question.hpp"
#include "engine/regles/reponse.hpp"
#include "engine/regles/score.hpp"
#include "engine/commandes/sauvegarde_partie.hpp"

namespace {

const std::string extension_partie = ".CAE";

void ouvrir_fenetre(Jeu& jeu, Mode_dialogue mode)
{
    jeu.mode_dialogue = mode;
    Modele_partie_en_cours fenetre(jeu);
    jeu.port.partie_en_cours(fenetre);
}

}  // namespace

void commande_enregistrer(Jeu& jeu)
{
    // Outside a stage there is no game to put away: the penalty would end a
    // game that does not exist and file a score for it.
    if (!est_etape(jeu.mode_jeu)) {
        jeu.port.message("Aucune partie n'est en cours : il n'y a rien à enregistrer.",
                         "Enregistrer la partie en cours", Icone::information);
        return;
    }
    if (penalite_gruge(jeu) > 0)
        ouvrir_fenetre(jeu, Mode_dialogue::sauvegarde);
    else
        mauvaise_reponse(jeu);
}

void commande_lire(Jeu& jeu)
{
    if (confirmer_abandon(jeu)) ouvrir_fenetre(jeu, Mode_dialogue::chargement);
}

Modele_partie_en_cours::Modele_partie_en_cours(Jeu& j)
    : Modele_fenetre_fichiers(j, extension_partie, LARGEUR_PARTIE_EN_COURS, HAUTEUR_PARTIE_EN_COURS)
{
    if (sauvegarde()) {
        Entete = "Nom du fichier de sauvegarde";
        Nom_fichier_visible = true;
        Fichier_actif = false;
    } else {
        Entete = "Sélection de la partie à charger";
        Nom_fichier_visible = false;
    }
}

bool Modele_partie_en_cours::sauvegarde() const { return jeu_.mode_dialogue == Mode_dialogue::sauvegarde; }

void Modele_partie_en_cours::Bouton_OK_Click()
{
    if (sauvegarde())
        enregistrer();
    else
        reprendre();
}

void Modele_partie_en_cours::Bouton_annuler_Click() { fermee = true; }

void Modele_partie_en_cours::Fichier_DblClick()
{
    if (!sauvegarde()) Bouton_OK_Click();
}

void Modele_partie_en_cours::enregistrer()
{
    const auto chemin = chemin_a_creer(jeu_.port, Nom_fichier, selecteur.dossier(), extension_partie,
                                       "Un peu d'imagination... ce fichier existe déjà sur le disque !");
    if (!chemin) return;
    // A game that could not be written stays on the board; the player was told.
    if (!sauver_partie(jeu_, *chemin)) return;
    jeu_.progres.partie_sauvee(static_cast<std::uint32_t>(std::max(jeu_.score, 0)));
    fermee = true;
    jeu_.mode_jeu = Mode_jeu::aucun;
    cacher_pays(jeu_);
    cacher_panneau(jeu_);
    jeu_.partie_vierge = true;
    jeu_.partie_terminee = true;
}

void Modele_partie_en_cours::reprendre()
{
    if (selecteur.fichier().empty()) {
        jeu_.port.message("Il faut sélectionner un fichier de partie", "M'enffffin", Icone::exclamation);
        return;
    }
    const std::string chemin = joindre_chemin(selecteur.dossier(), selecteur.fichier());
    // A refused file stays on disk and the game on the board stays as it was;
    // the window stays open for another choice.
    if (!charger_partie(jeu_, chemin)) return;

    // A saved game is resumed once.
    std::error_code ignore;
    std::filesystem::remove(chemin, ignore);
    jeu_.progres.partie_reprise(jeu_.nom_joueur, jour_courant(jeu_), etape_du_mode(jeu_.mode_jeu),
                                static_cast<std::uint32_t>(std::max(jeu_.score, 0)));

    jeu_.carte_pleine_largeur = false;
    dimensionner_carte(jeu_);
    montrer_panneau(jeu_);
    afficher_pays(jeu_);
    afficher_score(jeu_);
    afficher_restants(jeu_, jeu_.nb_restants);
    tirer_question(jeu_);
    jeu_.partie_vierge = false;
    jeu_.partie_terminee = false;
    fermee = true;
}
