#pragma once
// The command "Modifier la fiche d'un pays…" and its window's model: a
// country chosen by its official name, its text written in a box that tells
// how many bytes its record has left and which characters it cannot hold.
#include <cstdint>
#include <string>
#include <vector>

#include "data/etats.hpp"
#include "engine/plateau.hpp"
#include "files/fichier_infos.hpp"

struct Jeu;

constexpr int LARGEUR_EDITEUR_FICHE = 480;  // client area, pixels
constexpr int HAUTEUR_EDITEUR_FICHE = 420;

struct Modele_editeur_fiche {
    // Opens on the country of the last sheet shown, else the first one, with
    // the text its record holds (empty when it cannot be read).
    explicit Modele_editeur_fiche(Jeu& jeu);

    Controle fenetre;
    std::vector<std::string> noms_pays;  // the list's items, country 1 first
    std::int16_t pays = 1;
    std::string texte;  // UTF-8, lines ending in a line feed
    bool modifie = false;
    bool ferme = false;
    Sujet_aide sujet_aide = Sujet_aide::outils;

    // Another country: asks first when the text has unsaved changes; the
    // choice stays on the current country if the player keeps them.
    void choisir_pays(std::int16_t i);
    void changer_texte(const std::string& nouveau);

    // What the record has left for the text; negative when it is too long.
    int octets_restants() const;
    std::vector<std::string> caracteres_refuses() const;
    // The line under the text: the bytes left, or what prevents saving.
    std::string etat() const;
    bool peut_enregistrer() const;

    // "Enregistrer": writes the text into the country's record and closes;
    // stays open when nothing could be written.
    void enregistrer();
    // "Annuler", and closing the window any other way: nothing is written.
    void annuler();

private:
    void charger_texte();

    Jeu& jeu_;
    Fiches_lues lues_;
};

void modifier_fiche(Jeu& jeu);
