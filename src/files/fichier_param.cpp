#include "files/fichier_param.hpp"

#include "files/scores_fichier.hpp"

namespace {

int disposition(std::string_view entete)
{
    if (!entete.starts_with("Version")) return 1;
    if (entete.substr(7, 3) != " 3.") return 2;
    return 3;
}

void lire_exclusions(Parametrage& p, Lecteur_enregistrements& lecteur, const Carte& carte)
{
    for (int i = 1; i <= carte.nb_pays(); ++i) p.exclus[i] = lecteur.nouveau().entier();
}

// Score records are kept as they come, so that those before a damage stay.
void interpreter(Parametrage_lu& lu, std::string_view octets, const Carte& carte)
{
    if (octets.size() > taille_max_fichier_param(carte)) throw Erreur_format("fichier trop long");
    Parametrage& p = lu.parametrage;
    Lecteur_enregistrements lecteur(octets);
    const std::string entete = lecteur.nouveau().chaine();
    if (const Carte* autre = carte_d_entete(entete); autre && autre != &carte) {
        lu.autre_carte = autre;
        throw Erreur_format("fichier d'une autre carte");
    }
    // Files of earlier versions were written for the map of 2001 only.
    if (carte.id == Id_carte::europe_2001)
        lu.disposition = disposition(entete);
    else if (entete != carte.entete)
        throw Erreur_format("en-tête inconnu");
    Lecteur_enregistrements relecteur(octets);
    if (lu.disposition == 2) {
        relecteur.nouveau();
        lire_exclusions(p, relecteur, carte);
    } else if (lu.disposition == 3) {
        relecteur.nouveau();
        std::int16_t n = relecteur.nouveau().entier();
        if (n > 3 || n < -1) throw Erreur_format("nombre d'étapes invalide");
        if (n < 0) n = 0;
        for (int k = 1; k <= 3; ++k) p.ordre_etapes[k] = k <= n ? lire_etape(relecteur.nouveau()) : Etape::aucune;
        lire_exclusions(p, relecteur, carte);
    }
    while (relecteur.reste_enregistrement())
        ajouter_score(p.meilleurs_scores, p.nb_scores, lire_score(relecteur.nouveau()));
}

}  // namespace

std::size_t taille_max_fichier_param(const Carte& carte)
{
    return static_cast<std::size_t>(5 + carte.nb_pays() + NB_NIVEAUX * NB_RANGS) * TAILLE_ENREGISTREMENT;
}

Parametrage parametrage_par_defaut(const Carte& carte)
{
    Parametrage p;
    p.exclus.assign(static_cast<std::size_t>(carte.nb_pays()) + 1, 0);
    return p;
}

Parametrage_lu interpreter_fichier_param(std::string_view octets, const Carte& carte)
{
    Parametrage_lu lu{3, true, nullptr, parametrage_par_defaut(carte)};
    try {
        interpreter(lu, octets, carte);
    } catch (const Erreur_format&) {
        lu.interpretable = false;
        lu.parametrage.ordre_etapes = Parametrage{}.ordre_etapes;
        lu.parametrage.exclus = parametrage_par_defaut(carte).exclus;
    }
    return lu;
}

std::string octets_fichier_param(const Parametrage& p, bool avec_scores, const Carte& carte)
{
    Ecrivain_enregistrements ecrivain;
    ecrivain.nouveau().chaine(carte.entete);
    ecrivain.nouveau().entier(3);
    for (int k = 1; k <= 3; ++k) ecrivain.nouveau().entier(valeur(p.ordre_etapes[k]));
    for (int i = 1; i <= carte.nb_pays(); ++i) ecrivain.nouveau().entier(p.exclus[i]);
    if (avec_scores) ecrire_scores(ecrivain, p.meilleurs_scores, p.nb_scores);
    return ecrivain.octets();
}
