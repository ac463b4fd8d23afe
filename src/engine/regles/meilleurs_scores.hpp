#pragma once
// The best-scores window of one level and its model.
#include <array>
#include <cstdint>
#include <string>

#include "data/etats.hpp"
#include "data/scores.hpp"
#include "engine/socle/plateau.hpp"

struct Jeu;

constexpr int LARGEUR_SCORES = 593;  // inner area, pixels
constexpr int HAUTEUR_SCORES = 454;

// What the window "Meilleurs scores" shows; filled once, when it opens.
struct Modele_scores {
    Controle fenetre;  // inner area, centred on the screen
    std::string Etiquette;
    std::array<std::string, 11> nomjoueur{};    // ranks 1..10
    std::array<std::string, 11> valeurscore{};  // ranks 1..10
    bool fermee = false;
    Sujet_aide sujet_aide = Sujet_aide::scores;

    void ok() { fermee = true; }  // "OK" closes the window
};

// The window's load: the level `niveau_affiche` (0 is told and taken as 1).
Modele_scores preparer_scores(Jeu& jeu);
// Opens the window on `niveau_affiche` and returns when it is closed.
void montrer_meilleurs_scores(Jeu& jeu);
// The Score menu's commands.
void afficher_meilleurs_scores(Jeu& jeu, Niveau niveau_demande);
// The command Score > "Remise à zéro".
void raz_scores(Jeu& jeu);

// Puts `entree` in the table of `niveau` after every score at least as high,
// the former tenth dropping out of a full table. Returns its rank, or 0 when
// it does not enter.
int inserer_score(Table_scores& table, Compte_scores& nb, int niveau, const Entree_score& entree);
