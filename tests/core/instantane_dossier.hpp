#pragma once
// What a folder holds, name by name with the bytes of each file, so that a
// test can tell exactly which files an operation wrote.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

using Instantane = std::map<std::string, std::string>;

inline Instantane instantane(const std::filesystem::path& dossier)
{
    Instantane contenu;
    for (const auto& entree : std::filesystem::recursive_directory_iterator(dossier)) {
        const std::string nom = std::filesystem::relative(entree.path(), dossier).string();
        if (entree.is_directory()) {
            contenu[nom + "/"] = "";
            continue;
        }
        std::ifstream flux(entree.path(), std::ios::binary);
        contenu[nom] = std::string(std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>());
    }
    return contenu;
}

// The names created or changed between two looks, with their new bytes.
inline Instantane ecrits_depuis(const Instantane& avant, const Instantane& apres)
{
    Instantane ecrits;
    for (const auto& [nom, octets] : apres) {
        const auto it = avant.find(nom);
        if (it == avant.end() || it->second != octets) ecrits[nom] = octets;
    }
    return ecrits;
}

inline std::set<std::string> noms(const Instantane& contenu)
{
    std::set<std::string> n;
    for (const auto& [nom, octets] : contenu) n.insert(nom);
    return n;
}
