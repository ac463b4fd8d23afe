#include "files/fichier_param.hpp"

#include <string>
#include <string_view>

#include "engine/jeu.hpp"
#include "files/enregistrements.hpp"
#include "files/fichiers.hpp"
#include "files/scores_fichier.hpp"

namespace {

// Layout 1 holds score records only; layout 2 has a header and the flags but
// no stage order; layout 3 is the one written.
int disposition(const std::string& entete)
{
    const std::string_view s = entete;
    if (!s.starts_with("Version")) return 1;
    if (s.substr(7, 3) != " 3.") return 2;
    return 3;
}

void parametres_par_defaut(Jeu& jeu)
{
    jeu.ordre_etapes = {0, 1, 2, 3};
    for (int i = 1; i <= NB_PAYS; ++i) jeu.table_pays[i].exclu = 0;
}

void lire_exclusions(Jeu& jeu, Lecteur_enregistrements& lecteur)
{
    for (int i = 1; i <= NB_PAYS; ++i) jeu.table_pays[i].exclu = lecteur.nouveau().entier();
}

// Reads the whole file into the game, score records kept as they come, and
// returns its layout. Throws Erreur_format where the file stops making sense.
int interpreter(Jeu& jeu, const std::string& octets)
{
    Lecteur_enregistrements lecteur(octets);
    const int sorte = disposition(lecteur.nouveau().chaine());
    Lecteur_enregistrements relecteur(octets);
    if (sorte == 1) {
        parametres_par_defaut(jeu);
    } else if (sorte == 2) {
        jeu.ordre_etapes = {0, 1, 2, 3};
        relecteur.nouveau();
        lire_exclusions(jeu, relecteur);
    } else {
        relecteur.nouveau();
        std::int16_t n = relecteur.nouveau().entier();
        if (n > 3 || n < -1) throw Erreur_format("nombre d'étapes invalide");
        if (n < 0) n = 0;
        for (int k = 1; k <= 3; ++k)
            jeu.ordre_etapes[k] = k <= n ? lire_etape(relecteur.nouveau()) : std::int16_t{0};
        lire_exclusions(jeu, relecteur);
    }
    while (relecteur.reste_enregistrement()) {
        const Score_lu lu = lire_score(relecteur.nouveau());
        ajouter_score(jeu.meilleurs_scores, jeu.nb_scores, lu);
    }
    return sorte;
}

}  // namespace

void lire_fichier_param(Jeu& jeu)
{
    vider_meilleurs_scores(jeu);
    if (!fichier_existe(jeu.fichier_param)) {
        parametres_par_defaut(jeu);
        return;
    }
    int sorte = 0;
    try {
        const auto octets = lire_fichier(jeu.fichier_param);
        if (!octets) throw Erreur_format("fichier illisible");
        sorte = interpreter(jeu, *octets);
    } catch (const Erreur_format&) {
        jeu.port.message("Le fichier sélectionné n'est pas interprétable !", "Erreur de format",
                         Icone::information);
        parametres_par_defaut(jeu);
        return;
    }
    if (sorte != 3) ecrire_fichier_param(jeu, true);
}

bool ecrire_fichier_param(Jeu& jeu, bool avec_scores)
{
    Ecrivain_enregistrements ecrivain;
    try {
        ecrivain.nouveau().chaine(version_jeu);
        ecrivain.nouveau().entier(3);
        for (int k = 1; k <= 3; ++k) ecrivain.nouveau().entier(jeu.ordre_etapes[k]);
        for (int i = 1; i <= NB_PAYS; ++i) ecrivain.nouveau().entier(jeu.table_pays[i].exclu);
        if (avec_scores) ecrire_scores(ecrivain, jeu.meilleurs_scores, jeu.nb_scores);
    } catch (const Erreur_trop_long&) {
        signaler_texte_trop_long(jeu, jeu.fichier_param);
        return false;
    }
    if (!remplacer_fichier(jeu.fichier_param, ecrivain.octets())) {
        signaler_ecriture_impossible(jeu, jeu.fichier_param);
        return false;
    }
    return true;
}

void vider_meilleurs_scores(Jeu& jeu)
{
    for (int l = 1; l <= NB_NIVEAUX; ++l) {
        jeu.nb_scores[l] = 0;
        for (int r = 1; r <= NB_RANGS; ++r) jeu.meilleurs_scores[l][r] = {};
    }
}

void raz_scores(Jeu& jeu)
{
    const Reponse r = jeu.port.message(
        "Confirmez-vous que vous voulez perdre définitivement la trace de vos performances ?",
        "Remise à zéro des meilleurs scores", Icone::question, Boutons::oui_non);
    if (r != Reponse::oui) return;
    vider_meilleurs_scores(jeu);
    ecrire_fichier_param(jeu, false);
}
