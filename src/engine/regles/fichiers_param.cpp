/*
 * Moves settings between the game and its settings files. parametrage_du_jeu takes a snapshot,
 * adopter_parametrage applies one, and each public function chooses the file and reads or writes
 * it. Best scores are written through mettre_a_jour, and a file's score table is taken only when
 * its stage order and exclusions equal those in force.
 */
#include "engine/regles/fichiers_param.hpp"

#include <array>
#include <cstdint>
#include <optional>

#include "engine/socle/ecriture.hpp"
#include "engine/socle/jeu.hpp"
#include "engine/regles/meilleurs_scores.hpp"
#include "files/fichier_ini.hpp"
#include "files/fichier_param.hpp"
#include "files/fichiers.hpp"

namespace {

void adopter_choix_des_pays(Jeu& jeu)
{
    // Makes the countries chosen on the map (etat) the settings in force (exclu).
    for (int i = 1; i <= nb_pays(jeu.table_pays); ++i) jeu.table_pays[i].exclu = jeu.table_pays[i].etat;
}

Parametrage parametrage_du_jeu(const Jeu& jeu)
{
    Parametrage p{jeu.ordre_etapes, {}, jeu.meilleurs_scores, jeu.nb_scores};
    for (const Donnees_pays& d : jeu.table_pays) p.exclus.push_back(d.exclu);
    return p;
}

// Takes the best scores of the file's bytes when they hold the same settings as `p`.
bool prendre_scores_du_fichier(Parametrage& p, const std::optional<std::string>& octets, const Carte& carte)
{
    // A missing file or one above the size limit is not read.
    if (!octets || octets->size() > taille_max_fichier_param(carte)) return false;
    const Parametrage_lu lu = interpreter_fichier_param(*octets, carte);
    // A file of other settings, or one that cannot be interpreted, keeps its table out.
    if (!lu.interpretable || lu.parametrage.ordre_etapes != p.ordre_etapes || lu.parametrage.exclus != p.exclus)
        return false;
    p.meilleurs_scores = lu.parametrage.meilleurs_scores;
    p.nb_scores = lu.parametrage.nb_scores;
    return true;
}

void adopter_parametrage(Jeu& jeu, const Parametrage& p)
{
    jeu.ordre_etapes = p.ordre_etapes;
    for (int i = 1; i <= nb_pays(jeu.table_pays); ++i) jeu.table_pays[i].exclu = p.exclus[i];
    jeu.meilleurs_scores = p.meilleurs_scores;
    jeu.nb_scores = p.nb_scores;
}

}  // namespace

void lire_fichier_param(Jeu& jeu)
{
    // An absent file gives the map's defaults and is not written.
    if (!fichier_existe(jeu.fichier_param)) {
        adopter_parametrage(jeu, parametrage_par_defaut(*jeu.carte));
        return;
    }
    const auto octets = lire_fichier(jeu.fichier_param, taille_max_fichier_param(*jeu.carte));
    // A failed read goes on with the map's default settings.
    const Parametrage_lu lu = octets ? interpreter_fichier_param(*octets, *jeu.carte)
                                     : Parametrage_lu{3, false, nullptr, parametrage_par_defaut(*jeu.carte)};
    // Another map's settings are never taken, nor written over with this
    // map's scores: this map's own file is used instead.
    if (lu.autre_carte && jeu.fichier_param != jeu.carte->fichier_param) {
        jeu.port.message("Le fichier « " + jeu.fichier_param + " » est un paramétrage de la carte « " +
                             lu.autre_carte->nom + " » ; le paramétrage par défaut de la carte « " +
                             jeu.carte->nom + " » est utilisé.",
                         "Paramétrage d'une autre carte", Icone::exclamation);
        jeu.fichier_param = jeu.carte->fichier_param;
        lire_fichier_param(jeu);
        return;
    }
    adopter_parametrage(jeu, lu.parametrage);
    // The settings adopted above are the ones lu carries even when it is not interpretable.
    if (!lu.interpretable) {
        jeu.port.message("Le fichier sélectionné n'est pas interprétable !", "Erreur de format",
                         Icone::information);
        return;
    }
    // When disposition is not 3, the file is rewritten at once, with its scores.
    if (lu.disposition != 3) ecrire_fichier_param(jeu, true);
}

bool ecrire_fichier_param(Jeu& jeu, bool avec_scores)
{
    return ecrire_fichier(jeu, jeu.fichier_param,
                          [&] { return octets_fichier_param(parametrage_du_jeu(jeu), avec_scores, *jeu.carte); });
}

void relire_meilleurs_scores(Jeu& jeu)
{
    Parametrage p = parametrage_du_jeu(jeu);
    // The table changes only when the file still holds the settings in force.
    if (prendre_scores_du_fichier(p, lire_fichier(jeu.fichier_param, taille_max_fichier_param(*jeu.carte)), *jeu.carte))
        adopter_parametrage(jeu, p);
}

bool ecrire_meilleur_score(Jeu& jeu, int niveau, const Entree_score& entree)
{
    Parametrage ecrit;
    const bool reussi = mettre_a_jour(
        jeu.port, jeu.fichier_param, taille_max_fichier_param(*jeu.carte), [&](const std::optional<std::string>& actuel) {
            ecrit = parametrage_du_jeu(jeu);
            if (prendre_scores_du_fichier(ecrit, actuel, *jeu.carte)) inserer_score(ecrit.meilleurs_scores, ecrit.nb_scores, niveau, entree);
            return std::optional<std::string>(octets_fichier_param(ecrit, true, *jeu.carte));
        });
    // Memory takes the written table only after a successful write.
    if (reussi) adopter_parametrage(jeu, ecrit);
    return reussi;
}

void vider_meilleurs_scores(Jeu& jeu)
{
    jeu.meilleurs_scores = {};
    jeu.nb_scores = {};
}

bool ecrire_fichier_ini(Jeu& jeu, const std::string& chemin)
{
    return ecrire_fichier(jeu, jeu.carte->fichier_ini, [&] { return octets_fichier_ini(chemin); });
}

bool enregistrer_param_sous(Jeu& jeu, const std::string& chemin, bool avec_scores)
{
    // The old file name and exclusions are kept so that a failed write can restore them.
    const std::string ancien_fichier = jeu.fichier_param;
    std::vector<std::int16_t> anciens_exclus;
    for (const Donnees_pays& d : jeu.table_pays) anciens_exclus.push_back(d.exclu);

    jeu.fichier_param = chemin;
    adopter_choix_des_pays(jeu);
    if (!ecrire_fichier_param(jeu, avec_scores)) {
        jeu.fichier_param = ancien_fichier;
        // Every entry is restored, index 0 included, just as it was saved.
        for (std::size_t i = 0; i < anciens_exclus.size(); ++i) jeu.table_pays[i].exclu = anciens_exclus[i];
        return false;
    }
    // Without scores the file starts an empty table, and memory follows it.
    if (!avec_scores) vider_meilleurs_scores(jeu);
    return true;
}

void enregistrer_param_temporaire(Jeu& jeu, bool modifie)
{
    // The writer replaces the old temporary file only once the new one is whole.
    jeu.fichier_param = nom_fichier_temporaire;
    if (modifie) {
        adopter_choix_des_pays(jeu);
        vider_meilleurs_scores(jeu);
        ecrire_fichier_param(jeu, false);
    } else {
        ecrire_fichier_param(jeu, true);
    }
}

void charger_param(Jeu& jeu, const std::string& chemin)
{
    jeu.fichier_param = chemin;
    lire_fichier_param(jeu);
}
