#include "files/fichier_ini.hpp"

#include <algorithm>
#include <cctype>

#include "engine/jeu.hpp"
#include "files/enregistrements.hpp"
#include "files/fichiers.hpp"

std::optional<std::string> lire_fichier_ini()
{
    const auto octets = lire_fichier(nom_fichier_ini);
    if (!octets) return std::nullopt;
    try {
        Lecteur_enregistrements lecteur(*octets);
        return lecteur.nouveau().chaine();
    } catch (const Erreur_format&) {
        return std::nullopt;
    }
}

bool ecrire_fichier_ini(Jeu& jeu, const std::string& chemin)
{
    Ecrivain_enregistrements ecrivain;
    try {
        ecrivain.nouveau().chaine(chemin);
    } catch (const Erreur_trop_long&) {
        signaler_texte_trop_long(jeu, nom_fichier_ini);
        return false;
    }
    if (!remplacer_fichier(nom_fichier_ini, ecrivain.octets())) {
        signaler_ecriture_impossible(jeu, nom_fichier_ini);
        return false;
    }
    return true;
}

bool chemin_parametrage_acceptable(const std::string& chemin)
{
    if (chemin == nom_fichier_temporaire) return true;
    const std::string suffixe = ".SCE";
    if (chemin.size() <= suffixe.size()) return false;
    return std::equal(suffixe.rbegin(), suffixe.rend(), chemin.rbegin(), [](char a, char b) {
        return a == std::toupper(static_cast<unsigned char>(b));
    });
}
