#include "engine/fiches/fichier_fiches.hpp"

#include <algorithm>
#include <numeric>

#include "engine/socle/ecriture.hpp"
#include "engine/socle/jeu.hpp"
#include "files/fichiers.hpp"
#include "files/texte_cp1252.hpp"

namespace {

// 29250 as "29 250".
std::string en_milliers(std::size_t nombre)
{
    std::string chiffres = std::to_string(nombre);
    for (auto k = static_cast<std::ptrdiff_t>(chiffres.size()) - 3; k > 0; k -= 3)
        chiffres.insert(static_cast<std::size_t>(k), " ");
    return chiffres;
}

bool reconstruction_acceptee(Jeu& jeu, const Fiches_lues& lues)
{
    const Carte& carte = *jeu.carte;
    const int n = lues.lisibles();
    const std::string toutes = std::to_string(carte.nb_pays()) + " fiches";
    std::string etat;
    if (n == carte.nb_pays())
        etat = "ses " + toutes + " se lisent, mais il n'a pas la taille de " + toutes + " (" +
               en_milliers(taille_fichier_infos(carte)) + " octets)";
    else if (n == 0)
        etat = "aucune de ses " + toutes + " ne peut être lue";
    else if (n == 1)
        etat = "une seule de ses " + toutes + " peut être lue";
    else
        etat = "seules " + std::to_string(n) + " de ses " + toutes + " peuvent être lues";
    return jeu.port.message("Le fichier « " + carte.fichier_infos + " » est abîmé : " + etat +
                                ".\nVoulez-vous le reconstruire autour des fiches lisibles ? Les autres "
                                "reprendront le texte d'attente.",
                            "Fichier des fiches abîmé", Icone::question, Boutons::oui_non) == Reponse::oui;
}

}  // namespace

Fiche_infos fiche_du_pays(const Jeu& jeu, int i, std::string texte)
{
    return {jeu.table_pays[i].nom_officiel, std::move(texte)};
}

std::optional<Fiches_a_reecrire> fiches_a_reecrire(Jeu& jeu)
{
    const Carte& carte = *jeu.carte;
    Fiches_lues lues = interpreter_fiches_infos({}, carte);
    Fiches_a_reecrire a_reecrire;
    if (fichier_existe(carte.fichier_infos)) {
        const auto octets = lire_fichier(carte.fichier_infos, taille_fichier_infos(carte));
        if (!octets) {
            jeu.port.message("Le fichier « " + carte.fichier_infos + " » ne peut pas être lu ; il n'est pas modifié.",
                             "Lecture impossible", Icone::exclamation);
            return std::nullopt;
        }
        lues = interpreter_fiches_infos(*octets, carte);
        if (!lues.entier && !reconstruction_acceptee(jeu, lues)) return std::nullopt;
        a_reecrire.reconstruit = !lues.entier;
    }
    a_reecrire.fiches.resize(lues.fiches.size());
    for (int i = 1; i <= carte.nb_pays(); ++i)
        a_reecrire.fiches[i] = lues.fiches[i] ? *lues.fiches[i] : fiche_du_pays(jeu, i, texte_fiche_attente);
    a_reecrire.gardees = std::move(lues.octets);
    return a_reecrire;
}

void Fiches_a_reecrire::remplacer(int i, Fiche_infos fiche)
{
    fiches[i] = std::move(fiche);
    gardees[i].clear();
}

bool ecrire_fiches(Jeu& jeu, const Fiches_a_reecrire& a_reecrire)
{
    return ecrire_fichier(jeu, jeu.carte->fichier_infos,
                          [&] { return octets_fichier_infos(a_reecrire.fiches, a_reecrire.gardees); });
}

std::vector<std::int16_t> pays_par_nom_usuel(const Carte& carte)
{
    std::vector<std::int16_t> pays(static_cast<std::size_t>(carte.nb_pays()));
    std::iota(pays.begin(), pays.end(), std::int16_t{1});
    std::sort(pays.begin(), pays.end(), [&carte](std::int16_t a, std::int16_t b) {
        return avant_en_francais(carte.nom_usuel(a), carte.nom_usuel(b));
    });
    return pays;
}
