#pragma once
// Replacing records of the information file: the file is read whole, rebuilt
// around its readable records only when the player agrees, and written whole.
#include <optional>

#include "files/fichier_infos.hpp"

struct Jeu;

struct Fiches_a_reecrire {
    // The readable records as they are, the others as the game creates them
    // (official name, waiting text).
    Fiches_infos fiches;
    bool reconstruit = false;  // the file was damaged: it must be written whole again
};

// Nothing when the file cannot be read, or is damaged and the player refuses
// to rebuild it.
std::optional<Fiches_a_reecrire> fiches_a_reecrire(Jeu& jeu);

// Writes the whole file; tells the player and returns false when it cannot.
bool ecrire_fiches(Jeu& jeu, const Fiches_infos& fiches);

// A record as the game writes it: the country's official name and the text.
Fiche_infos fiche_du_pays(const Jeu& jeu, int i, std::string texte);
