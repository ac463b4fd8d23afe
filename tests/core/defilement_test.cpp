// The wheel and the drag move the map through the scroll bars' values, and a
// new size or zoom lays the window out again in the middle of a game.
#include <gtest/gtest.h>

#include "core/jeu_demarre.hpp"
#include "engine/ecran/defilement.hpp"
#include "engine/ecran/navigation.hpp"
#include "engine/ecran/redisposition.hpp"
#include "engine/ecran/zoom_carte.hpp"

namespace {

// The state a move of the bars themselves gives.
struct Vu {
    int h, v;
    std::vector<Image> rond;
    Image carte;
};

Vu vu(const Jeu& jeu) { return {jeu.plateau.barre_h.Value, jeu.plateau.barre_v.Value, jeu.plateau.rond, jeu.plateau.Image_principale}; }

// A turn of a wheel that has not turned before, in eighths of a degree.
void tourner(Jeu& jeu, int angle_h, int angle_v)
{
    Molette molette;
    tourner_molette(jeu, molette, angle_h, angle_v);
}

void meme_vue(const Vu& a, const Vu& b)
{
    EXPECT_EQ(a.h, b.h);
    EXPECT_EQ(a.v, b.v);
    EXPECT_EQ(a.carte.Left, b.carte.Left);
    EXPECT_EQ(a.carte.Top, b.carte.Top);
    for (int i = 1; i <= NB_PAYS_2001; ++i) {
        EXPECT_EQ(a.rond[i].Left, b.rond[i].Left) << i;
        EXPECT_EQ(a.rond[i].Top, b.rond[i].Top) << i;
        EXPECT_EQ(a.rond[i].Visible, b.rond[i].Visible) << i;
    }
}

}  // namespace

class Defilement : public Jeu_demarre {
protected:
    Defilement()
    {
        commencer(Choix_niveau::moyen);
        oublier();
    }

    // Scroll handlings run: each shows the busy pointer, then the default one.
    int changements() const { return static_cast<int>(port.pointeurs.size()) / 2; }
};

TEST_F(Defilement, LaMoletteEtLeGlisserPassentParLesBarres)
{
    // 1024 x 768: a map window of 652 x 614, bars of range 146 and 82.
    ASSERT_EQ(pas_molette_h(jeu.plateau), 65);
    ASSERT_EQ(pas_molette_v(jeu.plateau), 61);
    struct Geste {
        const char* nom;
        void (*faire)(Jeu&);
        int h, v, changements;
    };
    const Geste gestes[] = {
        {"un_cran_vers_le_bas", [](Jeu& j) { tourner(j, 0, 120); }, 0, 61, 1},
        {"un_cran_a_droite", [](Jeu& j) { tourner(j, 120, 0); }, 65, 0, 1},
        {"un_demi_cran", [](Jeu& j) { tourner(j, 0, 60); }, 0, 31, 1},
        {"trois_crans_butent_en_bas", [](Jeu& j) { tourner(j, 0, 360); }, 0, 82, 1},
        {"vers_le_haut_deja_en_haut", [](Jeu& j) { tourner(j, 0, -120); }, 0, 0, 0},
        {"glisser_en_diagonale", [](Jeu& j) { defiler(j, 40, 30); }, 40, 30, 2},
        {"glisser_au_dela_du_bord", [](Jeu& j) { defiler(j, 500, -10); }, 146, 0, 1},
    };
    for (const Geste& g : gestes) {
        SCOPED_TRACE(g.nom);
        regler_barre_h(jeu, 0);
        regler_barre_v(jeu, 0);
        oublier();
        g.faire(jeu);
        EXPECT_EQ(changements(), g.changements);
        const Vu apres = vu(jeu);

        regler_barre_h(jeu, 0);
        regler_barre_v(jeu, 0);
        regler_barre_h(jeu, g.h);
        regler_barre_v(jeu, g.v);
        meme_vue(apres, vu(jeu));
    }
}

// Over the map window or its bars: Ctrl steps the size and scrolls nothing;
// Shift and the horizontal bar turn the wheel sideways, both together back.
TEST_F(Defilement, LaMoletteSurLaCarteOuSesBarres)
{
    struct Cas {
        const char* nom;
        Tour_molette tour;
        int crans, h, v;
    };
    const Cas cas[] = {
        {"vers_le_joueur", {.angle_v = -120}, 0, 0, 61},
        {"roulette_de_cote_a_droite", {.angle_h = -120}, 0, 65, 0},
        {"shift", {.angle_v = -120, .shift = true}, 0, 65, 0},
        {"sur_la_barre_h", {.angle_v = -120, .sur_barre_h = true}, 0, 65, 0},
        {"shift_sur_la_barre_h", {.angle_v = -120, .shift = true, .sur_barre_h = true}, 0, 0, 61},
        {"ctrl_deux_crans", {.angle_v = 240, .ctrl = true}, 2, 0, 0},
        {"ctrl_sur_la_barre_h", {.angle_v = -120, .ctrl = true, .sur_barre_h = true}, -1, 0, 0},
        {"ctrl_roulette_de_cote", {.angle_h = -120, .ctrl = true}, -1, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        regler_barre_h(jeu, 0);
        regler_barre_v(jeu, 0);
        Molette molette;
        EXPECT_EQ(tourner_molette(jeu, molette, c.tour), c.crans);
        EXPECT_EQ(jeu.plateau.barre_h.Value, c.h);
        EXPECT_EQ(jeu.plateau.barre_v.Value, c.v);
    }
}

TEST_F(Defilement, UneBarreCacheeNeBougePas)
{
    demarrer(1280, 1024);  // the whole map shows: no bar
    commencer(Choix_niveau::moyen);
    oublier();
    tourner(jeu, 240, 240);
    defiler(jeu, 30, 30);
    EXPECT_EQ(jeu.plateau.barre_h.Value, 0);
    EXPECT_EQ(jeu.plateau.barre_v.Value, 0);
    EXPECT_EQ(changements(), 0);
}

TEST_F(Defilement, UneNouvelleTailleGardeLaPartieEtLeCoinDeCarte)
{
    bien_repondre();
    const std::int16_t cherche = jeu.pays_cherche;
    const std::int32_t score = jeu.score;
    const std::string texte = jeu.plateau.Texte_a_chercher.Caption;
    const Plateau avant = jeu.plateau;
    regler_barre_h(jeu, 100);
    regler_barre_v(jeu, 40);

    redisposer_ecran(jeu, {900, 700});
    const Plateau& p = jeu.plateau;
    EXPECT_EQ(p.carte.Width, 528);
    EXPECT_EQ(p.carte.Height, 560);
    EXPECT_EQ(p.barre_h.Max, 270);
    EXPECT_EQ(p.barre_h.Value, 100);
    EXPECT_EQ(p.barre_v.Value, 40);
    EXPECT_EQ(p.que_faire.Left, 900 - 286);
    // The question keeps its place under the heading, and the game goes on.
    EXPECT_EQ(p.Texte_a_chercher.Top - p.que_faire.Top, avant.Texte_a_chercher.Top - avant.que_faire.Top);
    EXPECT_EQ(p.Texte_a_chercher.Left, p.que_faire.Left);
    EXPECT_EQ(p.Texte_a_chercher.Caption, texte);
    EXPECT_EQ(jeu.pays_cherche, cherche);
    EXPECT_EQ(jeu.score, score);
    for (int k = 0; k <= 6; ++k) EXPECT_EQ(p.Digit[k].Text, avant.Digit[k].Text);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(p.Reste[k].Text, avant.Reste[k].Text);

    // Wider than the map: the horizontal bar goes and the map is at its left edge.
    redisposer_ecran(jeu, {1400, 700});
    EXPECT_FALSE(p.barre_h.Visible);
    EXPECT_EQ(p.barre_h.Value, 0);
    EXPECT_EQ(p.Image_principale.Left, 0);
    EXPECT_EQ(p.rond[cherche].Left, jeu.table_pays[cherche].gauche_rond);
    EXPECT_EQ(p.barre_v.Value, 40);
}

TEST_F(Defilement, UnZoomGardeLeMilieuDeLaCarte)
{
    regler_barre_h(jeu, 100);
    regler_barre_v(jeu, 40);
    const Plateau& p = jeu.plateau;
    const double milieu_x = p.barre_h.Value + p.carte.Width / 2.0;
    const double milieu_y = p.barre_v.Value + p.carte.Height / 2.0;
    redisposer_ecran(jeu, {800, 600}, 0.5, 0.5);  // 1024 x 768 at 128 %
    EXPECT_NEAR(p.barre_h.Value + p.carte.Width / 2.0, milieu_x, 1);
    EXPECT_NEAR(p.barre_v.Value + p.carte.Height / 2.0, milieu_y, 1);
    EXPECT_EQ(p.Image_principale.Left, -p.barre_h.Value);
}
