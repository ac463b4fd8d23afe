#pragma once
// The command "Nouvelle Partie" and its dialog's model.
#include <cstddef>
#include <string>

#include "engine/socle/plateau.hpp"

struct Jeu;

constexpr int LARGEUR_NOUVELLE_PARTIE = 300;  // client area, pixels
constexpr int HAUTEUR_NOUVELLE_PARTIE = 200;
constexpr std::size_t LONGUEUR_NOM_JOUEUR = 20;  // characters

// The dialog "Nouvelle partie": the player's name and the level.
struct Modele_nouvelle_partie {
    // The dialog's load: centred, the current level's option, the last name.
    explicit Modele_nouvelle_partie(Jeu& jeu);

    Controle fenetre;
    std::string boite_nom_joueur;
    // Option buttons of the frame "Difficulté".
    bool niveau_facile = false;
    bool niveau_moyen = false;
    bool niveau_difficile = false;
    bool Niveau_apprentissage = false;
    bool ferme = false;
    Sujet_aide sujet_aide = Sujet_aide::nouvelle_partie;

    // "OK": refuses an empty name, otherwise sets up the player and the level.
    void ok();
    // "Annuler", and closing the window any other way: no game.
    void annuler();

private:
    Jeu& jeu_;
};

void nouvelle_partie_commande(Jeu& jeu);
