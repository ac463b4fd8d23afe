#include <gtest/gtest.h>

#include "engine/socle/jeu.hpp"
#include "engine/regles/question.hpp"
#include "core/port_factice.hpp"

namespace {

struct Tirage : ::testing::Test {
    Port_factice port;
    Jeu jeu{port};

    Tirage()
    {
        charger_noms_pays(jeu.table_pays, *jeu.carte);
        jeu.hauteur_cadre = 188;
        jeu.largeur_cadre = 200;
    }

    // Only these countries are still to find.
    void restants(std::initializer_list<int> pays)
    {
        for (int i = 1; i <= NB_PAYS_2001; ++i) jeu.table_pays[i].etat = -1;
        for (int i : pays) jeu.table_pays[i].etat = 0;
        jeu.nb_restants = static_cast<std::int16_t>(pays.size());
    }

    std::int16_t tirer(double r)
    {
        port.tirages = {r};
        tirer_question(jeu);
        return jeu.pays_cherche;
    }
};

TEST_F(Tirage, le_tirage_parcourt_les_pays_restants_dans_l_ordre_de_la_table)
{
    restants({3, 7, 8, 20, 45});
    const struct {
        double r;
        std::int16_t precedent;
        std::int16_t attendu;
    } cas[] = {
        {0.0, 0, 3},
        {0.19, 0, 3},
        {0.2, 0, 7},
        {0.5, 0, 8},
        {0.99, 0, 45},
        {0.999999999, 0, 45},  // just under 1 must not run past the last one
        // The previous question again: its neighbour before it, or the second.
        {0.5, 8, 7},
        {0.0, 3, 7},
        {0.99, 45, 20},
    };
    for (const auto& c : cas) {
        jeu.pays_cherche = c.precedent;
        EXPECT_EQ(tirer(c.r), c.attendu) << "r = " << c.r << ", précédent " << c.precedent;
    }
}

TEST_F(Tirage, le_produit_se_fait_en_simple_precision)
{
    // Just under a third: as a single the value and its triple reach 1, so the
    // second country comes out where a double product would give the first.
    restants({1, 2, 3});
    jeu.pays_cherche = 0;
    EXPECT_EQ(tirer(0.33333333), 2);
}

TEST_F(Tirage, avec_un_seul_pays_il_revient_meme_s_il_vient_d_etre_demande)
{
    restants({29});
    jeu.pays_cherche = 29;
    EXPECT_EQ(tirer(0.7), 29);
}

TEST_F(Tirage, avec_deux_pays_c_est_toujours_l_autre)
{
    restants({10, 30});
    for (double r : {0.0, 0.3, 0.6, 0.9}) {
        jeu.pays_cherche = 10;
        EXPECT_EQ(tirer(r), 30) << r;
        jeu.pays_cherche = 30;
        EXPECT_EQ(tirer(r), 10) << r;
    }
}

TEST_F(Tirage, les_pays_trouves_ou_exclus_ne_sortent_jamais)
{
    restants({2, 11, 40});
    jeu.table_pays[5].exclu = -1;
    for (int pas = 0; pas < 100; ++pas) {
        const std::int16_t p = tirer(pas / 100.0);
        EXPECT_TRUE(p == 2 || p == 11 || p == 40) << p;
    }
}

TEST_F(Tirage, rien_ne_change_quand_il_ne_reste_rien)
{
    restants({});
    jeu.pays_cherche = 12;
    jeu.mode_jeu = Mode_jeu::pays;
    jeu.plateau.Texte_a_chercher.Caption = "avant";
    port.tirages = {0.5};
    tirer_question(jeu);
    EXPECT_EQ(jeu.pays_cherche, 12);
    EXPECT_EQ(jeu.plateau.Texte_a_chercher.Caption, "avant");
    EXPECT_EQ(port.tirages.size(), 1u);  // no value drawn
}

TEST_F(Tirage, la_question_montre_le_nom_la_capitale_ou_le_drapeau)
{
    restants({14});
    jeu.mode_jeu = Mode_jeu::pays;
    jeu.niveau = Niveau::moyen;
    jeu.plateau.Image_recherchee.Picture = {Sorte_image::drapeau, 1};
    tirer(0.0);
    EXPECT_EQ(jeu.plateau.Texte_a_chercher.Caption, "République française");
    EXPECT_EQ(jeu.plateau.Image_recherchee.Picture, (Image_ref{Sorte_image::drapeau, 1}));  // untouched

    jeu.mode_jeu = Mode_jeu::capitales;
    tirer(0.0);
    EXPECT_EQ(jeu.plateau.Texte_a_chercher.Caption, "Paris");

    jeu.mode_jeu = Mode_jeu::drapeaux;
    jeu.plateau.drapeau[14] = {0, 0, 150, 100};
    tirer(0.0);
    EXPECT_EQ(jeu.plateau.Image_recherchee.Picture, (Image_ref{Sorte_image::drapeau, 14}));
    EXPECT_EQ(jeu.plateau.Texte_a_chercher.Caption, "Paris");
}

TEST_F(Tirage, au_niveau_facile_la_forme_du_pays_est_centree_reduite_si_elle_deborde)
{
    jeu.mode_jeu = Mode_jeu::pays;
    jeu.niveau = Niveau::facile;
    Plateau& p = jeu.plateau;
    p.inv[14] = {};
    p.inv[14].Width = 165;
    p.inv[14].Height = 161;
    p.inv[13].Width = 101;
    p.inv[13].Height = 187;  // one pixel too high for the frame's margin
    p.miniature[13].Width = 94;
    p.miniature[13].Height = 180;

    restants({14});
    tirer(0.0);
    EXPECT_EQ(p.Image_recherchee.Picture, (Image_ref{Sorte_image::inv, 14}));
    EXPECT_EQ(p.Image_recherchee.Left, 18);
    EXPECT_EQ(p.Image_recherchee.Top, 14);  // 27 / 2 = 13.5, half to even
    EXPECT_EQ(p.Image_recherchee.Width, 165);
    EXPECT_EQ(p.Image_recherchee.Height, 161);

    restants({13});
    tirer(0.0);
    EXPECT_EQ(p.Image_recherchee.Picture, (Image_ref{Sorte_image::miniature, 13}));
    EXPECT_EQ(p.Image_recherchee.Left, 53);
    EXPECT_EQ(p.Image_recherchee.Top, 4);
    EXPECT_EQ(p.Image_recherchee.Width, 94);
    EXPECT_EQ(p.Image_recherchee.Height, 180);
}

struct Cas_drapeau {
    int largeur, hauteur;
    int gauche, haut, largeur_vue, hauteur_vue;
};

TEST_F(Tirage, le_drapeau_est_reduit_a_partir_du_cadre_puis_centre)
{
    // Frame 200 x 188.
    const Cas_drapeau cas[] = {
        {150, 100, 25, 44, 150, 100},  // fits: only centred
        {200, 188, 0, 0, 200, 188},    // exactly the frame
        {200, 282, 34, 0, 133, 188},   // 1.5 times as high: width nearest(200 / 1.5), left 33.5 to even
        {250, 100, 0, 19, 200, 150},   // too wide: height 200 / 250 x 188, from the frame, not the flag
        {300, 376, 50, 0, 100, 188},   // too high: width 188 / 376 x 200, not the flag's 150
        {100, 320, 41, 0, 118, 188},   // 117.5 goes to the even 118
        {171, 189, 0, 0, 199, 188},    // 198.94 rounds to 199, left 0.5 to even
    };
    for (const auto& c : cas) {
        jeu.plateau.drapeau[7] = {0, 0, c.largeur, c.hauteur};
        montrer_drapeau(jeu, 7);
        const Image& im = jeu.plateau.Image_recherchee;
        EXPECT_EQ(im.Picture, (Image_ref{Sorte_image::drapeau, 7}));
        EXPECT_EQ((std::array{im.Left, im.Top, im.Width, im.Height}),
                  (std::array{c.gauche, c.haut, c.largeur_vue, c.hauteur_vue}))
            << c.largeur << " x " << c.hauteur;
    }
}

}  // namespace
