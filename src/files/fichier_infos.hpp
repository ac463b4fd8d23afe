#pragma once
// The optional information file: one 650-byte record per country, its name
// then its information text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/pays.hpp"

inline const std::string nom_fichier_infos = "OSTRAL.INF";
constexpr std::size_t TAILLE_FICHE = 650;
constexpr std::size_t TAILLE_MAX_FICHIER_INFOS = NB_PAYS * TAILLE_FICHE;

// The text of country i in these bytes, empty when they lack it.
std::string interpreter_texte_info(std::string_view octets, std::int16_t i);
// The same, read from the information file.
std::string lire_texte_info(std::int16_t i);
// Every country's record with the same text; throws Erreur_trop_long when a
// text does not fit.
std::string octets_fichier_infos(const Table_pays& table_pays, const std::string& texte);
