// What the board shows of each country and of the question panel, by mode and level.
#include <gtest/gtest.h>

#include "engine/ecran/affichage.hpp"
#include "engine/ecran/navigation.hpp"
#include "core/jeu_demarre.hpp"

namespace {

using S = Sorte_image;

struct Cas_rond {
    std::int16_t mode, niveau;
    bool apprentissage;
    std::int16_t etat;
    S attendu;  // S::rond: the picture is left as it was
};

struct Cas_visibilite {
    std::int16_t mode, niveau;
    bool apprentissage;
    std::int16_t etat, exclu;
    bool pays, inv, rond;
};

}  // namespace

using Affichage = Jeu_demarre;

TEST_F(Affichage, ImageDuRondSelonModeNiveauEtEtat)
{
    const Cas_rond cas[] = {
        {1, 1, false, 0, S::Rondjaune},      {1, 1, false, -1, S::Rondjaune},
        {1, 1, true, -1, S::Interrogation},  {1, 1, true, 0, S::Rondjaune},
        {2, 1, true, -1, S::Rond_inv},       {3, 1, false, 0, S::Rond_inv},
        {1, 2, false, 0, S::Rondjaune},      {2, 2, false, -1, S::Rondrouge},
        {3, 3, false, -1, S::Rondjaune},     {1, 0, false, 0, S::rond},
        {4, 3, false, -1, S::Rondrouge},     {5, 0, false, 0, S::Rondjaune},
        {6, 2, false, 0, S::Interrogation},  {0, 1, false, 0, S::rond},
    };
    for (const Cas_rond& c : cas) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " niveau " + std::to_string(c.niveau) +
                     (c.apprentissage ? " apprentissage" : "") + " etat " + std::to_string(c.etat));
        jeu.mode_jeu = static_cast<Mode_jeu>(c.mode);
        jeu.niveau = Niveau{c.niveau};
        jeu.apprentissage = c.apprentissage;
        jeu.table_pays[7].etat = c.etat;
        jeu.plateau.rond[7].Picture = {S::rond, 0};
        dessiner_rond(jeu, 7);
        EXPECT_EQ(jeu.plateau.rond[7].Picture.sorte, c.attendu);
    }
}

TEST_F(Affichage, VisibiliteDesImagesDUnPays)
{
    const Cas_visibilite cas[] = {
        {0, 1, false, 0, 0, false, false, false},
        {1, 1, false, 0, 0, false, false, true},
        {1, 1, false, -1, 0, false, true, false},
        {1, 1, true, -1, 0, false, true, true},    // learning mode keeps found circles
        {1, 1, true, -1, -1, false, true, false},  // never an excluded one
        {2, 1, false, 0, 0, true, false, true},
        {3, 1, false, -1, -1, false, true, false},
        {2, 2, false, -1, 0, false, false, true},
        {3, 3, false, -1, -1, false, false, false},
        {4, 2, false, -1, -1, true, false, true},
        {5, 1, false, 0, 0, true, false, true},
        {6, 1, false, -1, -1, true, false, true},
    };
    for (const Cas_visibilite& c : cas) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " niveau " + std::to_string(c.niveau) +
                     (c.apprentissage ? " apprentissage" : "") + " etat " + std::to_string(c.etat) +
                     " exclu " + std::to_string(c.exclu));
        jeu.mode_jeu = static_cast<Mode_jeu>(c.mode);
        jeu.niveau = Niveau{c.niveau};
        jeu.apprentissage = c.apprentissage;
        jeu.table_pays[7].etat = c.etat;
        jeu.table_pays[7].exclu = c.exclu;
        afficher_un_pays(jeu, 7);
        EXPECT_EQ(jeu.plateau.pays[7].Visible, c.pays);
        EXPECT_EQ(jeu.plateau.inv[7].Visible, c.inv);
        EXPECT_EQ(jeu.plateau.rond[7].Visible, c.rond);
    }
    // At a level outside 1..3 a stage leaves everything as it was.
    jeu.mode_jeu = Mode_jeu::capitales;
    jeu.niveau = Niveau::aucun;
    jeu.plateau.pays[7].Visible = true;
    afficher_un_pays(jeu, 7);
    EXPECT_TRUE(jeu.plateau.pays[7].Visible);
}

TEST_F(Affichage, EtapeAvecLesPaysExclus)
{
    for (int i = 1; i <= NB_PAYS_2001; ++i) jeu.table_pays[i].exclu = i % 2 == 0 ? -1 : 0;
    jeu.mode_jeu = Mode_jeu::pays;
    jeu.niveau = Niveau::moyen;
    preparer_etape(jeu);
    afficher_pays(jeu);
    EXPECT_EQ(jeu.nb_restants, 23);
    EXPECT_EQ(jeu.nb_pays_jeu, 23);
    for (int i = 1; i <= NB_PAYS_2001; ++i) {
        EXPECT_EQ(jeu.table_pays[i].etat, i % 2 == 0 ? -1 : 0);
        EXPECT_EQ(jeu.plateau.rond[i].Visible, i % 2 == 1);
    }

    for (int i = 1; i <= NB_PAYS_2001; ++i) jeu.table_pays[i].exclu = -1;
    jeu.apprentissage = true;
    jeu.niveau = Niveau::facile;
    preparer_etape(jeu);
    afficher_pays(jeu);
    EXPECT_EQ(jeu.nb_restants, 0);
    EXPECT_EQ(jeu.nb_pays_jeu, 0);
    for (int i = 1; i <= NB_PAYS_2001; ++i) EXPECT_FALSE(jeu.plateau.rond[i].Visible);
}

TEST_F(Affichage, PreparerEtapeRemetLaCarteEtLesCompteursAZero)
{
    jeu.mode_jeu = Mode_jeu::capitales;
    jeu.niveau = Niveau::facile;
    regler_barre_h(jeu, 40);
    jeu.nb_erreurs = 5;
    jeu.pays_cherche = 12;
    jeu.partie_vierge = false;
    jeu.partie_terminee = true;
    jeu.plateau.Bouton_gruge.Visible = true;
    preparer_etape(jeu);
    EXPECT_EQ(jeu.plateau.barre_h.Value, 0);
    EXPECT_EQ(jeu.plateau.rond[12].Left, 464);
    EXPECT_EQ(jeu.nb_erreurs, 0);
    EXPECT_EQ(jeu.pays_cherche, 0);
    EXPECT_TRUE(jeu.partie_vierge);
    EXPECT_FALSE(jeu.partie_terminee);
    EXPECT_FALSE(jeu.plateau.Bouton_gruge.Visible);
    EXPECT_EQ(jeu.nb_restants, 45);
}

TEST_F(Affichage, PanneauDeQuestionSelonLEtape)
{
    const Plateau& p = jeu.plateau;
    jeu.niveau = Niveau::facile;
    jeu.mode_jeu = Mode_jeu::pays;
    preparer_etape(jeu);
    montrer_panneau(jeu);
    EXPECT_TRUE(p.Element_recherche.Visible);
    EXPECT_TRUE(p.Texte_a_chercher.Visible);
    EXPECT_EQ(p.Texte_a_chercher.FontSize, 10);
    EXPECT_EQ(p.Element_recherche.Top, 38 + 31);                    // 1.2 x 26 under the heading
    EXPECT_EQ(p.Texte_a_chercher.Top, 38 + 31 + 207);               // 1.1 x 188 under the frame
    EXPECT_TRUE(p.Digit[0].Visible && p.Reste[3].Visible && p.que_faire.Visible);

    // A flags stage after a countries stage hides the name it still holds.
    jeu.mode_jeu = Mode_jeu::drapeaux;
    preparer_etape(jeu);
    montrer_panneau(jeu);
    EXPECT_FALSE(p.Texte_a_chercher.Visible);
    EXPECT_TRUE(p.Image_recherchee.Visible);
    EXPECT_EQ(p.Image_recherchee.Picture, (Image_ref{Sorte_image::drapeau, 1}));

    jeu.mode_jeu = Mode_jeu::capitales;
    preparer_etape(jeu);
    montrer_panneau(jeu);
    EXPECT_TRUE(p.Texte_a_chercher.Visible);
    EXPECT_FALSE(p.Element_recherche.Visible);
    EXPECT_EQ(p.Texte_a_chercher.FontSize, 12);
    EXPECT_EQ(p.Texte_a_chercher.Top, 38 + 52);

    cacher_panneau(jeu);
    EXPECT_FALSE(p.que_faire.Visible || p.Boite_score.Visible || p.Digit[4].Visible || p.Reste[1].Visible ||
                 p.Texte_a_chercher.Visible || p.Image_recherchee.Visible);
}

TEST_F(Affichage, AffichageDuParametrage)
{
    jeu.table_pays[3].exclu = -1;
    jeu.mode_jeu = Mode_jeu::affichage_parametrage;
    preparer_etape(jeu);
    afficher_pays(jeu);
    for (int i = 1; i <= NB_PAYS_2001; ++i) {
        EXPECT_TRUE(jeu.plateau.rond[i].Visible);
        EXPECT_TRUE(jeu.plateau.pays[i].Visible);
        EXPECT_EQ(jeu.plateau.rond[i].Picture.sorte, i == 3 ? S::Rondrouge : S::Rondjaune);
    }
    EXPECT_EQ(port.pointeurs, (std::vector<bool>{true, false}));
}
