#include "files/partie_sauvee.hpp"

#include "data/etats.hpp"
#include "data/version.hpp"
#include "files/fichier_ini.hpp"
#include "files/scores_fichier.hpp"

namespace {

// Throws Erreur_format on any damage; a state may only be 0 or -1, and each
// country must be given once, or the remaining count would not match the board.
Partie_sauvee interpreter(Lecteur_enregistrements& lecteur, const Carte& carte)
{
    Partie_sauvee partie;
    partie.fichier_param = lecteur.nouveau().chaine();
    if (partie.fichier_param == nom_fichier_temporaire) {
        Parametrage_embarque& p = partie.parametrage.emplace();
        for (int k = 1; k <= 3; ++k) p.ordre_etapes[k] = lire_etape(lecteur.nouveau());
        const std::int16_t n = lecteur.nouveau().entier();
        if (n < 0) throw Erreur_format("nombre de scores invalide");
        for (int k = 0; k < n; ++k) ajouter_score(p.meilleurs_scores, p.nb_scores, lire_score(lecteur.nouveau()));
    }
    partie.etape = lire_etape(lecteur.nouveau());
    if (partie.etape == Etape::aucune) throw Erreur_format("étape invalide");
    partie.nom_joueur = lecteur.nouveau().chaine();
    const std::int16_t niveau = lecteur.nouveau().entier();
    if (niveau < 1 || niveau > NB_NIVEAUX) throw Erreur_format("niveau invalide");
    partie.niveau = static_cast<Niveau>(niveau);
    partie.score = lecteur.nouveau().long_();
    const int n = carte.nb_pays();
    std::vector<bool> vu(static_cast<std::size_t>(n) + 1);
    partie.etats.assign(static_cast<std::size_t>(n) + 1, 0);
    for (int k = 1; k <= n; ++k) {
        lecteur.nouveau();
        const std::int16_t i = lecteur.entier();
        const std::int16_t etat = lecteur.entier();
        if (i < 1 || i > n || vu[i]) throw Erreur_format("pays invalide");
        if (etat != 0 && etat != -1) throw Erreur_format("état invalide");
        vu[i] = true;
        partie.etats[i] = etat;
    }
    return partie;
}

}  // namespace

std::size_t taille_max_partie(const Carte& carte)
{
    return static_cast<std::size_t>(6 + NB_NIVEAUX * NB_RANGS + 4 + carte.nb_pays()) * TAILLE_ENREGISTREMENT;
}

Partie_lue interpreter_partie_sauvee(std::string_view octets, const Carte& carte)
{
    Partie_lue lu;
    Lecteur_enregistrements lecteur(octets);
    try {
        const std::string entete = lecteur.nouveau().chaine();
        if (entete != carte.entete) {
            lu.autre_carte = carte_d_entete(entete);
            lu.refus = lu.autre_carte ? Refus_partie::autre_carte : Refus_partie::version;
        }
    } catch (const Erreur_format&) {
        lu.refus = Refus_partie::version;
    }
    if (lu.refus) return lu;
    try {
        if (octets.size() > taille_max_partie(carte)) throw Erreur_format("fichier trop long");
        lu.partie = interpreter(lecteur, carte);
    } catch (const Erreur_format&) {
        lu.refus = Refus_partie::endommagee;
        return lu;
    }
    // The settings file named here is later rewritten by the game.
    if (!lu.partie.parametrage && !chemin_parametrage_acceptable(lu.partie.fichier_param))
        lu.refus = Refus_partie::parametrage;
    return lu;
}

std::string octets_partie_sauvee(const Partie_sauvee& partie, const Carte& carte)
{
    Ecrivain_enregistrements ecrivain;
    ecrivain.nouveau().chaine(carte.entete);
    ecrivain.nouveau().chaine(partie.fichier_param);
    if (partie.parametrage) {
        const Parametrage_embarque& p = *partie.parametrage;
        for (int k = 1; k <= 3; ++k) ecrivain.nouveau().entier(valeur(p.ordre_etapes[k]));
        ecrivain.nouveau().entier(static_cast<std::int16_t>(p.nb_scores[1] + p.nb_scores[2] + p.nb_scores[3]));
        ecrire_scores(ecrivain, p.meilleurs_scores, p.nb_scores);
    }
    ecrivain.nouveau().entier(valeur(partie.etape));
    ecrivain.nouveau().chaine(partie.nom_joueur);
    ecrivain.nouveau().entier(valeur(partie.niveau));
    ecrivain.nouveau().long_(partie.score);
    for (std::int16_t i = 1; i <= carte.nb_pays(); ++i) ecrivain.nouveau().entier(i).entier(partie.etats[i]);
    return ecrivain.octets();
}
