/*
 * Builds the board as designed from a map, before any layout fits it to a screen. plateau_concu
 * sizes every per-country vector to the map's country count plus one, puts each country's pictures
 * and circle where the map's geometry says, sizes the fixed panels, and spreads the counters'
 * digit boxes with ranger_chiffres. The settings panel's labels, check boxes and buttons get fixed
 * offsets through placer_panneau_param. A caller can run it again with another corner to move the
 * whole panel at once.
 */
#include "engine/socle/plateau.hpp"

#include <cstddef>

#include "data/carte.hpp"
#include "data/geometrie.hpp"

namespace {

// Designed sizes of the score frame, which the right-hand panel is centred on.
constexpr int largeur_score = 272;
constexpr int hauteur_score = 74;

// A rectangle in pixels, relative to the origin that placer is given.
struct Place {
    int x, y, largeur, hauteur;
};

// Settings panel, as offsets from the corner of its title LBL_Param(1).
constexpr std::array<Place, 12> places_lbl_param{{
    {0, 0, 0, 0},
    {0, 0, 249, 25},
    {0, 40, 241, 89},
    {0, 136, 225, 41},
    {0, 208, 89, 17},
    {0, 225, 89, 17},
    {0, 242, 89, 17},
    {96, 184, 17, 17},
    {125, 184, 33, 17},
    {163, 184, 33, 17},
    {32, 272, 193, 25},
    {32, 312, 193, 33},
}};
// Check boxes, from the same corner; entry 0 is unused, so entries match Bouton[1..11].
constexpr std::array<Place, 12> places_bouton{{
    {0, 0, 0, 0},
    {96, 208, 17, 17},
    {96, 224, 17, 17},
    {96, 240, 17, 17},
    {128, 208, 17, 17},
    {128, 224, 17, 17},
    {128, 240, 17, 17},
    {168, 208, 17, 17},
    {168, 224, 17, 17},
    {168, 240, 17, 17},
    {0, 272, 17, 17},
    {0, 312, 17, 17},
}};
// BTN[1] and BTN[2], the OK and Cancel buttons, side by side below the check boxes.
constexpr std::array<Place, 3> places_btn{{{0, 0, 0, 0}, {59, 352, 66, 31}, {136, 352, 66, 31}}};

// The counters' digit boxes and the caption band of their frames.
constexpr int largeur_chiffre = 35;
constexpr int hauteur_chiffre = 48;
constexpr int bande_legende = 14;

// With the default origin the place is taken as absolute, as the country pictures are.
void placer(Controle& c, const Place& p, int x0 = 0, int y0 = 0)
{
    c.Left = x0 + p.x;
    c.Top = y0 + p.y;
    c.Width = p.largeur;
    c.Height = p.hauteur;
}

void dimensionner(Controle& c, int largeur, int hauteur)
{
    c.Width = largeur;
    c.Height = hauteur;
}

// The digit boxes of a frame, left to right, in one row within its border:
// as much room on each of the four sides, and the gaps between the boxes
// within a pixel of each other.
template <std::size_t N>
void ranger_chiffres(Cadre& cadre, const std::array<Boite_texte*, N>& de_gauche_a_droite)
{
    static_assert(N >= 2);
    // The caption band fixes the border's top, and the boxes are centred in the room below it.
    cadre.Haut_bordure = bande_legende;
    // For boite_restants: (74 - 14 - 48) / 2 = 6 pixels of margin, and course = 127 - 12 - 35 =
    // 80.
    const int marge = (cadre.Height - cadre.Haut_bordure - hauteur_chiffre) / 2;
    const int course = cadre.Width - 2 * marge - largeur_chiffre;  // from the first box's left edge to the last's
    for (std::size_t rang = 0; rang < N; ++rang) {
        // Rounds rang * course / (N - 1) to the nearest pixel by adding half the divisor. With N =
        // 3 and course 80, the boxes sit at 6, 46 and 86. The last rank always lands exactly on
        // course.
        const int decalage = static_cast<int>((2 * rang * course + N - 1) / (2 * (N - 1)));  // rounded
        placer(*de_gauche_a_droite[rang],
               {marge + decalage, cadre.Haut_bordure + marge, largeur_chiffre, hauteur_chiffre});
        de_gauche_a_droite[rang]->Visible = true;
    }
}

}  // namespace

// Every control is shifted by the same origin, so the panel keeps its shape wherever it goes.
void placer_panneau_param(Plateau& p, int x0, int y0)
{
    // Only entries 1..11 are placed; entry 0 of each table is left alone.
    for (int k = 1; k <= 11; ++k) {
        placer(p.LBL_Param[k], places_lbl_param[k], x0, y0);
        placer(p.Bouton[k], places_bouton[k], x0, y0);
    }
    for (int k = 1; k <= 2; ++k) placer(p.BTN[k], places_btn[k], x0, y0);
}

Plateau plateau_concu(const Carte& carte)
{
    Plateau p;
    // One more than the country count, so indexes run 1..n like the loop below, with entry 0
    // unused.
    const auto n = static_cast<std::size_t>(carte.nb_pays()) + 1;
    p.pays.resize(n);
    p.inv.resize(n);
    p.rond.resize(n);
    p.bulle_rond.resize(n);
    p.miniature.resize(n);
    p.drapeau.resize(n);
    p.carte.Visible = true;
    p.Image_principale = {};
    dimensionner(p.Image_principale, LARGEUR_CARTE, HAUTEUR_CARTE);
    p.Image_principale.Visible = true;
    p.Image_principale.Picture = {Sorte_image::carte, 0};

    for (std::int16_t i = 1; i <= carte.nb_pays(); ++i) {
        const Geometrie_pays& g = carte.geometrie[i];
        placer(p.pays[i], {g.gauche_pays, g.haut_pays, g.pays.largeur, g.pays.hauteur});
        p.pays[i].Picture = {Sorte_image::pays, i};
        // The inverted picture shares the country's corner but has its own size.
        placer(p.inv[i], {g.gauche_pays, g.haut_pays, g.inv.largeur, g.inv.hauteur});
        p.inv[i].Picture = {Sorte_image::inv, i};
        placer(p.rond[i], {g.gauche_rond, g.haut_rond, TAILLE_ROND, TAILLE_ROND});
        p.rond[i].Picture = {Sorte_image::rond, 0};
        // Flags are not sized here; the port's images_de_carte gives them their sizes.
        dimensionner(p.miniature[i], g.miniature.largeur, g.miniature.hauteur);
    }

    p.barre_h.Height = 15;
    p.barre_v.Width = 14;

    dimensionner(p.que_faire, 200, 26);
    p.que_faire.Caption = "Trouvez-moi...";
    p.que_faire.FontSize = 12;
    dimensionner(p.Element_recherche, 200, 188);
    dimensionner(p.Image_recherchee, 200, 188);
    dimensionner(p.Texte_a_chercher, 200, 55);
    p.Texte_a_chercher.Caption = "France";
    p.Texte_a_chercher.FontSize = 12;

    dimensionner(p.boite_restants, 127, 74);
    // The array's order is the boxes' order on screen: Reste[3] leftmost, Reste[1] rightmost.
    ranger_chiffres(p.boite_restants, std::array{&p.Reste[3], &p.Reste[2], &p.Reste[1]});
    dimensionner(p.Boite_score, largeur_score, hauteur_score);
    // Digit[0] comes first on the left, then Digit[6] down to Digit[1] on the right. Here marge is
    // 6 and course is 225, so Digit[6] sits at offset (450 + 6) / 12 = 38.
    ranger_chiffres(p.Boite_score,
                    std::array{&p.Digit[0], &p.Digit[6], &p.Digit[5], &p.Digit[4], &p.Digit[3], &p.Digit[2], &p.Digit[1]});
    dimensionner(p.Bouton_gruge, 60, 45);
    p.Bouton_gruge.Picture = {Sorte_image::icone_gruge, 0};

    // The panel starts at origin 0,0; placing it elsewhere takes another call with its title's
    // corner.
    placer_panneau_param(p, 0, 0);
    // Entry 0 is empty, so the captions match LBL_Param[1..11].
    const char* legendes[12] = {
        "",
        "Paramétrage du jeu",
        "Cliquez sur les pays pour jouer avec eux (ronds jaunes) ou pour les éliminer du jeu "
        "(ronds rouges). Ensuite, sélectionnez les étapes de jeu à retenir, ainsi que leur ordre.",
        "Nom du fichier paramétrage :",
        "Pays",
        "Capitales",
        "Drapeaux",
        "1er",
        "2ème",
        "3ème",
        "Ce paramétrage et les scores associés doivent être sauvegardés sur disque",
        "Ce paramétrage doit être utilisé lors des prochains démarrages du jeu",
    };
    for (int k = 1; k <= 11; ++k) p.LBL_Param[k].Caption = legendes[k];
    p.LBL_Param[1].FontSize = 12;
    // Check boxes 10 and 11 share rows with captions 10 and 11: saving this settings to disk, and
    // using it at the next starts. Both begin checked.
    p.Bouton[10].Value = 1;
    p.Bouton[11].Value = 1;
    p.BTN[1].Caption = "OK";
    p.BTN[2].Caption = "Annuler";
    return p;
}
