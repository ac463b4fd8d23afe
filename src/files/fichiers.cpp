#include "files/fichiers.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/jeu.hpp"

namespace fs = std::filesystem;

bool fichier_existe(const std::string& chemin)
{
    std::error_code erreur;
    return fs::is_regular_file(chemin, erreur);
}

std::optional<std::string> lire_fichier(const std::string& chemin)
{
    std::ifstream flux(chemin, std::ios::binary);
    if (!flux) return std::nullopt;
    std::string octets((std::istreambuf_iterator<char>(flux)), std::istreambuf_iterator<char>());
    if (flux.bad()) return std::nullopt;
    return octets;
}

bool remplacer_fichier(const std::string& chemin, std::string_view octets)
{
    const std::string provisoire = chemin + ".~nouveau";
    {
        std::ofstream flux(provisoire, std::ios::binary | std::ios::trunc);
        if (!flux) return false;
        flux.write(octets.data(), static_cast<std::streamsize>(octets.size()));
        flux.close();
        if (!flux) {
            std::error_code ignore;
            fs::remove(provisoire, ignore);
            return false;
        }
    }
    std::error_code erreur;
    fs::rename(provisoire, chemin, erreur);
    if (erreur) {
        fs::remove(provisoire, erreur);
        return false;
    }
    return true;
}

void signaler_ecriture_impossible(Jeu& jeu, const std::string& chemin)
{
    jeu.port.message("Le fichier « " + chemin +
                         " » n'a pas pu être écrit ; le jeu continue sans l'enregistrer.",
                     "Ecriture impossible", Icone::exclamation);
}

void signaler_texte_trop_long(Jeu& jeu, const std::string& chemin)
{
    jeu.port.message("Un texte est trop long pour être enregistré dans le fichier « " + chemin +
                         " » ; rien n'a été écrit.",
                     "Ecriture impossible", Icone::exclamation);
}
