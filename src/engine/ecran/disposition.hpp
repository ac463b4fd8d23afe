#pragma once
// Layout of the main window: a function of the board and of the size laid
// out, the screen's, or the window's when it has one.
struct Jeu;
struct Plateau;

struct Taille_zone {
    int largeur = 0;
    int hauteur = 0;
    bool operator==(const Taille_zone&) const = default;
};

// What the layout reads beside the board.
struct Disposition {
    Taille_zone taille;  // the size laid out
    bool carte_pleine_largeur = false;
};

// The game's: the window's size when set, otherwise the screen's.
Disposition disposition_de(const Jeu& jeu);

// The map window and its scroll bars.
void dimensionner_carte(Plateau& p, const Disposition& d);
// The question panel, the counters and the settings panel, right of the map
// window once it is sized.
void disposer_panneau_droite(Plateau& p, const Disposition& d);

// The same for the game's board, laid out for the game.
void dimensionner_carte(Jeu& jeu);
void disposer_panneau_droite(Jeu& jeu);
void disposer_ecran(Jeu& jeu);
void placer_pays(Jeu& jeu);
