/*
 * Checks the board's score and remaining counters and the arithmetic of the error, lamp and
 * progression scores, on a bare game with the fake port and no game started. Digit[0] holds the
 * sign and Digit[6] down to Digit[1] the six digits, most significant first. Reste holds the
 * remaining count with Reste[1] as units.
 */
#include <gtest/gtest.h>

#include "engine/socle/jeu.hpp"
#include "engine/regles/score.hpp"
#include "core/port_factice.hpp"

namespace {

struct Compteurs : ::testing::Test {
    Port_factice port;
    Jeu jeu{port};

    // Sign, a bar, then Digit[6] down to Digit[1], so the string reads like the number: -793689
    // gives "-|793689".
    std::string digits() const
    {
        std::string s = jeu.plateau.Digit[0].Text + "|";
        for (int k = 6; k >= 1; --k) s += jeu.plateau.Digit[k].Text;
        return s;
    }
};

TEST_F(Compteurs, le_score_s_affiche_sur_six_chiffres_et_un_signe)
{
    const struct {
        std::int32_t score;
        const char* attendu;
    } cas[] = {
        {-793689, "-|793689"}, {0, "|000000"}, {999999, "|999999"}, {42, "|000042"}, {-5, "-|000005"},
    };
    for (const auto& c : cas) {
        jeu.score = c.score;
        afficher_score(jeu);
        EXPECT_EQ(digits(), c.attendu) << c.score;
    }
}

TEST_F(Compteurs, le_reste_s_affiche_sur_trois_chiffres_unites_en_premier)
{
    afficher_restants(jeu, 7);
    EXPECT_EQ(jeu.plateau.Reste[3].Text, "0");
    EXPECT_EQ(jeu.plateau.Reste[2].Text, "0");
    EXPECT_EQ(jeu.plateau.Reste[1].Text, "7");
    afficher_restants(jeu, 45);
    EXPECT_EQ(jeu.plateau.Reste[2].Text + jeu.plateau.Reste[1].Text, "45");
}

TEST(Penalites, chaque_erreur_coute_quatre_fois_la_precedente)
{
    // Error n, counted from 0, costs 4^n. The nine costs of one question add up to 87381, the
    // whole loss by the ninth error.
    const std::int32_t serie[] = {1, 4, 16, 64, 256, 1024, 4096, 16384, 65536};
    std::int32_t total = 0;
    for (std::int16_t n = 0; n <= 8; ++n) {
        EXPECT_EQ(penalite_erreur(n), serie[n]) << n;
        total += penalite_erreur(n);
    }
    EXPECT_EQ(total, 87381);
}

TEST_F(Compteurs, la_gruge_coute_neuf_moins_n_fois_quatre_puissance_n)
{
    // Each entry is (9 - n) x 4^n; at n = 3 that is 6 x 64 = 384. penalite_gruge returns the new
    // score and also stores it, so 500 leaves 116 on the counters.
    const std::int32_t table[] = {9, 32, 112, 384, 1280, 4096, 12288, 32768, 65536};
    for (std::int16_t n = 0; n <= 8; ++n) {
        jeu.score = 999999;
        jeu.nb_erreurs = n;
        EXPECT_EQ(penalite_gruge(jeu), 999999 - table[n]) << n;
        EXPECT_EQ(jeu.score, 999999 - table[n]);
    }
    jeu.score = 500;
    jeu.nb_erreurs = 3;
    penalite_gruge(jeu);
    EXPECT_EQ(digits(), "|000116");
}

struct Cas_progression {
    Ordre_etapes ordre;
    // Raw value cast to Mode_jeu; the cases use 1 for countries, 2 for capitals and 3 for flags.
    std::int16_t mode;
    std::int16_t nb_pays_jeu;
    std::int16_t nb_restants;
    std::int32_t attendu;
};

TEST_F(Compteurs, le_score_de_progression_pese_les_etapes_faites)
{
    // The cases fit a unit of 999999 / (7 x countries in play), truncated: 3174 for 45 and 14285
    // for 10. They also fit weights of 1 per country, 2 per capital and 4 per flag found, for
    // example 45 countries and 10 capitals give 65 units, and -999999 + 65 x 3174 = -793689.
    const Cas_progression cas[] = {
        // Capitals stage after 10 capitals, order 1, 2, 3.
        {{Etape::aucune, Etape::pays, Etape::capitales, Etape::drapeaux}, 2, 45, 35, -793689},
        // Countries stage after 20 countries.
        {{Etape::aucune, Etape::pays, Etape::capitales, Etape::drapeaux}, 1, 45, 25, -936519},
        // The best an unfinished game can do: 44 flags found.
        {{Etape::aucune, Etape::pays, Etape::capitales, Etape::drapeaux}, 3, 45, 1, -12885},
        // Nothing found yet in the first stage.
        {{Etape::aucune, Etape::pays, Etape::capitales, Etape::drapeaux}, 1, 45, 45, -999999},
        // Stages after the current one count nothing; flags first.
        {{Etape::aucune, Etape::drapeaux, Etape::pays, Etape::capitales}, 1, 45, 45, -999999 + 3174 * 45 * 4},
        // Ten countries in play: the unit is 14285.
        {{Etape::aucune, Etape::capitales, Etape::aucune, Etape::aucune}, 2, 10, 5, -999999 + 14285 * 10},
    };
    for (const auto& c : cas) {
        jeu.ordre_etapes = c.ordre;
        jeu.mode_jeu = static_cast<Mode_jeu>(c.mode);
        jeu.nb_pays_jeu = c.nb_pays_jeu;
        jeu.nb_restants = c.nb_restants;
        // Any prior score is overwritten by the result, not added to.
        jeu.score = 123;
        score_progression(jeu);
        EXPECT_EQ(jeu.score, c.attendu) << "mode " << c.mode << ", restants " << c.nb_restants;
    }
}

TEST_F(Compteurs, sans_pays_en_jeu_le_score_de_progression_est_le_plus_bas)
{
    jeu.mode_jeu = Mode_jeu::capitales;
    // With no countries in play the result is the lowest score, -999999.
    jeu.nb_pays_jeu = 0;
    jeu.nb_restants = 0;
    jeu.score = 999999;
    score_progression(jeu);
    EXPECT_EQ(jeu.score, -999999);
}

}  // namespace
