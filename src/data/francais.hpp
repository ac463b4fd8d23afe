#pragma once
// How the game writes counts in French, wherever a text shows one.
#include <cstdint>
#include <string>
#include <string_view>

// The count and its word, plural from 2 on as French wants it: "0 octet",
// "1 erreur", "3 points". A word that does not change ("pays") needs none of this.
std::string pluriel(std::uint64_t n, std::string_view mot);

// Thousands grouped by `espace`: "12 870". A text on a button or a tooltip,
// which may wrap, takes the no-break space.
std::string en_milliers(std::int64_t n, std::string_view espace = " ");
inline constexpr std::string_view espace_insecable = "\u00a0";

// The word with its first letter, unaccented, in capitals: "Capitales".
std::string majuscule_initiale(std::string_view mot);
