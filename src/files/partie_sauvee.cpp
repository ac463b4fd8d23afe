#include "files/partie_sauvee.hpp"

#include <array>
#include <optional>

#include "engine/affichage.hpp"
#include "engine/jeu.hpp"
#include "files/enregistrements.hpp"
#include "files/fichier_ini.hpp"
#include "files/fichier_param.hpp"
#include "files/fichiers.hpp"
#include "files/scores_fichier.hpp"

namespace {

// What the temporary settings carry inside a saved game.
struct Parametrage_embarque {
    std::array<std::int16_t, 4> ordre_etapes{};
    Table_scores meilleurs_scores{};
    Compte_scores nb_scores{};
};

// A saved game read whole before anything of the current game changes.
struct Partie_lue {
    std::string fichier_param;
    std::optional<Parametrage_embarque> parametrage;
    std::int16_t mode_jeu = 0;
    std::string nom_joueur;
    std::int16_t niveau = 0;
    std::int32_t score = 0;
    std::array<std::int16_t, NB_PAYS + 1> etats{};
};

// Refusals other than a damaged record, each with its own message.
struct Refus {
    std::string texte;
    std::string titre;
    Icone icone;
};

Refus refus_version()
{
    return {"Impossible de reprendre avec le jeu en version " + version_jeu +
                " une parte interrompue avec une version antérieure du jeu !",
            "Pas possible", Icone::arret};
}

Refus refus_illisible(const std::string& chemin)
{
    return {"Le fichier « " + chemin + " » ne peut pas être lu ; la partie ne peut pas être reprise.",
            "Lecture impossible", Icone::arret};
}

Refus refus_endommagee(const std::string& chemin)
{
    return {"La partie enregistrée dans « " + chemin +
                " » est endommagée ; elle ne peut pas être reprise. Le fichier est conservé tel quel.",
            "Partie illisible", Icone::arret};
}

Refus refus_parametrage(const std::string& chemin, const std::string& parametrage)
{
    return {"La partie enregistrée dans « " + chemin + " » désigne « " + parametrage +
                " », qui n'est pas un fichier de paramétrage (.SCE) ; elle ne peut pas être reprise.",
            "Partie refusée", Icone::arret};
}

// Throws Erreur_format on any damage; a state may only be 0 or -1, and each
// country must be given once, or the remaining count would not match the board.
Partie_lue interpreter(Lecteur_enregistrements& lecteur)
{
    Partie_lue partie;
    partie.fichier_param = lecteur.nouveau().chaine();
    if (partie.fichier_param == nom_fichier_temporaire) {
        Parametrage_embarque& p = partie.parametrage.emplace();
        for (int k = 1; k <= 3; ++k) p.ordre_etapes[k] = lire_etape(lecteur.nouveau());
        const std::int16_t n = lecteur.nouveau().entier();
        if (n < 0) throw Erreur_format("nombre de scores invalide");
        for (int k = 0; k < n; ++k) ajouter_score(p.meilleurs_scores, p.nb_scores, lire_score(lecteur.nouveau()));
    }
    partie.mode_jeu = lecteur.nouveau().entier();
    if (partie.mode_jeu < 1 || partie.mode_jeu > 3) throw Erreur_format("étape invalide");
    partie.nom_joueur = lecteur.nouveau().chaine();
    partie.niveau = lecteur.nouveau().entier();
    if (partie.niveau < 1 || partie.niveau > NB_NIVEAUX) throw Erreur_format("niveau invalide");
    partie.score = lecteur.nouveau().long_();
    std::array<bool, NB_PAYS + 1> vu{};
    for (int k = 1; k <= NB_PAYS; ++k) {
        lecteur.nouveau();
        const std::int16_t i = lecteur.entier();
        const std::int16_t etat = lecteur.entier();
        if (i < 1 || i > NB_PAYS || vu[i]) throw Erreur_format("pays invalide");
        if (etat != 0 && etat != -1) throw Erreur_format("état invalide");
        vu[i] = true;
        partie.etats[i] = etat;
    }
    return partie;
}

std::optional<Refus> lire_partie(const std::string& chemin, Partie_lue& partie)
{
    const auto octets = lire_fichier(chemin);
    if (!octets) return refus_illisible(chemin);
    Lecteur_enregistrements lecteur(*octets);
    try {
        if (lecteur.nouveau().chaine() != version_jeu) return refus_version();
    } catch (const Erreur_format&) {
        return refus_version();
    }
    try {
        partie = interpreter(lecteur);
    } catch (const Erreur_format&) {
        return refus_endommagee(chemin);
    }
    // The settings file named here is later rewritten by the game.
    if (!partie.parametrage && !chemin_parametrage_acceptable(partie.fichier_param))
        return refus_parametrage(chemin, partie.fichier_param);
    return std::nullopt;
}

}  // namespace

bool sauver_partie(Jeu& jeu, const std::string& chemin)
{
    Ecrivain_enregistrements ecrivain;
    try {
        ecrivain.nouveau().chaine(version_jeu);
        ecrivain.nouveau().chaine(jeu.fichier_param);
        if (jeu.fichier_param == nom_fichier_temporaire) {
            for (int k = 1; k <= 3; ++k) ecrivain.nouveau().entier(jeu.ordre_etapes[k]);
            ecrivain.nouveau().entier(
                static_cast<std::int16_t>(jeu.nb_scores[1] + jeu.nb_scores[2] + jeu.nb_scores[3]));
            ecrire_scores(ecrivain, jeu.meilleurs_scores, jeu.nb_scores);
        }
        ecrivain.nouveau().entier(valeur(jeu.mode_jeu));
        ecrivain.nouveau().chaine(jeu.nom_joueur);
        ecrivain.nouveau().entier(jeu.niveau);
        ecrivain.nouveau().long_(jeu.score);
        for (std::int16_t i = 1; i <= NB_PAYS; ++i) ecrivain.nouveau().entier(i).entier(jeu.table_pays[i].etat);
    } catch (const Erreur_trop_long&) {
        signaler_texte_trop_long(jeu, chemin);
        return false;
    }
    if (!remplacer_fichier(chemin, ecrivain.octets())) {
        signaler_ecriture_impossible(jeu, chemin);
        return false;
    }
    return true;
}

bool charger_partie(Jeu& jeu, const std::string& chemin)
{
    Partie_lue partie;
    if (const auto refus = lire_partie(chemin, partie)) {
        jeu.port.message(refus->texte, refus->titre, refus->icone);
        return false;
    }

    vider_meilleurs_scores(jeu);
    jeu.fichier_param = partie.fichier_param;
    if (partie.parametrage) {
        jeu.ordre_etapes = partie.parametrage->ordre_etapes;
        jeu.meilleurs_scores = partie.parametrage->meilleurs_scores;
        jeu.nb_scores = partie.parametrage->nb_scores;
    } else {
        lire_fichier_param(jeu);
    }
    jeu.mode_jeu = mode_etape(partie.mode_jeu);
    jeu.nom_joueur = partie.nom_joueur;
    jeu.niveau = partie.niveau;
    // The stage set-up resets the board that the score and states then restore.
    preparer_etape(jeu);
    jeu.score = partie.score;
    jeu.nb_restants = NB_PAYS;
    for (int i = 1; i <= NB_PAYS; ++i) {
        jeu.table_pays[i].etat = partie.etats[i];
        if (partie.etats[i] == -1) --jeu.nb_restants;
    }
    return true;
}
