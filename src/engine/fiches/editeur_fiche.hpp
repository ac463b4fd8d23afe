#pragma once
// The command "Modifier la fiche d'un pays…" and its window's model: a
// country chosen in the list of usual names, its text written in a box that
// tells how many bytes its record has left and which characters it cannot
// hold. Typed text is never dropped without the player's word.
#include <cstdint>
#include <string>
#include <vector>

#include "data/etats.hpp"
#include "engine/socle/plateau.hpp"
#include "files/fichier_infos.hpp"

struct Jeu;

constexpr int LARGEUR_EDITEUR_FICHE = 480;  // client area, pixels
constexpr int HAUTEUR_EDITEUR_FICHE = 420;

struct Modele_editeur_fiche {
    // Opens on the country of the last sheet shown, in the map's revision or
    // in this window, else on the first of the list, with the text its record
    // holds (empty when it cannot be read).
    explicit Modele_editeur_fiche(Jeu& jeu);

    Controle fenetre;
    std::vector<std::int16_t> pays_liste;  // the list's countries, alphabetically
    std::vector<std::string> noms_pays;    // their usual names, the list's items
    std::int16_t pays = 1;
    std::string texte;  // UTF-8, lines ending in a line feed, accents composed
    bool modifie = false;
    bool ferme = false;
    Sujet_aide sujet_aide = Sujet_aide::outils;

    // The list's row of the country shown.
    int rang_pays() const;
    // Another country: asks first when the text has unsaved changes; the
    // choice stays on the current country if the player keeps them.
    void choisir_pays(std::int16_t i);
    // The text as typed; a letter followed by a combining accent becomes the
    // one letter Windows-1252 holds, as the check and the file want it.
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
    // "Annuler": closes, nothing is written.
    void annuler();
    // Esc or the window's close button: closes, nothing is written, but
    // asks first when the text has unsaved changes; stays open if the player
    // keeps them.
    void fermer();

private:
    void charger_texte();
    // Whether unsaved changes may go: no changes, or the player says so. The
    // question's default answer keeps them.
    bool abandon_accepte();

    Jeu& jeu_;
    Fiches_lues lues_;
};

void modifier_fiche(Jeu& jeu);
