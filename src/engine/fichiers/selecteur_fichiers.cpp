#include "engine/fichiers/selecteur_fichiers.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "engine/socle/port.hpp"

namespace fs = std::filesystem;

namespace {

char minuscule(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool avant_sans_casse(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return minuscule(x) < minuscule(y); });
}

// Saved games may come from systems that ignore letter case.
bool finit_par(const std::string& nom, const std::string& extension)
{
    if (nom.size() < extension.size()) return false;
    return std::equal(extension.begin(), extension.end(), nom.end() - static_cast<std::ptrdiff_t>(extension.size()),
                      [](char x, char y) { return minuscule(x) == minuscule(y); });
}

// Hidden entries stay hidden, as in the player's own file manager.
bool cache(const std::string& nom) { return !nom.empty() && nom.front() == '.'; }

fs::path sans_separateur_final(fs::path p)
{
    p = p.lexically_normal();
    if (!p.has_filename() && p != p.root_path()) p = p.parent_path();
    return p;
}

// Is `chemin` inside the folder `racine`, compared name by name?
bool contient(const fs::path& racine, const fs::path& chemin)
{
    const fs::path r = sans_separateur_final(racine);
    return std::mismatch(r.begin(), r.end(), chemin.begin(), chemin.end()).first == r.end();
}

struct Contenu {
    std::vector<std::string> sous_dossiers;
    std::vector<std::string> fichiers;
};

bool lister(const fs::path& dossier, const std::string& extension, Contenu& contenu)
{
    std::error_code erreur;
    fs::directory_iterator it(dossier, erreur);
    if (erreur) return false;
    for (const fs::directory_entry& entree : it) {
        const std::string nom = entree.path().filename().string();
        if (cache(nom)) continue;
        std::error_code ignore;
        if (entree.is_directory(ignore))
            contenu.sous_dossiers.push_back(nom);
        else if (entree.is_regular_file(ignore) && finit_par(nom, extension))
            contenu.fichiers.push_back(nom);
    }
    std::sort(contenu.sous_dossiers.begin(), contenu.sous_dossiers.end(), avant_sans_casse);
    std::sort(contenu.fichiers.begin(), contenu.fichiers.end(), avant_sans_casse);
    return true;
}

}  // namespace

Selecteur_fichiers::Selecteur_fichiers(Port& port, std::string extension)
    : port_(port), extension_(std::move(extension)), lecteurs_(port.lecteurs())
{
    std::error_code erreur;
    const fs::path ici = fs::current_path(erreur);
    if (!ouvrir(ici.string())) dossier_ = ici.string();
}

bool Selecteur_fichiers::ouvrir(const std::string& chemin)
{
    const fs::path p = sans_separateur_final(fs::absolute(chemin));
    Contenu contenu;
    if (!lister(p, extension_, contenu)) return false;

    dossier_ = p.string();
    dossiers_.clear();
    fs::path ancetre = p.root_path();
    dossiers_.push_back({ancetre.string(), ancetre.string(), 0});
    for (const fs::path& morceau : p.relative_path()) {
        ancetre /= morceau;
        dossiers_.push_back({morceau.string(), ancetre.string(), static_cast<int>(dossiers_.size())});
    }
    dossier_ouvert_ = static_cast<int>(dossiers_.size()) - 1;
    const int niveau = static_cast<int>(dossiers_.size());
    for (const std::string& nom : contenu.sous_dossiers) dossiers_.push_back({nom, (p / nom).string(), niveau});

    fichiers_ = std::move(contenu.fichiers);
    fichier_.clear();

    lecteur_ = -1;
    std::size_t longueur = 0;
    for (std::size_t k = 0; k < lecteurs_.size(); ++k) {
        const fs::path racine = sans_separateur_final(lecteurs_[k]);
        const std::size_t n = static_cast<std::size_t>(std::distance(racine.begin(), racine.end()));
        if (contient(racine, p) && (lecteur_ < 0 || n > longueur)) {
            lecteur_ = static_cast<int>(k);
            longueur = n;
        }
    }
    return true;
}

bool Selecteur_fichiers::changer_lecteur(int index)
{
    if (index < 0 || index >= static_cast<int>(lecteurs_.size())) return false;
    if (ouvrir(lecteurs_[index])) return true;
    port_.message("Le lecteur « " + lecteurs_[index] + " » ne peut pas être lu.", "Lecture impossible",
                  Icone::exclamation);
    return false;
}

bool Selecteur_fichiers::changer_dossier(const std::string& chemin)
{
    if (ouvrir(chemin)) return true;
    port_.message("Le dossier « " + chemin + " » ne peut pas être ouvert.", "Lecture impossible",
                  Icone::exclamation);
    return false;
}

void Selecteur_fichiers::choisir_fichier(const std::string& nom)
{
    const bool liste = std::find(fichiers_.begin(), fichiers_.end(), nom) != fichiers_.end();
    fichier_ = liste ? nom : std::string();
}
