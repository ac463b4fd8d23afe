#include "engine/commandes/demarrage.hpp"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/ecran/affichage.hpp"
#include "engine/ecran/conseil_resolution.hpp"
#include "engine/ecran/disposition.hpp"
#include "engine/ecran/fenetre_centree.hpp"
#include "engine/socle/ecriture.hpp"
#include "engine/socle/jeu.hpp"
#include "files/fichier_infos.hpp"
#include "files/fichier_ini.hpp"
#include "files/fichiers.hpp"
#include "engine/regles/fichiers_param.hpp"

namespace fs = std::filesystem;

namespace {

const std::string nom_fichier_ancien = "OSTRAL.SCO";

// The legacy best-scores file of the map of 2001 becomes its default settings
// file, unless one exists.
void reprendre_ancien_fichier(const Carte& carte)
{
    if (carte.id != Id_carte::europe_2001 || !fichier_existe(nom_fichier_ancien)) return;
    std::error_code erreur;
    if (fichier_existe(carte.fichier_param))
        fs::remove(nom_fichier_ancien, erreur);
    else
        fs::rename(nom_fichier_ancien, carte.fichier_param, erreur);
}

std::string fichier_param_de_depart(Jeu& jeu)
{
    const Carte& carte = *jeu.carte;
    const auto pointe = lire_fichier_ini(carte.fichier_ini);
    if (!pointe) return carte.fichier_param;
    if (!chemin_parametrage_acceptable(*pointe)) {
        jeu.port.message("Le fichier " + carte.fichier_ini + " désigne « " + *pointe +
                             " », qui n'est pas un fichier de paramétrage (.SCE) ; le paramétrage "
                             "par défaut est utilisé.",
                         "Fichier de démarrage ignoré", Icone::exclamation);
        return carte.fichier_param;
    }
    return *pointe;
}

std::string dossier_de_travail()
{
    std::string dossier = fs::current_path().string();
    if (dossier.empty() || dossier.back() != fs::path::preferred_separator)
        dossier += fs::path::preferred_separator;
    return dossier;
}

}  // namespace

void creer_fichier_infos(Jeu& jeu)
{
    jeu.port.message("Apparamment, le fichier facultatif d'information sur les pays n'existe pas ; "
                     "j'en recrée un, que vous pourrez compléter par la commande Outils du jeu",
                     "Création du fichier Info", Icone::information);
    ecrire_fichier(jeu, jeu.carte->fichier_infos, [&] {
        return octets_fichier_infos(jeu.table_pays, texte_fiche_attente);
    });
}

Modele_patience preparer_ecran_attente(Jeu& jeu)
{
    const Metriques_ecran ecran = jeu.port.metriques_ecran();
    jeu.largeur_ecran = ecran.largeur;
    jeu.hauteur_ecran = ecran.hauteur;
    jeu.bits_par_pixel = ecran.bits_par_pixel;

    Modele_patience patience;
    patience.titre = "Chargement du programme en cours...  (" + version_jeu + ")";
    patience.Adresse =
        "Les pays d'Ostral est un jeu libre pour apprendre les pays de l'Europe, leurs capitales "
        "et leurs drapeaux. Ses sources, ses nouvelles versions et la page où proposer vos idées "
        "ou signaler un problème se trouvent sur le dépôt du projet Les pays d'Ostral.";
    patience.fenetre = fenetre_centree(jeu, LARGEUR_PATIENCE, HAUTEUR_PATIENCE);
    conseil_resolution(jeu, patience);
    return patience;
}

void charger_ecran_principal(Jeu& jeu)
{
    const Metriques_ecran ecran = jeu.port.metriques_ecran();
    jeu.largeur_ecran = ecran.largeur;
    jeu.hauteur_ecran = ecran.hauteur;
    initialiser_programme(jeu);
}

void initialiser_programme(Jeu& jeu)
{
    Plateau& p = jeu.plateau;
    jeu.fichier_aide = "OSTRAL.HLP";
    reprendre_ancien_fichier(*jeu.carte);
    jeu.fichier_param = fichier_param_de_depart(jeu);
    charger_noms_pays(jeu.table_pays, *jeu.carte);
    jeu.port.images_de_carte(*jeu.carte, p);
    if (!fichier_existe(jeu.carte->fichier_infos)) creer_fichier_infos(jeu);
    lire_fichier_param(jeu);
    jeu.progres.charger(*jeu.carte);

    jeu.hauteur_cadre = static_cast<std::int16_t>(p.Image_recherchee.Height);
    jeu.largeur_cadre = static_cast<std::int16_t>(p.Image_recherchee.Width);
    disposer_ecran(jeu);
    jeu.port.semer_hasard(jeu.port.horloge());

    for (int i = 1; i <= nb_pays(jeu.table_pays); ++i) {
        p.pays[i].Visible = p.rond[i].Visible = p.inv[i].Visible = false;
        Donnees_pays& d = jeu.table_pays[i];
        d.gauche_rond = static_cast<std::int16_t>(p.rond[i].Left);
        d.haut_rond = static_cast<std::int16_t>(p.rond[i].Top);
        d.gauche_pays = static_cast<std::int16_t>(p.pays[i].Left);
        d.haut_pays = static_cast<std::int16_t>(p.pays[i].Top);
        p.inv[i].Left = p.pays[i].Left;
        p.inv[i].Top = p.pays[i].Top;
    }

    const std::string dossier = dossier_de_travail();
    const char* noms_sons[6] = {"", "carte_er.wav", "carte_ok.wav", "carte_ga.wav", "carte_pe.wav", "carte_hl.wav"};
    for (int k = 1; k <= 5; ++k) jeu.sons[k] = dossier + noms_sons[k];

    jeu.niveau = Niveau::aucun;
    cacher_panneau(jeu);
    jeu.carte_pleine_largeur = false;
    dimensionner_carte(jeu);
    afficher_pays(jeu);
    jeu.partie_vierge = true;
    jeu.partie_terminee = false;
}
