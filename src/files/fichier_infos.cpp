#include "files/fichier_infos.hpp"

#include <algorithm>

#include "files/enregistrements.hpp"
#include "files/texte_cp1252.hpp"

namespace {

std::string lignes_windows(std::string_view texte)
{
    std::string sortie;
    sortie.reserve(texte.size() + texte.size() / 16);
    for (std::size_t k = 0; k < texte.size(); ++k) {
        if (texte[k] == '\n' && (k == 0 || texte[k - 1] != '\r')) sortie += '\r';
        sortie += texte[k];
    }
    return sortie;
}

// Texts typed under Windows end their lines with CR LF; the sheet wants LF.
std::string lignes_unix(std::string_view texte)
{
    std::string sortie;
    sortie.reserve(texte.size());
    for (std::size_t k = 0; k < texte.size(); ++k)
        if (!(texte[k] == '\r' && k + 1 < texte.size() && texte[k + 1] == '\n')) sortie += texte[k];
    return sortie;
}

}  // namespace

std::size_t taille_fichier_infos(const Carte& carte)
{
    return static_cast<std::size_t>(carte.nb_pays()) * TAILLE_FICHE;
}

int Fiches_lues::lisibles() const
{
    return static_cast<int>(std::count_if(fiches.begin(), fiches.end(), [](const auto& f) { return f.has_value(); }));
}

Fiches_lues interpreter_fiches_infos(std::string_view octets, const Carte& carte)
{
    const auto n = static_cast<std::size_t>(carte.nb_pays()) + 1;
    Fiches_lues lues{std::vector<std::optional<Fiche_infos>>(n), Octets_fiches(n), false};
    Lecteur_enregistrements lecteur(octets, TAILLE_FICHE);
    for (int i = 1; i <= carte.nb_pays() && lecteur.reste_enregistrement(); ++i) {
        lecteur.nouveau();
        try {
            Fiche_infos fiche;
            fiche.nom = lecteur.chaine();
            fiche.texte = lignes_unix(lecteur.chaine());
            lues.fiches[i] = std::move(fiche);
            lues.octets[i] = std::string(octets.substr((i - 1) * TAILLE_FICHE, TAILLE_FICHE));
            lues.octets[i].resize(TAILLE_FICHE, '\0');  // a last record cut short
        } catch (const Erreur_format&) {
            // This record is lost; the next ones may still be read.
        }
    }
    lues.entier = octets.size() == taille_fichier_infos(carte) && lues.lisibles() == carte.nb_pays();
    return lues;
}

std::string interpreter_texte_info(std::string_view octets, std::int16_t i, const Carte& carte)
{
    if (i < 1 || i > carte.nb_pays()) return {};
    const Fiches_lues lues = interpreter_fiches_infos(octets, carte);
    return lues.fiches[i] ? lues.fiches[i]->texte : std::string();
}

std::size_t octets_fiche(const Fiche_infos& fiche)
{
    return utf8_vers_cp1252(fiche.nom).size() + utf8_vers_cp1252(lignes_windows(fiche.texte)).size();
}

std::string octets_fichier_infos(const Fiches_infos& fiches, const Octets_fiches& gardees)
{
    std::string octets;
    octets.reserve(fiches.size() * TAILLE_FICHE);
    for (std::size_t i = 1; i < fiches.size(); ++i) {
        if (i < gardees.size() && !gardees[i].empty()) {
            octets += gardees[i];
            continue;
        }
        Ecrivain_enregistrements ecrivain(TAILLE_FICHE);
        ecrivain.nouveau().chaine(fiches[i].nom).chaine(lignes_windows(fiches[i].texte));
        octets += ecrivain.octets();
    }
    return octets;
}

std::string octets_fichier_infos(const Table_pays& table_pays, const std::string& texte)
{
    Fiches_infos fiches(table_pays.size());
    for (std::size_t i = 1; i < table_pays.size(); ++i) fiches[i] = {table_pays[i].nom_officiel, texte};
    return octets_fichier_infos(fiches);
}
