#pragma once
// What the two file windows share, "Sauvegarde de parties en cours" and
// "Paramétrage de la partie": a centred place, a heading, the drive, folder and
// file lists, a name box, and Enter in that box as OK.
#include <string>

#include "engine/socle/plateau.hpp"
#include "engine/fichiers/selecteur_fichiers.hpp"

struct Jeu;

struct Modele_fenetre_fichiers {
    Modele_fenetre_fichiers(Jeu& jeu, const std::string& extension, int largeur, int hauteur);
    virtual ~Modele_fenetre_fichiers() = default;

    Jeu& jeu;
    Controle fenetre;  // the inner area, centred on the screen
    std::string Entete;
    Selecteur_fichiers selecteur;  // Lecteur, Repertoire and Fichier
    bool Nom_fichier_visible = false;
    std::string Nom_fichier;
    bool fermee = false;  // the view closes when this turns true

    virtual void Bouton_OK_Click() = 0;
    void Nom_fichier_KeyDown(int code_touche);
};
