/*
 * Grades how well a player knows each country from their first-click success, ranks countries from
 * least known, and turns a chosen set into practice settings. Making the settings marks each
 * country chosen or not, sets the lone stage kind, saves the temporary settings, resets the stage
 * and the map, then offers a new game.
 */
#include "engine/entrainement.hpp"

#include <algorithm>

#include "engine/affichage.hpp"
#include "engine/disposition.hpp"
#include "engine/fin_partie.hpp"
#include "engine/jeu.hpp"
#include "engine/nouvelle_partie.hpp"
#include "settings/fichiers_param.hpp"

namespace {

// Kind 1 is countries, 2 capitals, and any other value flags.
const char* nom_etape(std::int16_t sorte)
{
    switch (sorte) {
    case 1: return "des pays";
    case 2: return "des capitales";
    default: return "des drapeaux";
    }
}

}  // namespace

Connaissance connaissance(const Bilan_question& b)
{
    if (b.posees == 0) return Connaissance::jamais_posee;
    // In whole numbers: first / asked against 1/2, 3/4 and 9/10.
    const std::uint64_t reussies = b.du_premier_coup, posees = b.posees;
    if (2 * reussies < posees) return Connaissance::faible;
    if (4 * reussies < 3 * posees) return Connaissance::en_progres;
    if (posees >= 3 && 10 * reussies >= 9 * posees) return Connaissance::maitrisee;
    return Connaissance::connue;
}

std::vector<std::int16_t> pays_du_plus_faible(const Progres_joueur& joueur, std::int16_t sorte)
{
    std::vector<std::int16_t> pays;
    // Every country from 1 to NB_PAYS; the stable sort keeps the table's order among full ties.
    for (std::int16_t p = 1; p <= NB_PAYS; ++p) pays.push_back(p);
    const auto& bilans = joueur.bilans[sorte];
    std::stable_sort(pays.begin(), pays.end(), [&](std::int16_t a, std::int16_t b) {
        const Bilan_question& x = bilans[a];
        const Bilan_question& y = bilans[b];
        // (found + 1) / (asked + 2), compared without division.
        const std::uint64_t gx = (std::uint64_t{x.du_premier_coup} + 1) * (std::uint64_t{y.posees} + 2);
        const std::uint64_t gy = (std::uint64_t{y.du_premier_coup} + 1) * (std::uint64_t{x.posees} + 2);
        if (gx != gy) return gx < gy;
        // Wrong clicks weighed per (asked + 1); more comes first, then more lamps, then the
        // earlier last day.
        const std::uint64_t ex = std::uint64_t{x.erreurs} * (y.posees + 1), ey = std::uint64_t{y.erreurs} * (x.posees + 1);
        if (ex != ey) return ex > ey;
        if (x.lampes != y.lampes) return x.lampes > y.lampes;
        return x.dernier_jour < y.dernier_jour;
    });
    return pays;
}

bool entrainer(Jeu& jeu, const std::vector<std::int16_t>& pays, std::int16_t sorte)
{
    // The player keeping their game leaves everything unchanged and returns false.
    if (!confirmer_abandon(jeu)) return false;

    // The choice made as on the map: `etat` holds it until the settings adopt it.
    const std::array<std::int16_t, 4> ordre{0, sorte, 0, 0};
    bool modifie = jeu.ordre_etapes != ordre;
    // Chosen countries get 0 and the others -1; modifie turns true when the stage order or any
    // country's mark differs from what exclu holds.
    for (int i = 1; i <= NB_PAYS; ++i) {
        const bool choisi = std::find(pays.begin(), pays.end(), i) != pays.end();
        jeu.table_pays[i].etat = choisi ? 0 : -1;
        modifie = modifie || jeu.table_pays[i].etat != jeu.table_pays[i].exclu;
    }
    jeu.ordre_etapes = ordre;
    enregistrer_param_temporaire(jeu, modifie);

    jeu.mode_jeu = Mode_jeu::aucun;
    preparer_etape(jeu);
    cacher_pays(jeu);
    cacher_panneau(jeu);
    // The map goes back to its normal width before it is sized again.
    jeu.carte_pleine_largeur = false;
    dimensionner_carte(jeu);

    const std::string texte = "Le jeu est paramétré pour vous entraîner sur les " + std::to_string(pays.size()) +
                              " pays que vous connaissez le moins, à la seule étape " + nom_etape(sorte) +
                              ". Ce paramétrage n'est pas sauvegardé sous un nom et garde ses propres meilleurs "
                              "scores ; vos fichiers de paramétrage sont inchangés.\n"
                              "Voulez-vous commencer une nouvelle partie ?";
    // Only "Oui" starts a new game; the settings stay adopted and the result is true either way.
    if (jeu.port.message(texte, "Entraînement", Icone::question, Boutons::oui_non) == Reponse::oui)
        nouvelle_partie_commande(jeu);
    return true;
}
