#include "engine/parametrage/dialogue_parametrage.hpp"

#include "engine/ecran/affichage.hpp"
#include "engine/ecran/disposition.hpp"
#include "engine/socle/jeu.hpp"
#include "engine/fichiers/nom_fichier.hpp"
#include "files/enregistrements.hpp"
#include "files/texte_cp1252.hpp"
#include "engine/regles/fichiers_param.hpp"

namespace {

const std::string extension_param = ".SCE";

// The current settings file is named in the start-up pointer and in saved
// games, each a single record: a longer path could be used but never kept.
bool chemin_trop_long(Port& port, const std::string& chemin)
{
    if (utf8_vers_cp1252(chemin).size() + 2 <= TAILLE_ENREGISTREMENT) return false;
    port.message("Le chemin « " + chemin + " » dépasse " + std::to_string(TAILLE_ENREGISTREMENT - 2) +
                     " caractères : le jeu ne pourrait pas le retenir. Choisissez un dossier au chemin plus court.",
                 "Chemin trop long", Icone::exclamation);
    return true;
}

}  // namespace

void ouvrir_parametrage(Jeu& jeu)
{
    Modele_parametrage fenetre(jeu);
    jeu.port.parametrage(fenetre);
    // The settings panel reads this flag to know whether anything was saved.
    if (!fenetre.reussi) jeu.param_valide = false;
}

Modele_parametrage::Modele_parametrage(Jeu& j)
    : Modele_fenetre_fichiers(j, extension_param, LARGEUR_PARAMETRAGE, HAUTEUR_PARAMETRAGE)
{
    if (!chargement()) {
        Entete = "Fichier paramétrage à sauvegarder";
        Nom_fichier_visible = true;
    } else {
        Entete = "Fichier paramétrage à charger";
        Nom_fichier_visible = false;
    }
}

bool Modele_parametrage::chargement() const { return jeu.mode_dialogue == Mode_dialogue::chargement; }

void Modele_parametrage::Bouton_OK_Click()
{
    if (chargement())
        charger();
    else
        enregistrer();
}

void Modele_parametrage::Bouton_annuler_Click()
{
    jeu.param_valide = false;
    fermee = true;
}

void Modele_parametrage::Fichier_DblClick()
{
    if (chargement())
        Bouton_OK_Click();
    else if (!selecteur.fichier().empty())
        Nom_fichier = selecteur.fichier();
}

void Modele_parametrage::enregistrer()
{
    const auto chemin = chemin_a_creer(jeu.port, Nom_fichier, selecteur.dossier(), extension_param,
                                       "Un peu d'imagination.... ce fichier existe déjà sur le disque !");
    if (!chemin || chemin_trop_long(jeu.port, *chemin)) return;
    // Settings that could not be written leave everything as it was; the
    // player was told and may choose another folder.
    if (!enregistrer_param_sous(jeu, *chemin, jeu.mode_dialogue == Mode_dialogue::sauvegarde_avec_scores)) return;
    jeu.mode_jeu = Mode_jeu::aucun;
    preparer_etape(jeu);
    cacher_pays(jeu);
    cacher_panneau(jeu);
    if (jeu.defaut_demande) ecrire_fichier_ini(jeu, jeu.fichier_param);
    jeu.param_valide = true;
    reussi = true;
    fermee = true;
}

void Modele_parametrage::charger()
{
    if (selecteur.fichier().empty()) {
        jeu.port.message("Veuillez sélectionner un fichier descriptif de paramétrisation", "M'enffffin",
                         Icone::exclamation);
        return;
    }
    const std::string chemin = joindre_chemin(selecteur.dossier(), selecteur.fichier());
    if (chemin_trop_long(jeu.port, chemin)) return;
    if (jeu.port.message("Voulez-vous que ce paramétrage soit utilisé par défaut lors des prochains "
                         "lancements du jeu ?",
                         "Chargement du fichier de paramétrage", Icone::question,
                         Boutons::oui_non) == Reponse::oui)
        ecrire_fichier_ini(jeu, chemin);
    charger_param(jeu, chemin);
    jeu.mode_jeu = Mode_jeu::aucun;
    preparer_etape(jeu);
    jeu.carte_pleine_largeur = false;
    dimensionner_carte(jeu);
    afficher_pays(jeu);
    reussi = true;
    fermee = true;
}
