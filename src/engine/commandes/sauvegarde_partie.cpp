#include "engine/commandes/sauvegarde_partie.hpp"

#include "engine/ecran/affichage.hpp"
#include "engine/socle/ecriture.hpp"
#include "engine/socle/jeu.hpp"
#include "files/fichiers.hpp"
#include "files/partie_sauvee.hpp"
#include "engine/regles/fichiers_param.hpp"

namespace {

void refuser(Jeu& jeu, const Partie_lue& lu, const std::string& chemin)
{
    switch (*lu.refus) {
    case Refus_partie::version:
        jeu.port.message("Impossible de reprendre avec le jeu en version " + version_jeu +
                             " une parte interrompue avec une version antérieure du jeu !",
                         "Pas possible", Icone::arret);
        break;
    case Refus_partie::endommagee:
        jeu.port.message("La partie enregistrée dans « " + chemin +
                             " » est endommagée ; elle ne peut pas être reprise. Le fichier est conservé tel quel.",
                         "Partie illisible", Icone::arret);
        break;
    case Refus_partie::parametrage:
        jeu.port.message("La partie enregistrée dans « " + chemin + " » désigne « " + lu.partie.fichier_param +
                             " », qui n'est pas un fichier de paramétrage (.SCE) ; elle ne peut pas être reprise.",
                         "Partie refusée", Icone::arret);
        break;
    case Refus_partie::autre_carte:
        jeu.port.message("La partie enregistrée dans « " + chemin + " » se joue sur la carte « " +
                             lu.autre_carte->nom + " » ; choisissez cette carte dans le menu Affichage, "
                             "Carte, pour la reprendre.",
                         "Partie d'une autre carte", Icone::exclamation);
        break;
    }
}

Partie_sauvee partie_du_jeu(const Jeu& jeu)
{
    Partie_sauvee partie;
    partie.fichier_param = jeu.fichier_param;
    if (jeu.fichier_param == nom_fichier_temporaire)
        partie.parametrage = Parametrage_embarque{jeu.ordre_etapes, jeu.meilleurs_scores, jeu.nb_scores};
    partie.etape = etape_du_mode(jeu.mode_jeu);
    partie.nom_joueur = jeu.nom_joueur;
    partie.niveau = jeu.niveau;
    partie.score = jeu.score;
    for (const Donnees_pays& d : jeu.table_pays) partie.etats.push_back(d.etat);
    return partie;
}

}  // namespace

bool sauver_partie(Jeu& jeu, const std::string& chemin)
{
    return ecrire_fichier(jeu, chemin, [&] { return octets_partie_sauvee(partie_du_jeu(jeu), *jeu.carte); });
}

bool charger_partie(Jeu& jeu, const std::string& chemin)
{
    const auto octets = lire_fichier(chemin, taille_max_partie(*jeu.carte));
    if (!octets) {
        jeu.port.message("Le fichier « " + chemin + " » ne peut pas être lu ; la partie ne peut pas être reprise.",
                         "Lecture impossible", Icone::arret);
        return false;
    }
    const Partie_lue lu = interpreter_partie_sauvee(*octets, *jeu.carte);
    if (lu.refus) {
        refuser(jeu, lu, chemin);
        return false;
    }
    const Partie_sauvee& partie = lu.partie;

    vider_meilleurs_scores(jeu);
    jeu.fichier_param = partie.fichier_param;
    if (partie.parametrage) {
        jeu.ordre_etapes = partie.parametrage->ordre_etapes;
        jeu.meilleurs_scores = partie.parametrage->meilleurs_scores;
        jeu.nb_scores = partie.parametrage->nb_scores;
    } else {
        lire_fichier_param(jeu);
    }
    jeu.mode_jeu = mode_etape(partie.etape);
    jeu.nom_joueur = partie.nom_joueur;
    jeu.niveau = partie.niveau;
    // The stage set-up resets the board that the score and states then restore.
    preparer_etape(jeu);
    jeu.score = partie.score;
    jeu.nb_restants = nb_pays(jeu.table_pays);
    for (std::int16_t i = 1; i <= nb_pays(jeu.table_pays); ++i) {
        jeu.table_pays[i].etat = partie.etats[i];
        if (partie.etats[i] != -1) continue;
        --jeu.nb_restants;
        // The set-up drew every country in play as still to find.
        if (jeu.table_pays[i].exclu == 0) marquer_trouve(jeu, i);
    }
    return true;
}
