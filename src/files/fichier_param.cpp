#include "files/fichier_param.hpp"

#include "data/version.hpp"
#include "files/scores_fichier.hpp"

namespace {

int disposition(std::string_view entete)
{
    if (!entete.starts_with("Version")) return 1;
    if (entete.substr(7, 3) != " 3.") return 2;
    return 3;
}

void lire_exclusions(Parametrage& p, Lecteur_enregistrements& lecteur)
{
    for (int i = 1; i <= NB_PAYS; ++i) p.exclus[i] = lecteur.nouveau().entier();
}

// Score records are kept as they come, so that those before a damage stay.
void interpreter(Parametrage_lu& lu, std::string_view octets)
{
    if (octets.size() > TAILLE_MAX_FICHIER_PARAM) throw Erreur_format("fichier trop long");
    Parametrage& p = lu.parametrage;
    Lecteur_enregistrements lecteur(octets);
    lu.disposition = disposition(lecteur.nouveau().chaine());
    Lecteur_enregistrements relecteur(octets);
    if (lu.disposition == 2) {
        relecteur.nouveau();
        lire_exclusions(p, relecteur);
    } else if (lu.disposition == 3) {
        relecteur.nouveau();
        std::int16_t n = relecteur.nouveau().entier();
        if (n > 3 || n < -1) throw Erreur_format("nombre d'étapes invalide");
        if (n < 0) n = 0;
        for (int k = 1; k <= 3; ++k) p.ordre_etapes[k] = k <= n ? lire_etape(relecteur.nouveau()) : std::int16_t{0};
        lire_exclusions(p, relecteur);
    }
    while (relecteur.reste_enregistrement())
        ajouter_score(p.meilleurs_scores, p.nb_scores, lire_score(relecteur.nouveau()));
}

}  // namespace

Parametrage_lu interpreter_fichier_param(std::string_view octets)
{
    Parametrage_lu lu;
    try {
        interpreter(lu, octets);
    } catch (const Erreur_format&) {
        lu.interpretable = false;
        lu.parametrage.ordre_etapes = Parametrage{}.ordre_etapes;
        lu.parametrage.exclus = {};
    }
    return lu;
}

std::string octets_fichier_param(const Parametrage& p, bool avec_scores)
{
    Ecrivain_enregistrements ecrivain;
    ecrivain.nouveau().chaine(version_jeu);
    ecrivain.nouveau().entier(3);
    for (int k = 1; k <= 3; ++k) ecrivain.nouveau().entier(p.ordre_etapes[k]);
    for (int i = 1; i <= NB_PAYS; ++i) ecrivain.nouveau().entier(p.exclus[i]);
    if (avec_scores) ecrire_scores(ecrivain, p.meilleurs_scores, p.nb_scores);
    return ecrivain.octets();
}
