#include "engine/fiches/editeur_fiche.hpp"

#include <algorithm>

#include "engine/ecran/fenetre_centree.hpp"
#include "engine/fiches/fichier_fiches.hpp"
#include "engine/socle/jeu.hpp"
#include "files/fichier_infos.hpp"
#include "files/fichiers.hpp"
#include "files/texte_cp1252.hpp"

namespace {

const std::string titre = "Fiche d'un pays";

std::string pluriel(int n, const std::string& mot) { return std::to_string(n) + " " + mot + (n > 1 ? "s" : ""); }

}  // namespace

Modele_editeur_fiche::Modele_editeur_fiche(Jeu& jeu) : jeu_(jeu)
{
    fenetre = fenetre_centree(jeu, LARGEUR_EDITEUR_FICHE, HAUTEUR_EDITEUR_FICHE);
    const Carte& carte = *jeu.carte;
    pays_liste = pays_par_nom_usuel(carte);
    for (std::int16_t i : pays_liste) noms_pays.push_back(carte.nom_usuel(i));
    pays = jeu.pays_fiche >= 1 && jeu.pays_fiche <= carte.nb_pays() ? jeu.pays_fiche : pays_liste.front();
    const auto octets = lire_fichier(carte.fichier_infos, taille_fichier_infos(carte));
    lues_ = interpreter_fiches_infos(octets ? *octets : std::string_view{}, carte);
    charger_texte();
}

void Modele_editeur_fiche::charger_texte()
{
    texte = lues_.fiches[pays] ? lues_.fiches[pays]->texte : std::string();
    modifie = false;
}

int Modele_editeur_fiche::rang_pays() const
{
    return static_cast<int>(std::find(pays_liste.begin(), pays_liste.end(), pays) - pays_liste.begin());
}

bool Modele_editeur_fiche::abandon_accepte()
{
    return !modifie || jeu_.port.message("Les changements de la fiche « " + jeu_.table_pays[pays].nom_officiel +
                                             " » ne sont pas enregistrés. Voulez-vous les abandonner ?",
                                         titre, Icone::question, Boutons::oui_non_defaut_non) == Reponse::oui;
}

void Modele_editeur_fiche::choisir_pays(std::int16_t i)
{
    if (i < 1 || i > jeu_.carte->nb_pays() || i == pays || !abandon_accepte()) return;
    pays = i;
    charger_texte();
}

void Modele_editeur_fiche::changer_texte(const std::string& nouveau)
{
    std::string compose = composer_accents(nouveau);
    if (compose == texte) return;
    texte = std::move(compose);
    modifie = true;
}

int Modele_editeur_fiche::octets_restants() const
{
    return static_cast<int>(TEXTE_FICHE_MAX) - static_cast<int>(octets_fiche(fiche_du_pays(jeu_, pays, texte)));
}

std::vector<std::string> Modele_editeur_fiche::caracteres_refuses() const { return caracteres_hors_cp1252(texte); }

std::string Modele_editeur_fiche::etat() const
{
    const auto refuses = caracteres_refuses();
    if (!refuses.empty()) {
        std::string liste;
        for (const std::string& c : refuses) liste += (liste.empty() ? "" : ", ") + nom_caractere(c);
        return (refuses.size() == 1 ? "Caractère refusé, à remplacer : " : "Caractères refusés, à remplacer : ") +
               liste;
    }
    const int reste = octets_restants();
    if (reste < 0) return pluriel(-reste, "octet") + " de trop : raccourcissez le texte";
    return "Place restante : " + pluriel(reste, "octet");
}

bool Modele_editeur_fiche::peut_enregistrer() const { return octets_restants() >= 0 && caracteres_refuses().empty(); }

void Modele_editeur_fiche::enregistrer()
{
    if (!peut_enregistrer()) {
        jeu_.port.message("Ce texte ne peut pas être enregistré : " + etat() + ".", titre, Icone::exclamation);
        return;
    }
    auto a_reecrire = fiches_a_reecrire(jeu_);
    if (!a_reecrire) return;
    a_reecrire->remplacer(pays, fiche_du_pays(jeu_, pays, texte));
    if (!ecrire_fiches(jeu_, *a_reecrire)) return;
    ferme = true;
}

void Modele_editeur_fiche::annuler() { ferme = true; }

void Modele_editeur_fiche::fermer() { ferme = abandon_accepte(); }

void modifier_fiche(Jeu& jeu)
{
    Modele_editeur_fiche modele(jeu);
    jeu.port.editeur_fiche(modele);
    // The sheet last looked at, for the next opening.
    jeu.pays_fiche = modele.pays;
}
