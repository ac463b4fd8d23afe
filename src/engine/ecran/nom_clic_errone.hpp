#pragma once
// After a wrong click, the name of what was clicked, for the player to learn
// from the mistake: the country, or its capital in the capitals stage. It
// changes nothing of the rules nor of the score.
#include <cstdint>
#include <vector>

struct Jeu;

void nommer_clic_errone(Jeu& jeu, std::int16_t pays);

// A rectangle in the map window's pixels.
struct Rectangle {
    int x = 0;
    int y = 0;
    int largeur = 0;
    int hauteur = 0;
    int droite() const { return x + largeur; }  // past the last column
    int bas() const { return y + hauteur; }  // past the last row
    bool operator==(const Rectangle&) const = default;
};

struct Place_nom {
    Rectangle nom;
    // A leader line from the circle's rim to the name, when the name had to
    // go farther than beside the circle.
    bool trait = false;
    int trait_x1 = 0, trait_y1 = 0, trait_x2 = 0, trait_y2 = 0;
    bool operator==(const Place_nom&) const = default;
};

// Where the name goes: wholly inside the map area `zone`, and where it covers
// no circle shown (`ronds`, the clicked one among them or not): beside the
// circle clicked, on its right, its left, below or above it, else a little
// farther each time, with a leader line. Where no such place exists, the one
// that covers the least.
Place_nom placer_nom_clic_errone(const Rectangle& rond, const std::vector<Rectangle>& ronds, int largeur, int hauteur,
                                 const Rectangle& zone);
