/*
 * Rates how well a player knows each country from first-click counts, orders the countries weakest
 * first, and turns a chosen list into practice settings. entrainer keeps a copy of the settings in
 * force (file, stage order, exclusions, best scores) in jeu.entrainement, marks the chosen
 * countries in `etat`, and writes the temporary settings file. revenir_au_parametrage_habituel
 * puts that copy back. A practice that follows another keeps the first copy, so the way back leads
 * to the settings from before any practice.
 */
#include "engine/progres/entrainement.hpp"

#include <algorithm>

#include "engine/ecran/affichage.hpp"
#include "engine/ecran/disposition.hpp"
#include "engine/regles/fin_partie.hpp"
#include "engine/socle/jeu.hpp"
#include "engine/regles/nouvelle_partie.hpp"
#include "engine/regles/fichiers_param.hpp"

namespace {

const std::string titre_entrainement = "Entraînement";

// Copies the settings in force. It pushes one exclusion for every table entry, index 0 included,
// so e.exclus[i] matches table_pays[i] when they are restored.
Entrainement parametrage_habituel(const Jeu& jeu)
{
    Entrainement e;
    e.fichier_param = jeu.fichier_param;
    e.ordre_etapes = jeu.ordre_etapes;
    for (const Donnees_pays& d : jeu.table_pays) e.exclus.push_back(d.exclu);
    e.meilleurs_scores = jeu.meilleurs_scores;
    e.nb_scores = jeu.nb_scores;
    return e;
}

// No game and no question: the board as after the settings mode's OK.
void plateau_sans_partie(Jeu& jeu)
{
    jeu.mode_jeu = Mode_jeu::aucun;
    preparer_etape(jeu);
    cacher_pays(jeu);
    cacher_panneau(jeu);
    // The flag is cleared before dimensionner_carte, which runs last so it sizes the map with the
    // flag already off.
    jeu.carte_pleine_largeur = false;
    dimensionner_carte(jeu);
}

// nb < demandes only when the list was not cut, so every country left out is mastered. For
// example, 4 countries out of 50 with 10 asked gives "sur les 4 pays … 10 étaient demandés, mais
// les 46 autres sont déjà maîtrisés".
std::string texte_entrainement(const std::string& joueur, std::size_t nb, Etape etape, int demandes, std::size_t total)
{
    const std::string n = std::to_string(nb);
    std::string texte = "Le jeu est paramétré pour entraîner " + joueur;
    if (nb < static_cast<std::size_t>(demandes))
        texte += " sur les " + n + " pays qui lui restent à maîtriser, à la seule étape des " + nom_etape(etape) +
                 " : " + std::to_string(demandes) + " étaient demandés, mais les " + std::to_string(total - nb) +
                 " autres sont déjà maîtrisés (posés au moins 3 fois et trouvés du premier coup au moins 9 fois "
                 "sur 10).";
    else
        texte += " sur ses " + n + " pays les moins connus, à la seule étape des " + nom_etape(etape) + ".";
    return texte +
           " Ce paramétrage n'est pas sauvegardé sous un nom et garde ses propres meilleurs scores ; vos fichiers "
           "de paramétrage sont inchangés, et « Paramétrer > Revenir au paramétrage habituel » vous rend le "
           "vôtre.\nVoulez-vous commencer une nouvelle partie ?";
}

}  // namespace

// For example, 7 of 10 is not weak (14 ≥ 10) but is in progress (28 < 30). 9 of 10 is mastered (90
// ≥ 90). 2 of 2 is only known, because it was asked fewer than 3 times. The 64-bit products cannot
// wrap.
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

std::vector<std::int16_t> pays_du_plus_faible(const Progres_joueur& joueur, Etape etape, int nb_pays)
{
    std::vector<std::int16_t> pays;
    // Countries are numbered from 1, and bilans is indexed by that number.
    for (std::int16_t p = 1; p <= nb_pays; ++p) pays.push_back(p);
    const auto& bilans = joueur.bilans[indice(etape)];
    std::stable_sort(pays.begin(), pays.end(), [&](std::int16_t a, std::int16_t b) {
        const Bilan_question& x = bilans[a];
        const Bilan_question& y = bilans[b];
        // (found + 1) / (asked + 2), compared without division.
        const std::uint64_t gx = (std::uint64_t{x.du_premier_coup} + 1) * (std::uint64_t{y.posees} + 2);
        // For example, never asked gives 1/2, and 3 of 4 gives 4/6. Then gx = 1·6 = 6 < gy = 4·2 =
        // 8, so the never-asked country comes first.
        const std::uint64_t gy = (std::uint64_t{y.du_premier_coup} + 1) * (std::uint64_t{x.posees} + 2);
        if (gx != gy) return gx < gy;
        // Errors per (asked + 1), cross-multiplied. The higher rate sorts first.
        const std::uint64_t ex = std::uint64_t{x.erreurs} * (std::uint64_t{y.posees} + 1);
        const std::uint64_t ey = std::uint64_t{y.erreurs} * (std::uint64_t{x.posees} + 1);
        if (ex != ey) return ex > ey;
        if (x.lampes != y.lampes) return x.lampes > y.lampes;
        // An older dernier_jour sorts first. Full ties keep the table order because the sort is
        // stable.
        return x.dernier_jour < y.dernier_jour;
    });
    return pays;
}

std::vector<std::int16_t> pays_a_maitriser(const Progres_joueur& joueur, Etape etape, int nb_pays)
{
    std::vector<std::int16_t> pays = pays_du_plus_faible(joueur, etape, nb_pays);
    // erase_if keeps the relative order, so the result is still weakest first.
    std::erase_if(
        pays, [&](std::int16_t p) { return connaissance(joueur.bilans[indice(etape)][p]) == Connaissance::maitrisee; });
    return pays;
}

bool entrainer(Jeu& jeu, const std::string& joueur, const std::vector<std::int16_t>& pays, Etape etape, int demandes)
{
    // The window offers no practice when every country is mastered.
    if (pays.empty() || !confirmer_abandon(jeu)) return false;

    // A practice that follows another keeps the settings the first one replaced.
    Entrainement e = entrainement_en_vigueur(jeu) ? *jeu.entrainement : parametrage_habituel(jeu);
    // Only the practice fields change. The kept copy of the usual settings stays as it was.
    e.pays = pays;
    e.etape = etape;
    e.joueur = joueur;

    // The choice made as on the map: `etat` holds it until the settings adopt it.
    const Ordre_etapes ordre = etape_seule(etape);
    // modifie is true when the stage order or any country's inclusion differs from the settings in
    // force. enregistrer_param_temporaire then starts an empty score table; otherwise it carries
    // the scores over.
    bool modifie = jeu.ordre_etapes != ordre;
    for (int i = 1; i <= nb_pays(jeu.table_pays); ++i) {
        jeu.table_pays[i].etat = entrainement_choisit(e, i) ? 0 : -1;
        modifie = modifie || jeu.table_pays[i].etat != jeu.table_pays[i].exclu;
    }
    // ordre_etapes must be set before the write, which takes the settings from jeu.
    jeu.ordre_etapes = ordre;
    enregistrer_param_temporaire(jeu, modifie);
    // e was built before enregistrer_param_temporaire switched fichier_param to the temporary
    // file, so it still names the usual file.
    jeu.entrainement = std::move(e);
    plateau_sans_partie(jeu);

    if (jeu.port.message(texte_entrainement(joueur, pays.size(), etape, demandes,
                                            static_cast<std::size_t>(nb_pays(jeu.table_pays))), titre_entrainement, Icone::question,
                         Boutons::oui_non) == Reponse::oui) {
        // The new game's box offers the practised player, not the last one who played.
        jeu.nom_joueur = joueur;
        nouvelle_partie_commande(jeu);
    }
    // The return is true even when the player declines the new game: the settings have already
    // changed.
    return true;
}

void revenir_au_parametrage_habituel(Jeu& jeu)
{
    if (!entrainement_en_vigueur(jeu) || !confirmer_abandon(jeu)) return;
    // The copy is moved out before reset, so the fields below read the saved settings.
    const Entrainement e = std::move(*jeu.entrainement);
    jeu.entrainement.reset();

    jeu.fichier_param = e.fichier_param;
    jeu.ordre_etapes = e.ordre_etapes;
    // exclus was filled from every table entry, so index i matches table_pays[i].
    for (int i = 1; i <= nb_pays(jeu.table_pays); ++i) jeu.table_pays[i].exclu = e.exclus[i];
    jeu.meilleurs_scores = e.meilleurs_scores;
    jeu.nb_scores = e.nb_scores;
    // The practice wrote over the temporary file; when it held the usual settings, it gets them back.
    const bool temporaire = e.fichier_param == nom_fichier_temporaire;
    // A named usual file was never written by the practice and is left as it is.
    if (temporaire) ecrire_fichier_param(jeu, true);
    plateau_sans_partie(jeu);

    jeu.port.message("Fin de l'entraînement : le jeu reprend votre paramétrage habituel" +
                         (temporaire ? std::string(", non sauvegardé sous un nom,") : " (« " + e.fichier_param + " »)") +
                         " et ses meilleurs scores.",
                     titre_entrainement, Icone::information);
}
