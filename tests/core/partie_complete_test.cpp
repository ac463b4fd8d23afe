// Whole games played click by click, as a player would, through every stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/jeu_demarre.hpp"
#include "engine/regles/fin_partie.hpp"
#include "files/fichier_param.hpp"
#include "engine/regles/fichiers_param.hpp"

namespace {

class Partie_complete : public Jeu_demarre {
protected:
    // Fixed seed, so each game draws the same questions on every run.
    std::mt19937 generateur{2001};

    // Refills the port's queue of draws with 500 values in [0, 1). The loops below top it up
    // whenever fewer than 50 are left, so a long game never runs dry.
    void tirages_au_hasard()
    {
        std::uniform_real_distribution<double> uniforme(0.0, 1.0);
        port.tirages.clear();
        for (int k = 0; k < 500; ++k) port.tirages.push_back(uniforme(generateur));
    }

    // What the question panel asks, as the player reads it.
    void verifier_question()
    {
        const Plateau& p = jeu.plateau;
        const Donnees_pays& d = jeu.table_pays[jeu.pays_cherche];
        // A question must name a country not yet found (etat 0) whose round is shown on the board.
        ASSERT_EQ(d.etat, 0);
        ASSERT_TRUE(p.rond[jeu.pays_cherche].Visible);
        // Each stage asks by a different field of the sought country: its official name, its
        // capital or its flag image. Any other mode means the game left its stages while a
        // question was expected.
        switch (jeu.mode_jeu) {
        case Mode_jeu::pays: ASSERT_EQ(p.Texte_a_chercher.Caption, d.nom_officiel); break;
        case Mode_jeu::capitales: ASSERT_EQ(p.Texte_a_chercher.Caption, d.capitale); break;
        case Mode_jeu::drapeaux: ASSERT_EQ(p.Image_recherchee.Picture, (Image_ref{Sorte_image::drapeau, jeu.pays_cherche})); break;
        default: FAIL() << "hors d'une étape"; break;
        }
    }
};

TEST_F(Partie_complete, une_partie_gagnee_a_chaque_niveau)
{
    // Each level is paired with the score table its result is filed in. The learning level shares
    // table 1 with the easy one, hence the two entries counted at the end.
    const struct {
        Choix_niveau choix;
        std::int16_t table;
    } cas[] = {
        {Choix_niveau::facile, 1}, {Choix_niveau::moyen, 2}, {Choix_niveau::difficile, 3}, {Choix_niveau::apprentissage, 1},
    };
    int parties = 0;
    for (const auto& c : cas) {
        SCOPED_TRACE(static_cast<int>(c.choix));
        tirages_au_hasard();
        port.reponses = {Reponse::oui};
        commencer(c.choix, "Joueur " + std::to_string(++parties));
        // Clears what starting produced, so the message and sound checks below see only what the
        // game itself produced.
        oublier();
        fenetres_scores = 0;

        std::int32_t penalites = 0;
        int clics = 0;
        // Plays until the game leaves its stages. The click cap stops a loop that would never end.
        while (jeu.mode_jeu != Mode_jeu::aucun) {
            if (port.tirages.size() < 50) tirages_au_hasard();
            verifier_question();
            ASSERT_LT(++clics, 1000);
            // Two wrong clicks on every tenth question.
            if (jeu.nb_restants % 10 == 0 && jeu.nb_erreurs == 0 && jeu.nb_restants > 1) {
                // With 45 countries per stage, this fires when 40, 30, 20 and 10 are left. The
                // nb_erreurs test keeps it to a question not yet missed, and the two misses cost 1
                // and then 4.
                mal_repondre();
                mal_repondre();
                penalites += 1 + 4;
            }
            bien_repondre();
        }

        const std::int32_t attendu = 999999 - penalites;
        EXPECT_EQ(jeu.score, attendu);
        std::vector<std::string> textes;
        for (const auto& m : port.messages) textes.push_back(m.texte);
        EXPECT_EQ(textes, (std::vector<std::string>{
                              "Après les pays, nous allons passer aux capitales....",
                              "Après les capitales, nous allons passer aux drapeaux ; c'est fini, les plaisanteries !",
                              "Bravo, vous figurez dans le top ten",
                          }));
        const auto sons = port.noms_sons();
        // Three stages of 45 right answers give 135 sounds: 132 carte_ok.wav and 3 carte_ga.wav,
        // with a carte_ga.wav closing the game.
        EXPECT_EQ(std::count(sons.begin(), sons.end(), "carte_ok.wav"), 3 * 44);
        EXPECT_EQ(std::count(sons.begin(), sons.end(), "carte_ga.wav"), 3);
        EXPECT_EQ(sons.back(), "carte_ga.wav");
        EXPECT_EQ(fenetres_scores, 1);
        EXPECT_EQ(valeur(jeu.niveau_affiche), c.table);
        EXPECT_TRUE(jeu.partie_terminee);
        EXPECT_EQ(visibles(jeu.plateau.rond), 0);
        EXPECT_FALSE(jeu.plateau.que_faire.Visible);

        // A fresh game reads the settings file back, so the score must have been written to disk
        // and not only kept in memory.
        Jeu relu{port};
        lire_fichier_param(relu);
        bool trouve = false;
        for (int r = 1; r <= relu.nb_scores[c.table]; ++r)
            trouve |= relu.meilleurs_scores[c.table][r].nom == jeu.nom_joueur &&
                      relu.meilleurs_scores[c.table][r].score == attendu;
        EXPECT_TRUE(trouve) << "score absent du fichier";

        // Over: leaving asks nothing.
        oublier();
        // Once the game is over, leaving is confirmed without showing any question.
        EXPECT_TRUE(confirmer_abandon(jeu));
        EXPECT_TRUE(port.messages.empty());
    }
    // The easy and learning games both file into table 1.
    EXPECT_EQ(jeu.nb_scores[1], 2);
}

TEST_F(Partie_complete, une_partie_perdue_dans_l_etape_des_capitales)
{
    tirages_au_hasard();
    commencer(Choix_niveau::difficile, "Perdant");
    while (jeu.mode_jeu == Mode_jeu::pays) bien_repondre();
    // Ten capitals are found, and every click after that is wrong.
    for (int k = 0; k < 10; ++k) bien_repondre();
    ASSERT_EQ(jeu.mode_jeu, Mode_jeu::capitales);
    oublier();

    int erreurs = 0;
    // Each question takes wrong clicks until it is given up or the score runs out. The cap guards
    // against a loop that never ends.
    while (jeu.mode_jeu == Mode_jeu::capitales) {
        if (port.tirages.size() < 50) tirages_au_hasard();
        mal_repondre();
        ASSERT_LT(++erreurs, 200);
    }
    // 11 questions given up at 87 381 each, then 1 + 4 + ... + 16 384 and the 65 536 that ends it.
    EXPECT_EQ(erreurs, 11 * 9 + 9);
    EXPECT_EQ(jeu.score, -793689);
    // Only the 10 capitals found count, so 45 - 10 = 35 are left.
    EXPECT_EQ(jeu.nb_restants, 35);
    std::vector<std::string> textes;
    for (const auto& m : port.messages) textes.push_back(m.texte);
    std::vector<std::string> attendus(11, "On essaye voir autre chose pour redémarrer sur de bonnes bases");
    attendus.push_back("On arrête là ... ; la partie est terminée");
    attendus.push_back("Vous pouvez mieux faire, mais vous figurez dans le top ten");
    EXPECT_EQ(textes, attendus);
    EXPECT_EQ(jeu.meilleurs_scores[3][1].nom, "Perdant");
    EXPECT_EQ(jeu.meilleurs_scores[3][1].score, -793689);
    EXPECT_EQ(visibles(jeu.plateau.rond), 0);
    // A lost game leaves the what-to-do panel shown, unlike a won one.
    EXPECT_TRUE(jeu.plateau.que_faire.Visible);

    // The next game starts without asking.
    oublier();
    commencer(Choix_niveau::difficile, "Perdant");
    EXPECT_TRUE(port.messages.empty());
    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::pays);
    EXPECT_EQ(jeu.score, 999999);
}

}  // namespace
