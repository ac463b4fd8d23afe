#include "files/fichier_ini.hpp"

#include <algorithm>
#include <cctype>

#include "data/version.hpp"
#include "files/enregistrements.hpp"
#include "files/fichiers.hpp"

std::optional<std::string> interpreter_fichier_ini(std::string_view octets)
{
    if (octets.size() > TAILLE_ENREGISTREMENT) return std::nullopt;
    try {
        Lecteur_enregistrements lecteur(octets);
        return lecteur.nouveau().chaine();
    } catch (const Erreur_format&) {
        return std::nullopt;
    }
}

std::string octets_fichier_ini(const std::string& chemin)
{
    Ecrivain_enregistrements ecrivain;
    ecrivain.nouveau().chaine(chemin);
    return ecrivain.octets();
}

bool chemin_parametrage_acceptable(const std::string& chemin)
{
    if (chemin_trompeur(chemin)) return false;
    if (chemin == nom_fichier_temporaire) return true;
    const std::string suffixe = ".SCE";
    if (chemin.size() <= suffixe.size()) return false;
    return std::equal(suffixe.rbegin(), suffixe.rend(), chemin.rbegin(), [](char a, char b) {
        return a == std::toupper(static_cast<unsigned char>(b));
    });
}
