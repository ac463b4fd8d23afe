// Scrolling the map and bringing a country into view.
#include <gtest/gtest.h>

#include "engine/ecran/navigation.hpp"
#include "core/jeu_demarre.hpp"

namespace {

void verifier_invariant(const Jeu& jeu)
{
    const Plateau& p = jeu.plateau;
    const int h = p.barre_h.Value, v = p.barre_v.Value;
    EXPECT_EQ(p.Image_principale.Left, -h);
    EXPECT_EQ(p.Image_principale.Top, -v);
    for (int i = 1; i <= NB_PAYS_2001; ++i) {
        const Donnees_pays& d = jeu.table_pays[i];
        EXPECT_EQ(p.pays[i].Left, d.gauche_pays - h) << i;
        EXPECT_EQ(p.inv[i].Left, d.gauche_pays - h) << i;
        EXPECT_EQ(p.rond[i].Left, d.gauche_rond - h) << i;
        EXPECT_EQ(p.pays[i].Top, d.haut_pays - v) << i;
        EXPECT_EQ(p.inv[i].Top, d.haut_pays - v) << i;
        EXPECT_EQ(p.rond[i].Top, d.haut_rond - v) << i;
    }
}

}  // namespace

using Navigation = Jeu_demarre;

TEST_F(Navigation, ChaqueDeplacementGardeLesPaysSurLaCarte)
{
    jeu.mode_jeu = Mode_jeu::revision;  // every circle shown, so the redisplay is visible
    regler_barre_h(jeu, 100);
    verifier_invariant(jeu);
    EXPECT_EQ(jeu.plateau.pays[14].Top, 368);  // a horizontal move keeps every Top
    regler_barre_v(jeu, 50);
    verifier_invariant(jeu);
    EXPECT_TRUE(jeu.plateau.rond[14].Visible);
    regler_barre_h(jeu, 10000);  // beyond the range: the bar stops at its end
    EXPECT_EQ(jeu.plateau.barre_h.Value, 146);
    verifier_invariant(jeu);
}

TEST_F(Navigation, MontrerUnPaysDejaVisibleNeBougeRien)
{
    montrer_pays(jeu, 14);
    EXPECT_EQ(jeu.plateau.barre_h.Value, 0);
    EXPECT_EQ(jeu.plateau.barre_v.Value, 0);
    EXPECT_TRUE(port.pointeurs.empty()) << "no scroll event should have run";
}

TEST_F(Navigation, MontrerUnPays)
{
    struct Cas {
        int largeur, hauteur;
        int h_avant, v_avant;
        std::int16_t pays;
        int h_apres, v_apres;
    };
    const Cas cas[] = {
        {1024, 768, 0, 0, 35, 146, 82},   // near the bottom right corner: both bars at their maximum
        {1024, 768, 0, 0, 29, 146, 0},    // starts above the map: the bar stays at 0
        {1024, 768, 146, 82, 19, 0, 0},   // near the top left, seen from the far corner
        {1024, 399, 0, 0, 16, 0, 220},    // bottom edge to the middle: 220.5 rounds to the even 220
        {1024, 399, 0, 0, 14, 0, 374},    // 373.5 rounds to the even 374
        {1024, 200, 0, 536, 2, 0, 377},   // taller than half the window and above it: step 2 wins
        {1280, 1024, 0, 0, 29, 0, 0},     // the map fits: hidden bars never move
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE("pays " + std::to_string(c.pays) + " sur " + std::to_string(c.largeur) + "x" + std::to_string(c.hauteur));
        demarrer(c.largeur, c.hauteur);
        regler_barre_h(jeu, c.h_avant);
        regler_barre_v(jeu, c.v_avant);
        montrer_pays(jeu, c.pays);
        EXPECT_EQ(jeu.plateau.barre_h.Value, c.h_apres);
        EXPECT_EQ(jeu.plateau.barre_v.Value, c.v_apres);
        verifier_invariant(jeu);
    }
}

TEST(Arrondi, UnDemiVaAuVoisinPair)
{
    const std::pair<double, int> cas[] = {{220.5, 220}, {373.5, 374}, {0.5, 0}, {1.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4, 2}, {2.6, 3}};
    for (const auto& [x, attendu] : cas) EXPECT_EQ(arrondi_pair(x), attendu) << x;
}
