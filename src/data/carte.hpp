#pragma once
// A map of Europe the game is played on: its countries, their places, its
// pictures and its own files. The rules take the chosen map and never assume
// a number of countries.
#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "data/geometrie.hpp"
#include "data/pays.hpp"
#include "data/pays_aujourdhui.hpp"

// The numbers are those remembered across starts.
enum class Id_carte : int {
    europe_2001 = 0,
    europe_aujourdhui = 1,
};

struct Carte {
    Id_carte id;
    std::string nom;  // as the map menu shows it
    std::span<const Nom_pays> noms;                // countries 1..n at 0..n-1
    std::span<const Geometrie_pays> geometrie;  // entry 0 unused, like the country table
    // Every record file of the map starts with it, so that no file is read on
    // the other map.
    std::string entete;
    std::string fichier_param;  // the default settings and best scores
    std::string fichier_ini;    // the start-up pointer
    std::string fichier_infos;  // the information sheets
    std::string fichier_progres;
    std::string dossier_images;  // its pictures under the resources' root: "" or "aujourdhui/"
    std::string atlas;           // the built-in data file of its atlas
    std::string nom_atlas;       // "atlas de 2001", as the texts name it after "l'"
    Taille taille;               // its map picture, in pixels

    int nb_pays() const { return static_cast<int>(noms.size()); }
    std::string nom_usuel(int i) const { return noms[static_cast<std::size_t>(i - 1)].nom_usuel; }
};

// Room for the countries of any of the maps, where a record keeps a fixed
// table of them.
constexpr int NB_PAYS_MAX = std::max(NB_PAYS_2001, NB_PAYS_AUJOURDHUI);

const Carte& carte_2001();
const Carte& carte_aujourdhui();
// The map remembered by that number; the map of 2001 for any other.
const Carte& carte_de(int numero);
// The map whose record files start with `entete`; none for another header.
const Carte* carte_d_entete(std::string_view entete);

void charger_noms_pays(Table_pays& table_pays, const Carte& carte);
