#pragma once
// Saving and resuming games through the window "Sauvegarde de parties en cours".
#include <string>

#include "engine/fichiers/fenetre_fichiers.hpp"
#include "engine/fichiers/nom_fichier.hpp"

struct Jeu;

void commande_enregistrer(Jeu& jeu);
void commande_lire(Jeu& jeu);

// The window's inner area, in pixels (4680 x 4590 twips).
constexpr int LARGEUR_PARTIE_EN_COURS = 312;
constexpr int HAUTEUR_PARTIE_EN_COURS = 306;

// The window `Partie_en_cours` as its view shows it; `mode_dialogue` 1 saves
// the game in progress, 2 resumes a saved one.
struct Modele_partie_en_cours : Modele_fenetre_fichiers {
    explicit Modele_partie_en_cours(Jeu& jeu);  // the window's load

    bool Fichier_actif = true;  // switched off when saving: it only shows the names taken

    void Bouton_OK_Click() override;
    void Bouton_annuler_Click();
    // A double click on a listed file resumes it, as OK does.
    void Fichier_DblClick();

private:
    bool sauvegarde() const;
    void enregistrer();
    void reprendre();
};
