#pragma once
// Replacing records of the information file: the file is read whole, rebuilt
// around its readable records only when the player agrees, and written whole,
// every record not replaced copied byte for byte.
#include <cstdint>
#include <optional>
#include <vector>

#include "files/fichier_infos.hpp"

struct Jeu;

struct Fiches_a_reecrire {
    // The readable records as they are, the others as the game creates them
    // (official name, waiting text).
    Fiches_infos fiches;
    Octets_fiches gardees;     // the bytes of the readable records not replaced
    bool reconstruit = false;  // the file was damaged: it must be written whole again

    void remplacer(int i, Fiche_infos fiche);
};

// Nothing when the file cannot be read, or is damaged and the player refuses
// to rebuild it.
std::optional<Fiches_a_reecrire> fiches_a_reecrire(Jeu& jeu);

// Writes the whole file; tells the player and returns false when it cannot.
bool ecrire_fiches(Jeu& jeu, const Fiches_a_reecrire& a_reecrire);

// A record as the game writes it: the country's official name and the text.
Fiche_infos fiche_du_pays(const Jeu& jeu, int i, std::string texte);

// The map's countries in the alphabetical order of their usual names, as a
// French reader looks for them.
std::vector<std::int16_t> pays_par_nom_usuel(const Carte& carte);
