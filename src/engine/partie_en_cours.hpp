#pragma once
// Saving and resuming games through the window "Sauvegarde de parties en cours".
#include <string>

#include "engine/nom_fichier.hpp"
#include "engine/plateau.hpp"
#include "engine/selecteur_fichiers.hpp"

struct Jeu;

void commande_enregistrer(Jeu& jeu);
void commande_lire(Jeu& jeu);

// The window's inner area, in pixels (4680 x 4590 twips).
constexpr int LARGEUR_PARTIE_EN_COURS = 312;
constexpr int HAUTEUR_PARTIE_EN_COURS = 306;

// The window `Partie_en_cours` as its view shows it; `mode_dialogue` 1 saves
// the game in progress, 2 resumes a saved one.
struct Modele_partie_en_cours {
    explicit Modele_partie_en_cours(Jeu& jeu);  // the window's load

    Jeu& jeu;
    Controle fenetre;  // the inner area, centred on the screen
    std::string Entete;
    Selecteur_fichiers selecteur;  // Lecteur, Repertoire and Fichier
    bool Fichier_actif = true;     // switched off when saving: it only shows the names taken
    bool Nom_fichier_visible = false;
    std::string Nom_fichier;
    bool fermee = false;  // the view closes when this turns true

    void Bouton_OK_Click();
    void Bouton_annuler_Click();
    // A double click on a listed file resumes it, as OK does.
    void Fichier_DblClick();
    // Enter in the name box is OK.
    void Nom_fichier_KeyDown(int code_touche);

private:
    bool sauvegarde() const;
    void enregistrer();
    void reprendre();
};
