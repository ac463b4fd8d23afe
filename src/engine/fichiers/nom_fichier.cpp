#include "engine/fichiers/nom_fichier.hpp"

#include <filesystem>
#include <system_error>

#include "engine/socle/port.hpp"

namespace fs = std::filesystem;

namespace {

constexpr char separateur = static_cast<char>(fs::path::preferred_separator);
// The longest name, in bytes, that the usual file systems accept.
constexpr std::size_t longueur_nom_max = 255;

bool blanc(const std::string& nom) { return nom.find_first_not_of(' ') == std::string::npos; }

// Either separator would make the name a path; the game's own used "\".
bool nom_refuse(const std::string& nom_complet)
{
    return nom_complet.find_first_of("/\\") != std::string::npos || nom_complet.find('\0') != std::string::npos ||
           nom_complet.size() > longueur_nom_max;
}

// Any entry of that name counts, a folder or a dangling link included: it is
// never replaced.
bool entree_existe(const std::string& chemin)
{
    std::error_code erreur;
    return fs::exists(fs::symlink_status(chemin, erreur));
}

}  // namespace

std::string joindre_chemin(const std::string& dossier, const std::string& nom)
{
    if (!dossier.empty() && dossier.back() == separateur) return dossier + nom;
    return dossier + separateur + nom;
}

std::optional<std::string> chemin_a_creer(Port& port, std::string& boite_nom, const std::string& dossier,
                                          const std::string& extension, const std::string& texte_existe)
{
    const std::string nom = boite_nom.substr(0, boite_nom.find('.'));
    boite_nom = nom + extension;
    if (blanc(nom)) {
        port.message("La saisie d'un nom de fichier valide est obligatoire !", "Courage", Icone::exclamation);
        return std::nullopt;
    }
    if (nom_refuse(boite_nom)) {
        port.message("Le nom « " + nom +
                         " » ne convient pas : un nom de fichier ne peut contenir ni « / » ni « \\ », "
                         "ni dépasser 255 octets. Le fichier est toujours créé dans le dossier choisi "
                         "dans la liste.",
                     "Nom de fichier refusé", Icone::exclamation);
        return std::nullopt;
    }
    const std::string chemin = joindre_chemin(dossier, boite_nom);
    if (entree_existe(chemin)) {
        port.message(texte_existe, "Pas d'accord avec vous", Icone::exclamation);
        return std::nullopt;
    }
    return chemin;
}
