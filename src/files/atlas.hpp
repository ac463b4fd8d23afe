#pragma once
// The atlas of 2001: one text per country, read from its UTF-8 data file.
// A line "[n] official name" opens the text of country n; the lines after it,
// up to the next country, are its text; lines starting with "#" are comments.
#include <array>
#include <string>
#include <string_view>

#include "data/pays.hpp"

inline const std::string ressource_atlas = "atlas_2001.txt";

struct Atlas {
    std::array<std::string, NB_PAYS + 1> noms{};    // 1..45, as the file names them
    std::array<std::string, NB_PAYS + 1> textes{};  // 1..45, lines ending in a line feed
};

// Throws Erreur_format when a country is missing, repeated, out of range or
// without text, or when text comes before the first country.
Atlas lire_atlas(std::string_view utf8);
