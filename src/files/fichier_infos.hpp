#pragma once
// The optional information file: one 650-byte record per country, its name
// then its information text, as data and back to bytes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/carte.hpp"

constexpr std::size_t TAILLE_FICHE = 650;
// One record per country of the map.
std::size_t taille_fichier_infos(const Carte& carte);
// The two Strings of a record hold at most this many bytes of text together.
constexpr std::size_t TEXTE_FICHE_MAX = TAILLE_FICHE - 4;

// The text every record holds when the game creates the file.
inline const std::string texte_fiche_attente =
    "Vous pouvez enregistrer les caractéristiques du pays par la commande 'Outils' du menu du jeu";

struct Fiche_infos {
    std::string nom;    // UTF-8
    std::string texte;  // UTF-8, lines ending in a line feed
    bool operator==(const Fiche_infos&) const = default;
};

using Fiches_infos = std::vector<Fiche_infos>;  // 1..n, as many as the map's countries

// Each record's bytes, 1..n; an empty one is built again from its data.
using Octets_fiches = std::vector<std::string>;

// What a file holds: each country's record when it can be read. Whatever the
// file's size, record i is read where it stands; a file too short lacks the
// records past its end, and bytes past the map's last record are not read.
struct Fiches_lues {
    std::vector<std::optional<Fiche_infos>> fiches;  // 1..n
    Octets_fiches octets;  // each readable record's 650 bytes as they are
    bool entier = false;   // exactly one record per country, every one readable
    int lisibles() const;
};

Fiches_lues interpreter_fiches_infos(std::string_view octets, const Carte& carte);

// The text of country i in these bytes, empty when they lack it.
std::string interpreter_texte_info(std::string_view octets, std::int16_t i, const Carte& carte);

// Bytes that a record's two Strings take on disk: Windows-1252 with lines
// ending in CR LF, as texts typed under Windows are.
std::size_t octets_fiche(const Fiche_infos& fiche);

// The whole file, one record per entry 1..n of `fiches`: those whose bytes are
// kept as they are, the others written from their data; throws
// Erreur_trop_long when a record cannot hold its texts.
std::string octets_fichier_infos(const Fiches_infos& fiches, const Octets_fiches& gardees = {});
// Every country's record with its official name and the same text.
std::string octets_fichier_infos(const Table_pays& table_pays, const std::string& texte);
