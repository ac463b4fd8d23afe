#pragma once
// Values shared by the settings-and-scores file and saved games: score
// records (String name, Long score, Integer level, packed) and stage kinds.
#include <cstdint>

#include "data/etats.hpp"
#include "data/scores.hpp"
#include "files/enregistrements.hpp"

struct Score_lu {
    Entree_score entree;
    std::int16_t niveau = 0;
};

// A level outside 0..3 makes the record unreadable (Erreur_format).
Score_lu lire_score(Lecteur_enregistrements& lecteur);
// Appends in file order; level 0 is read and not kept; an eleventh entry of a
// level is a format error.
void ajouter_score(Table_scores& table, Compte_scores& nb, const Score_lu& lu);
// One record per entry in use, level 1 rank 1 first.
void ecrire_scores(Ecrivain_enregistrements& ecrivain, const Table_scores& table,
                   const Compte_scores& nb);

// A stage kind: 0 (no stage) to 3. Any other value would send the game into
// a mode that is not a stage, so it makes the file unreadable.
Etape lire_etape(Lecteur_enregistrements& lecteur);
