#include "engine/fiches/atlas_fiches.hpp"

#include <algorithm>
#include <vector>

#include "engine/fiches/fichier_fiches.hpp"
#include "engine/socle/jeu.hpp"
#include "files/atlas.hpp"
#include "files/enregistrements.hpp"

namespace {

const std::string titre = "Compléter les fiches";

bool sans_texte(const std::string& texte)
{
    return texte.find_first_not_of(" \t\r\n") == std::string::npos;
}

std::optional<Atlas> atlas_du_programme(Jeu& jeu)
{
    const Carte& carte = *jeu.carte;
    if (const auto source = jeu.port.ressource(carte.atlas)) {
        try {
            return lire_atlas(*source, carte.nb_pays());
        } catch (const Erreur_format&) {
        }
    }
    jeu.port.message("L'" + carte.nom_atlas + " est introuvable ou illisible dans le programme ; les fiches ne sont pas "
                     "modifiées.",
                     titre, Icone::exclamation);
    return std::nullopt;
}

// Asks, naming the sheets in the order of the list of countries; the default
// answer keeps the player's texts.
bool remplacer_textes_du_joueur(Jeu& jeu, const std::vector<int>& du_joueur)
{
    const Carte& carte = *jeu.carte;
    std::string noms;
    for (std::int16_t i : pays_par_nom_usuel(carte))
        if (std::find(du_joueur.begin(), du_joueur.end(), i) != du_joueur.end())
            noms += (noms.empty() ? "" : ", ") + carte.nom_usuel(i);
    const std::string question =
        du_joueur.size() == 1
            ? "Une fiche porte déjà un texte à vous : " + noms +
                  ".\nVoulez-vous le remplacer aussi par celui de l'" + carte.nom_atlas + " ?"
            : std::to_string(du_joueur.size()) + " fiches portent déjà des textes à vous : " + noms +
                  ".\nVoulez-vous les remplacer aussi par ceux de l'" + carte.nom_atlas + " ?";
    return jeu.port.message(question, titre, Icone::question, Boutons::oui_non_defaut_non) == Reponse::oui;
}

}  // namespace

void completer_fiches(Jeu& jeu)
{
    const auto atlas = atlas_du_programme(jeu);
    if (!atlas) return;
    auto a_reecrire = fiches_a_reecrire(jeu);
    if (!a_reecrire) return;
    const Fiches_infos& fiches = a_reecrire->fiches;

    std::vector<int> a_remplir;
    std::vector<int> du_joueur;
    for (int i = 1; i <= jeu.carte->nb_pays(); ++i) {
        const std::string& texte = fiches[i].texte;
        if (texte == atlas->textes[i]) continue;
        if (sans_texte(texte) || texte == texte_fiche_attente)
            a_remplir.push_back(i);
        else
            du_joueur.push_back(i);
    }
    if (!du_joueur.empty() && remplacer_textes_du_joueur(jeu, du_joueur))
        a_remplir.insert(a_remplir.end(), du_joueur.begin(), du_joueur.end());

    if (a_remplir.empty()) {
        if (a_reecrire->reconstruit && !ecrire_fiches(jeu, *a_reecrire)) return;
        jeu.port.message("Aucune fiche n'a été modifiée : chacune porte déjà le texte de l'" + jeu.carte->nom_atlas +
                             " ou le vôtre.",
                         titre, Icone::information);
        return;
    }
    for (int i : a_remplir) a_reecrire->remplacer(i, fiche_du_pays(jeu, i, atlas->textes[i]));
    if (!ecrire_fiches(jeu, *a_reecrire)) return;
    jeu.port.message(a_remplir.size() == 1 ? "Une fiche a reçu le texte de l'" + jeu.carte->nom_atlas + "."
                                           : std::to_string(a_remplir.size()) + " fiches ont reçu le texte de l'" +
                                                 jeu.carte->nom_atlas + ".",
                     titre, Icone::information);
}
