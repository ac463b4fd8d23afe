#pragma once
// The window "Paramétrage de la partie": a new name for the settings edited on
// the map (`mode_dialogue` 1, or 3 to keep the best scores of unchanged
// temporary settings), or an existing settings file to load (2).
#include <string>

#include "engine/fichiers/fenetre_fichiers.hpp"

struct Jeu;

// The window's inner area, in pixels (4260 x 4515 twips).
constexpr int LARGEUR_PARAMETRAGE = 284;
constexpr int HAUTEUR_PARAMETRAGE = 301;

struct Modele_parametrage : Modele_fenetre_fichiers {
    explicit Modele_parametrage(Jeu& jeu);  // the window's load

    bool reussi = false;  // closed by an OK that saved or loaded

    void Bouton_OK_Click() override;
    void Bouton_annuler_Click();
    // Loading: as OK. Saving: the file's name goes to the name box.
    void Fichier_DblClick();

private:
    bool chargement() const;
    void enregistrer();
    void charger();
};

// Shows the window modally in the current `mode_dialogue`. However it is
// closed, `param_valide` is False unless an OK succeeded.
void ouvrir_parametrage(Jeu& jeu);
