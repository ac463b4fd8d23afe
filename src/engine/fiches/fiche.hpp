#pragma once
// The information sheet of country `pays_fiche`, opened beside it on the map.
#include "engine/socle/plateau.hpp"

struct Jeu;

// Inner size of the borderless sheet (5730 x 7395 twips).
constexpr int LARGEUR_FICHE = 382;
constexpr int HAUTEUR_FICHE = 493;

// Everything the sheet shows, with its geometry: `fenetre` in screen
// coordinates, the controls inside it.
struct Modele_fiche {
    Controle fenetre;
    Libelle LBL_Pays;      // official name, centred
    Image IMG_Drapeau;     // the country's flag at its own size
    Libelle LBL_Capitale;  // "Capitale : " and the capital
    Boite_texte TXT_Infos; // the information text, read-only
    Libelle BTN_OK;
    Sujet_aide sujet_aide = Sujet_aide::fiche;
};

// Left edge of the sheet: 10 pixels right of the country's highlight picture
// when it fits on the screen, else 10 pixels left of it, else at 10.
int gauche_fiche(const Jeu& jeu, std::int16_t p);
Modele_fiche modele_fiche(const Jeu& jeu, std::int16_t p);
void ouvrir_fiche(Jeu& jeu);
