#include "engine/regles/meilleurs_scores.hpp"

#include <gtest/gtest.h>

#include "core/port_factice.hpp"
#include "engine/socle/jeu.hpp"

namespace {

struct Meilleurs_scores : ::testing::Test {
    Port_factice port;
    Jeu jeu{port};
    Modele_scores vu;
    int ouvertures = 0;

    Meilleurs_scores()
    {
        jeu.largeur_ecran = 800;
        jeu.hauteur_ecran = 600;
        port.sur_scores = [this](Modele_scores& m) {
            ++ouvertures;
            vu = m;
            m.ok();
        };
    }
};

TEST_F(Meilleurs_scores, chaque_niveau_a_sa_legende_et_la_fenetre_est_centree)
{
    const char* legendes[] = {"", "Niveau facile", "Niveau moyen", "Niveau difficile"};
    for (std::int16_t n = 1; n <= 3; ++n) {
        afficher_meilleurs_scores(jeu, Niveau{n});
        EXPECT_EQ(vu.Etiquette, legendes[n]);
        EXPECT_EQ(valeur(jeu.niveau_affiche), n);
    }
    EXPECT_TRUE(port.messages.empty());
    EXPECT_EQ(ouvertures, 3);
    EXPECT_EQ(vu.fenetre.Left, 103);  // (800 - 593) / 2, rounded down
    EXPECT_EQ(vu.fenetre.Top, 73);
    EXPECT_EQ(vu.fenetre.Width, 593);
    EXPECT_EQ(vu.fenetre.Height, 454);
}

TEST_F(Meilleurs_scores, sans_niveau_choisi_le_niveau_facile_est_montre_apres_un_message)
{
    jeu.meilleurs_scores[1][1] = {"Ana", 5};
    jeu.nb_scores[1] = 1;
    port.sur_scores = [this](Modele_scores& m) {
        EXPECT_EQ(port.messages.size(), 1u) << "the message comes first";
        vu = m;
    };
    afficher_meilleurs_scores(jeu, Niveau::aucun);
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].texte,
              "Le niveau de jeu n'a pas été sélectionné ; par défaut, je vous affiche le niveau facile");
    EXPECT_EQ(port.messages[0].titre, "Soyez plus précis dans vos requêtes...");
    EXPECT_EQ(port.messages[0].icone, Icone::information);
    EXPECT_EQ(vu.Etiquette, "Niveau facile");
    EXPECT_EQ(vu.nomjoueur[1], "Ana");
    EXPECT_EQ(jeu.niveau_affiche, Niveau::facile);
}

TEST_F(Meilleurs_scores, les_rangs_vides_ou_a_zero_restent_blancs)
{
    jeu.meilleurs_scores[3][1] = {"Élodie", 999999};
    jeu.meilleurs_scores[3][2] = {"Nul", 0};
    jeu.meilleurs_scores[3][3] = {"Perdu", -1234};
    jeu.nb_scores[3] = 3;
    afficher_meilleurs_scores(jeu, Niveau::difficile);

    EXPECT_EQ(vu.nomjoueur[1], "Élodie");
    EXPECT_EQ(vu.valeurscore[1], "999999");
    EXPECT_EQ(vu.nomjoueur[2], "");
    EXPECT_EQ(vu.valeurscore[2], "");
    EXPECT_EQ(vu.nomjoueur[3], "Perdu");
    EXPECT_EQ(vu.valeurscore[3], "-1234");
    for (int k = 4; k <= 10; ++k) {
        EXPECT_EQ(vu.nomjoueur[k], "") << k;
        EXPECT_EQ(vu.valeurscore[k], "") << k;
    }
    EXPECT_EQ(jeu.nb_scores[3], 3);  // the window changes nothing
}

}  // namespace
