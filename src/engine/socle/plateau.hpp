#pragma once
// What the player sees, as plain data mirroring the main window's controls by
// their names. The rules write it; the Qt view renders it and decides nothing.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/etats.hpp"

struct Controle {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool Visible = false;
    bool Enabled = true;
};

// Which picture a control shows; `index` names the country for per-country pictures.
enum class Sorte_image : std::uint8_t {
    aucune,
    carte,
    rond,  // the designed red circle
    Rondjaune,
    Rondrouge,
    Rondnoir,
    Rond_inv,
    Rondcible,
    Interrogation,
    Ampoule_allumee,
    Ampoule_eteinte,
    icone_gruge,
    pays,
    inv,
    miniature,
    drapeau,
};

struct Image_ref {
    Sorte_image sorte = Sorte_image::aucune;
    std::int16_t index = 0;
    bool operator==(const Image_ref&) const = default;
};

struct Image : Controle {
    Image_ref Picture;
};

struct Bouton_image : Image {
    std::string ToolTipText;
};

struct Libelle : Controle {
    std::string Caption;
    int FontSize = 8;
};

struct Boite_texte : Controle {
    std::string Text = "0";
};

// A frame whose caption sits in a band at its top, above its border.
struct Cadre : Controle {
    int Haut_bordure = 0;  // the border's top edge, from the frame's top
};

struct Case_a_cocher : Controle {
    int Value = 0;  // 0 unchecked, 1 checked
};

struct Barre : Controle {
    int Min = 0;
    int Max = 0;
    int SmallChange = 1;
    int LargeChange = 1;
    int Value = 0;
};

// What a wrong click hit, named a moment beside its circle; `numero` counts
// the wrong clicks, so that the view sees each new one.
struct Nom_clic_errone {
    std::int16_t pays = 0;
    std::string texte;
    unsigned numero = 0;
    bool operator==(const Nom_clic_errone&) const = default;
};

struct Menus {
    bool menu_fichier = true;
    bool menu_scores = true;
    bool Menu_revision = true;
    bool Menu_parametrer = true;
    bool Menu_outils = true;
    bool Menu_habituel = false;  // back to the usual settings, while a practice is in force
    bool menu_carte = true;      // "Affichage > Carte": settings are edited on one map
};

inline const std::string titre_jeu = "Les pays d'Ostral";

struct Plateau {
    std::string Caption = titre_jeu;  // the main window's title
    Controle carte;
    Image Image_principale;
    // One entry per country of the map, 1..n.
    std::vector<Image> pays;
    std::vector<Image> inv;
    std::vector<Image> rond;
    std::vector<std::string> bulle_rond;  // the circles' tooltips
    // Hidden pictures: only their sizes matter to the rules.
    std::vector<Controle> miniature;
    std::vector<Controle> drapeau;

    Barre barre_h;
    Barre barre_v;

    Libelle que_faire;
    Controle Element_recherche;
    Image Image_recherchee;
    Libelle Texte_a_chercher;
    Cadre boite_restants;
    std::array<Boite_texte, 4> Reste{};  // 1..3
    Cadre Boite_score;
    std::array<Boite_texte, 7> Digit{};  // 0..6
    Bouton_image Bouton_gruge;

    std::array<Libelle, 12> LBL_Param{};       // 1..11
    std::array<Case_a_cocher, 12> Bouton{};    // 1..11
    std::array<Libelle, 3> BTN{};              // 1..2

    Menus menus;
    Sujet_aide aide_contexte = Sujet_aide::general;  // help topic of the main window
    Nom_clic_errone nom_clic_errone;
};

struct Carte;

// The board as designed, before any layout: sizes, captions, the map's
// country places.
Plateau plateau_concu(const Carte& carte);
// The settings panel's controls, from the corner of its title.
void placer_panneau_param(Plateau& p, int x0, int y0);
