#include "engine/parametrage/commandes_param.hpp"

#include "engine/ecran/affichage.hpp"
#include "engine/ecran/disposition.hpp"
#include "engine/regles/fin_partie.hpp"
#include "engine/socle/jeu.hpp"
#include "engine/parametrage/dialogue_parametrage.hpp"
#include "engine/regles/fichiers_param.hpp"
#include "engine/parametrage/panneau_param.hpp"

namespace {

void entrer_mode(Jeu& jeu, Mode_jeu mode)
{
    jeu.mode_jeu = mode;
    jeu.plateau.aide_contexte = Sujet_aide::parametrage;
    remplir_panneau_param(jeu);
    preparer_etape(jeu);
    jeu.carte_pleine_largeur = false;
    dimensionner_carte(jeu);
    afficher_pays(jeu);
}

bool pays_changes(const Jeu& jeu)
{
    for (int i = 1; i <= nb_pays(jeu.table_pays); ++i)
        if (jeu.table_pays[i].etat != jeu.table_pays[i].exclu) return true;
    return false;
}

// The stage order read from the grid, the last checked box of a column
// winning; returns the grid's bit set.
std::int32_t lire_grille(Jeu& jeu)
{
    std::int32_t grille = 0;
    for (int r = 1; r <= 3; ++r) {
        Etape etape = Etape::aucune;
        for (const Etape s : ETAPES)
            if (jeu.plateau.Bouton[grille_bouton(r, s)].Value == 1) etape = s;
        jeu.ordre_etapes[r] = etape;
        if (etape != Etape::aucune) grille += std::int32_t{1} << grille_bouton(r, etape);
    }
    return grille;
}

void valider_param(Jeu& jeu)
{
    const Plateau& p = jeu.plateau;
    jeu.param_valide = true;
    const bool modifie = lire_grille(jeu) != jeu.grille_initiale || pays_changes(jeu);

    if (p.Bouton[10].Value == 1) {
        jeu.defaut_demande = p.Bouton[11].Value == 1;
        if (modifie) {
            jeu.mode_dialogue = Mode_dialogue::sauvegarde;
            ouvrir_parametrage(jeu);
        } else if (jeu.param_nomme && !jeu.param_par_defaut && jeu.defaut_demande) {
            ecrire_fichier_ini(jeu, jeu.fichier_param);
        } else if (!jeu.param_nomme) {
            jeu.mode_dialogue = Mode_dialogue::sauvegarde_avec_scores;
            ouvrir_parametrage(jeu);
        }
    } else {
        const Reponse r = jeu.port.message(
            "Les scores que vous allez réaliser avec ce paramétrage ne seront pas sauvegardés ; "
            "confirmez-vous ce choix ?",
            "Etes-vous certain ?", Icone::question, Boutons::oui_non);
        if (r != Reponse::oui) return;
        enregistrer_param_temporaire(jeu, modifie);
        jeu.param_valide = true;
    }

    if (!jeu.param_valide) return;  // the window was cancelled: editing goes on
    cacher_panneau_param(jeu);
    jeu.mode_jeu = Mode_jeu::aucun;
    preparer_etape(jeu);
    cacher_pays(jeu);
    cacher_panneau(jeu);
}

void annuler_param(Jeu& jeu)
{
    jeu.mode_jeu = Mode_jeu::aucun;
    preparer_etape(jeu);  // also forgets the circles toggled since the panel opened
    jeu.carte_pleine_largeur = false;
    dimensionner_carte(jeu);
    afficher_pays(jeu);
}

}  // namespace

void Menu_definir_Click(Jeu& jeu)
{
    if (confirmer_abandon(jeu)) entrer_mode(jeu, Mode_jeu::edition_parametrage);
}

void Menu_affiche_parametres_Click(Jeu& jeu)
{
    if (confirmer_abandon(jeu)) entrer_mode(jeu, Mode_jeu::affichage_parametrage);
}

void Menu_recharger_Click(Jeu& jeu)
{
    if (!confirmer_abandon(jeu)) return;
    jeu.mode_dialogue = Mode_dialogue::chargement;
    ouvrir_parametrage(jeu);
    entrer_mode(jeu, Mode_jeu::affichage_parametrage);
}

void BTN_Click(Jeu& jeu, int index)
{
    if (index == 1)
        valider_param(jeu);
    else if (index == 2)
        annuler_param(jeu);
}
