// Layout of the main window for a given screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ecran/disposition.hpp"
#include "engine/socle/jeu.hpp"
#include "core/port_factice.hpp"

namespace {

// Expected state of one scroll bar. taille is the width of a horizontal bar or the height of a
// vertical one.
struct Barre_attendue {
    bool visible;
    int Left, Top, taille, Max, LargeChange, SmallChange;
};

// A hidden bar, for which only visibility is compared.
constexpr Barre_attendue cachee{false, 0, 0, 0, 0, 0, 0};

struct Cas_carte {
    int largeur, hauteur;
    bool pleine_largeur;
    int carte_Left, carte_Top, carte_Width, carte_Height;
    Barre_attendue h, v;  // taille: width of barre_h, height of barre_v
};

// Min is 0 for every visible bar, and nothing past Visible is compared when the bar is hidden.
void verifier_barre(const Barre& b, const Barre_attendue& a, bool horizontale)
{
    EXPECT_EQ(b.Visible, a.visible);
    if (!a.visible) return;
    EXPECT_EQ(b.Left, a.Left);
    EXPECT_EQ(b.Top, a.Top);
    EXPECT_EQ(horizontale ? b.Width : b.Height, a.taille);
    EXPECT_EQ(b.Min, 0);
    EXPECT_EQ(b.Max, a.Max);
    EXPECT_EQ(b.LargeChange, a.LargeChange);
    EXPECT_EQ(b.SmallChange, a.SmallChange);
}

void disposer_sur_1024x768(Jeu& jeu)
{
    jeu.largeur_ecran = 1024;
    jeu.hauteur_ecran = 768;
    disposer_ecran(jeu);
}

}  // namespace

TEST(Disposition, CarteEtBarresSelonLEcran)
{
    // In these rows a bar lies against the map. The horizontal bar's Top is carte_Top +
    // carte_Height (38 + 614 = 652), and the vertical bar's Left is carte_Left + carte_Width (10 +
    // 652 = 662). The vertical bar is 15 shorter than the map (614 - 15 = 599). Max is the hidden
    // part: 798 - 652 = 146 across and 696 - 614 = 82 down. A horizontal SmallChange is
    // LargeChange / 5 rounded down but at least 1 (146 → 29, 385 → 77, 4 → 1). A vertical one
    // equals LargeChange.
    const Cas_carte cas[] = {
        {1024, 768, false, 10, 38, 652, 614, {true, 10, 652, 652, 146, 146, 29}, {true, 662, 38, 599, 82, 82, 82}},
        {800, 600, false, 10, 30, 428, 480, {true, 10, 510, 428, 370, 385, 77}, {true, 438, 30, 465, 216, 216, 216}},
        {1280, 1024, false, 10, 51, 798, 696, cachee, cachee},
        {1024, 768, true, 10, 38, 798, 614, cachee, {true, 808, 38, 599, 82, 82, 82}},
        // The map window exactly as wide as the map: a bar of range 0 still steps by 1.
        {1170, 768, false, 10, 38, 798, 614, {true, 10, 652, 798, 0, 1, 1}, {true, 808, 38, 599, 82, 82, 82}},
        // A horizontal range below 5 pixels: the small step would round to 0.
        {1166, 870, false, 10, 43, 794, 696, {true, 10, 739, 794, 4, 4, 1}, {true, 804, 43, 681, 0, 1, 1}},
    };
    for (const Cas_carte& c : cas) {
        SCOPED_TRACE(std::to_string(c.largeur) + "x" + std::to_string(c.hauteur) + (c.pleine_largeur ? " pleine largeur" : ""));
        Port_factice port;
        Jeu jeu(port);
        jeu.largeur_ecran = c.largeur;
        jeu.hauteur_ecran = c.hauteur;
        jeu.carte_pleine_largeur = c.pleine_largeur;
        // Only the map and its bars are placed here, not the whole screen.
        dimensionner_carte(jeu);
        const Plateau& p = jeu.plateau;
        EXPECT_EQ(p.carte.Left, c.carte_Left);
        EXPECT_EQ(p.carte.Top, c.carte_Top);
        EXPECT_EQ(p.carte.Width, c.carte_Width);
        EXPECT_EQ(p.carte.Height, c.carte_Height);
        verifier_barre(p.barre_h, c.h, true);
        verifier_barre(p.barre_v, c.v, false);
    }
}

TEST(Disposition, PanneauDeDroiteSur1024x768)
{
    Port_factice port;
    Jeu jeu(port);
    disposer_sur_1024x768(jeu);
    const Plateau& p = jeu.plateau;
    // Expected (Left, Top) of sample controls at 1024x768. LBL_Param[1] takes the same spot as
    // que_faire, and the two buttons are given as offsets from that spot.
    const std::pair<const Controle*, std::pair<int, int>> places[] = {
        {&p.que_faire, {738, 38}},      {&p.Element_recherche, {738, 90}}, {&p.boite_restants, {702, 352}},
        {&p.Bouton_gruge, {914, 366}},  {&p.Boite_score, {702, 438}},      {&p.LBL_Param[1], {738, 38}},
        {&p.Bouton[9], {738 + 168, 38 + 240}}, {&p.BTN[2], {738 + 136, 38 + 352}},
    };
    for (const auto& [controle, place] : places) {
        EXPECT_EQ(controle->Left, place.first);
        EXPECT_EQ(controle->Top, place.second);
    }
    EXPECT_EQ(p.Texte_a_chercher.Left, 738);
    // Digit(1) is the rightmost box of the score, Reste(1) of the counter.
    EXPECT_EQ(p.Digit[1].Left, 231);
    EXPECT_EQ(p.Digit[0].Left, 6);
    EXPECT_EQ(p.Reste[1].Left, 86);
    EXPECT_EQ(p.Reste[3].Left, 6);
    EXPECT_TRUE(port.messages.empty());
}

// A round moved and a country raised before layout bring one information message, whose text
// starts with the expected sentence (rfind at 0 checks a prefix). Layout puts both back, and
// inv[29] follows pays[29] to -2.
TEST(Disposition, ControlesDecalesSignalesPuisRemisEnPlace)
{
    Port_factice port;
    Jeu jeu(port);
    jeu.largeur_ecran = 1024;
    jeu.hauteur_ecran = 768;
    jeu.plateau.rond[1].Left = 500;
    jeu.plateau.pays[29].Top = 12;
    disposer_ecran(jeu);
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].titre, "Erreur inexpliquée");
    EXPECT_EQ(port.messages[0].icone, Icone::information);
    EXPECT_EQ(port.messages[0].texte.rfind("Pour une raison indéterminée - vous vous trouvez", 0), 0u);
    EXPECT_EQ(jeu.plateau.rond[1].Left, 419);
    EXPECT_EQ(jeu.plateau.pays[29].Top, -2);
    EXPECT_EQ(jeu.plateau.inv[29].Top, -2);
}

// Inside each frame, the digit boxes are all 35 by 48 on one row. The margin left of the first box
// equals the one right of the last box, the space under the border and the space below the boxes,
// and it is at least 4. Gaps between boxes are at least 2 and differ by at most 1, so any leftover
// pixels are spread one by one.
TEST(Disposition, LesChiffresOntAutantDeMargeDeChaqueCoteDansLeurCadre)
{
    Port_factice port;
    Jeu jeu(port);
    disposer_sur_1024x768(jeu);
    const Plateau& p = jeu.plateau;
    struct Cas {
        const char* cadre_nom;
        const Cadre* cadre;
        std::vector<const Boite_texte*> de_gauche_a_droite;
    };
    const Cas cas[] = {
        {"Reste à placer", &p.boite_restants, {&p.Reste[3], &p.Reste[2], &p.Reste[1]}},
        {"Score", &p.Boite_score, {&p.Digit[0], &p.Digit[6], &p.Digit[5], &p.Digit[4], &p.Digit[3], &p.Digit[2], &p.Digit[1]}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cadre_nom);
        const Cadre& cadre = *c.cadre;
        // The caption's band above the border holds an 8-point line.
        EXPECT_GE(cadre.Haut_bordure, 13);
        const Boite_texte& premiere = *c.de_gauche_a_droite.front();
        const Boite_texte& derniere = *c.de_gauche_a_droite.back();
        const int gauche = premiere.Left;
        // The right margin is measured from the right edge of the last box to the frame's width.
        const int droite = cadre.Width - (derniere.Left + derniere.Width);
        const int haut = premiere.Top - cadre.Haut_bordure;
        const int bas = cadre.Height - (premiere.Top + premiere.Height);
        EXPECT_EQ(droite, gauche);
        EXPECT_EQ(haut, gauche);
        EXPECT_EQ(bas, gauche);
        EXPECT_GE(gauche, 4);  // clear of the border, not squeezed against it
        int plus_petit = cadre.Width, plus_grand = 0;
        for (std::size_t k = 0; k < c.de_gauche_a_droite.size(); ++k) {
            const Boite_texte& b = *c.de_gauche_a_droite[k];
            EXPECT_EQ(b.Top, premiere.Top) << k;
            EXPECT_EQ(b.Width, 35) << k;
            EXPECT_EQ(b.Height, 48) << k;
            if (k == 0) continue;
            const Boite_texte& avant = *c.de_gauche_a_droite[k - 1];
            const int ecart = b.Left - (avant.Left + avant.Width);
            plus_petit = std::min(plus_petit, ecart);
            plus_grand = std::max(plus_grand, ecart);
        }
        EXPECT_GE(plus_petit, 2);
        EXPECT_LE(plus_grand - plus_petit, 1);
    }
}
