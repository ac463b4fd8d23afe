/*
 * Plays a started game through wrong and right clicks on the country markers, then checks the
 * score, the sounds, the messages, the marker images and the next question. The fixture derives
 * from Jeu_demarre, which supplies the game, the fake port and the helpers that start a level and
 * answer. The port's tirages queue the draws that pick questions. The checks read the port's
 * recorded sounds and messages, and each test calls oublier() before the click it inspects so that
 * only later output is checked. In these tests a fresh game has 45 countries in play and a score
 * of 999999.
 */
#include "engine/regles/reponse.hpp"

#include <gtest/gtest.h>

#include "core/jeu_demarre.hpp"

namespace {

// Title shared by both reproach messages, the one after nine plain errors and the one after nine
// errors despite the lamp.
const std::string resaisissez = "Resaisissez-vous !";

class Reponse_test : public Jeu_demarre {
protected:
    std::int16_t demande() const { return jeu.pays_cherche; }
    const Image& rond(int i) const { return jeu.plateau.rond[i]; }

    // The asked country is set by hand, the draws being tested elsewhere.
    void demander(std::int16_t i) { jeu.pays_cherche = i; }

    // Each call is a separate wrong click on the same question, so n of them from a fresh question
    // cost 1 + 4 + 16 + ..., that is (4^n - 1) / 3 in all; three cost 21.
    void mal_repondre_n(int n)
    {
        for (int k = 0; k < n; ++k) mal_repondre();
    }
};

// The draw 0.5 fixes the first question. Each wrong click costs four times the last: 999999 - 1 =
// 999998, then - 4 = 999994, down to 978154 after eight. The question is kept, and only the error
// sound plays each time.
TEST_F(Reponse_test, les_erreurs_coutent_1_4_16_puis_la_neuvieme_change_de_question)
{
    port.tirages = {0.5};
    commencer(Choix_niveau::moyen);
    const std::int16_t premiere = demande();
    const std::int32_t attendus[] = {999998, 999994, 999978, 999914, 999658, 998634, 994538, 978154};
    for (std::int32_t attendu : attendus) {
        mal_repondre();
        EXPECT_EQ(jeu.score, attendu);
        EXPECT_EQ(demande(), premiere);
    }
    EXPECT_EQ(jeu.nb_erreurs, 8);
    EXPECT_TRUE(port.messages.empty());
    EXPECT_EQ(port.noms_sons(), std::vector<std::string>(8, "carte_er.wav"));

    // The ninth error still costs its 65536, bringing the total loss to 87381 and the score to
    // 912618, whose top two digits show on Digit[6] and Digit[5] as 91. It then resets the error
    // count and draws a new question from the fresh 0.5, leaving the given-up country still to
    // find.
    oublier();
    port.tirages = {0.5};
    mal_repondre();
    EXPECT_EQ(jeu.score, 999999 - 87381);
    EXPECT_EQ(port.noms_sons(), (std::vector<std::string>{"carte_er.wav", "carte_pe.wav"}));
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].texte, "On essaye voir autre chose pour redémarrer sur de bonnes bases");
    EXPECT_EQ(port.messages[0].titre, resaisissez);
    EXPECT_EQ(port.messages[0].icone, Icone::exclamation);
    EXPECT_EQ(jeu.nb_erreurs, 0);
    EXPECT_NE(demande(), premiere);
    EXPECT_EQ(jeu.table_pays[premiere].etat, 0);  // given up, still to find
    EXPECT_EQ(jeu.nb_restants, 45);
    EXPECT_EQ(jeu.plateau.Digit[6].Text + jeu.plateau.Digit[5].Text, "91");
}

TEST_F(Reponse_test, une_bonne_reponse_marque_le_pays_selon_le_niveau)
{
    // Per level, the state the found country's marker and its inverse image are left in. Facile
    // hides the marker and shows the image, apprentissage shows both with a question mark, and
    // moyen and difficile keep a coloured marker and hide the image.
    const struct {
        Choix_niveau choix;
        Sorte_image rond_apres;
        bool rond_visible, inv_visible;
    } cas[] = {
        {Choix_niveau::facile, Sorte_image::Rondjaune, false, true},
        {Choix_niveau::apprentissage, Sorte_image::Interrogation, true, true},
        {Choix_niveau::moyen, Sorte_image::Rondrouge, true, false},
        {Choix_niveau::difficile, Sorte_image::Rondjaune, true, false},
    };
    for (const auto& c : cas) {
        port.reponses = {Reponse::oui};
        // 0.2 picks the first question and 0.7 the one drawn after the right answer. With 44 left,
        // Reste[1], the units digit, shows 4, and a right answer costs nothing.
        port.tirages = {0.2, 0.7};
        commencer(c.choix);
        oublier();
        const std::int16_t p = demande();
        bien_repondre();
        EXPECT_EQ(jeu.table_pays[p].etat, -1);
        EXPECT_EQ(rond(p).Picture.sorte, c.rond_apres);
        EXPECT_EQ(rond(p).Visible, c.rond_visible);
        EXPECT_EQ(jeu.plateau.inv[p].Visible, c.inv_visible);
        EXPECT_EQ(jeu.nb_restants, 44);
        EXPECT_EQ(jeu.plateau.Reste[1].Text, "4");
        EXPECT_EQ(port.noms_sons(), std::vector<std::string>{"carte_ok.wav"});
        EXPECT_NE(demande(), p);
        EXPECT_EQ(jeu.score, 999999);
    }
}

TEST_F(Reponse_test, un_pays_deja_trouve_est_une_erreur_sauf_en_apprentissage_ou_il_ouvre_la_fiche)
{
    int fiches = 0;
    port.sur_fiche = [&](Modele_fiche&) { ++fiches; };

    // At moyen, a found country clicked again is the new question's first error and costs 1.
    commencer(Choix_niveau::moyen);
    const std::int16_t trouve = demande();
    bien_repondre();
    oublier();
    clic_rond(jeu, trouve);
    EXPECT_EQ(jeu.score, 999998);
    EXPECT_EQ(port.noms_sons(), std::vector<std::string>{"carte_er.wav"});

    // At apprentissage the same click opens the country's card with the help sound instead,
    // leaving score, question and error count as they were.
    port.reponses = {Reponse::oui};
    commencer(Choix_niveau::apprentissage);
    const std::int16_t appris = demande();
    bien_repondre();
    oublier();
    const std::int16_t encore = demande();
    clic_rond(jeu, appris);
    EXPECT_EQ(jeu.score, 999999);
    EXPECT_EQ(jeu.pays_fiche, appris);
    EXPECT_EQ(fiches, 1);
    EXPECT_EQ(port.noms_sons(), std::vector<std::string>{"carte_hl.wav"});
    EXPECT_EQ(demande(), encore);
    EXPECT_EQ(jeu.nb_erreurs, 0);
}

TEST_F(Reponse_test, aux_drapeaux_les_pays_bas_et_le_luxembourg_repondent_l_un_pour_l_autre)
{
    // Index 0 of ordre_etapes is never a stage; index 1 names the first one, so this game opens on
    // flags.
    jeu.ordre_etapes = {Etape::aucune, Etape::drapeaux, Etape::pays, Etape::aucune};
    commencer(Choix_niveau::moyen);
    ASSERT_EQ(jeu.mode_jeu, Mode_jeu::drapeaux);

    // 22 asked, 16 still to find: a right answer for 16.
    demander(22);
    oublier();
    // The swap marks 16 found in place of 22, which stays to find, and the score is unchanged.
    clic_rond(jeu, 16);
    EXPECT_EQ(jeu.table_pays[16].etat, -1);
    EXPECT_EQ(jeu.table_pays[22].etat, 0);
    EXPECT_EQ(jeu.score, 999999);
    EXPECT_EQ(port.noms_sons(), std::vector<std::string>{"carte_ok.wav"});

    // 22 asked, 16 found already: no cost, and 16 stays asked until 22 is clicked.
    demander(22);
    oublier();
    // With 16 already found the click is neither hit nor error. The asked country turns into 16,
    // so the later click on 22 answers through the same swap, marks 22 found and still costs
    // nothing.
    clic_rond(jeu, 16);
    EXPECT_EQ(jeu.score, 999999);
    EXPECT_EQ(port.noms_sons(), std::vector<std::string>{"carte_ok.wav"});
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].texte,
              "Vous n'avez pas tort, mais vous avez déjà donné cette réponse ; j'attends l'autre !");
    EXPECT_EQ(port.messages[0].titre, "Bon pour un tour gratuit");
    EXPECT_EQ(port.messages[0].icone, Icone::information);
    EXPECT_EQ(demande(), 16);
    clic_rond(jeu, 22);
    EXPECT_EQ(jeu.table_pays[22].etat, -1);
    EXPECT_EQ(jeu.score, 999999);
}

TEST_F(Reponse_test, hors_des_drapeaux_il_n_y_a_pas_d_echange)
{
    commencer(Choix_niveau::moyen);
    demander(22);
    // Outside the flags stage, 16 is just a wrong click costing the first error's 1, with 22 still
    // asked and 16 still to find.
    clic_rond(jeu, 16);
    EXPECT_EQ(jeu.score, 999998);
    EXPECT_EQ(demande(), 22);
    EXPECT_EQ(jeu.table_pays[16].etat, 0);
}

TEST_F(Reponse_test, la_lampe_apparait_a_la_troisieme_erreur_en_apprentissage_seulement)
{
    for (Choix_niveau choix : {Choix_niveau::apprentissage, Choix_niveau::facile, Choix_niveau::difficile}) {
        port.reponses = {Reponse::oui};
        commencer(choix);
        // At every level two errors leave the lamp hidden. The third shows it only at
        // apprentissage, and a right answer hides it again.
        mal_repondre_n(2);
        EXPECT_FALSE(jeu.plateau.Bouton_gruge.Visible);
        mal_repondre();
        EXPECT_EQ(jeu.plateau.Bouton_gruge.Visible, choix == Choix_niveau::apprentissage);
        bien_repondre();
        EXPECT_FALSE(jeu.plateau.Bouton_gruge.Visible);
    }
}

// The lamp's tooltip tells what it does and the price the answer it shows will
// cost at that moment, which rises with every further wrong click.
TEST_F(Reponse_test, la_bulle_de_la_lampe_dit_son_prix_du_moment_et_l_exclusion_des_scores)
{
    commencer(Choix_niveau::apprentissage);
    mal_repondre_n(3);
    // After three errors the price is (9 - 3) x 4^3 = 384. bulle is a reference, so the later
    // find() calls read the tooltip as updated by the following click.
    const std::string& bulle = jeu.plateau.Bouton_gruge.ToolTipText;
    EXPECT_NE(bulle.find("Montre le pays demandé"), std::string::npos) << bulle;
    EXPECT_NE(bulle.find("Prix : 384 points"), std::string::npos) << bulle;
    EXPECT_NE(bulle.find("n'entre pas dans les meilleurs scores"), std::string::npos) << bulle;

    mal_repondre();
    // The fourth error raises it to (9 - 4) x 4^4 = 1280, written with a non-breaking space
    // between thousands. Using the lamp now and answering charges that same price.
    EXPECT_NE(bulle.find("Prix : 1\u00a0280 points"), std::string::npos) << bulle;
    gruger(jeu);
    const std::int32_t avant = jeu.score;
    bien_repondre();
    EXPECT_EQ(jeu.score, avant - 1280);
}

TEST_F(Reponse_test, la_gruge_montre_le_pays_puis_coute_sa_penalite_sans_le_compter_trouve)
{
    jeu.ordre_etapes = {Etape::aucune, Etape::capitales, Etape::aucune, Etape::aucune};
    // A lone capitals stage; the draw 0.63 gives country 29.
    port.tirages = {0.63};
    commencer(Choix_niveau::apprentissage);
    const std::int16_t p = demande();
    ASSERT_EQ(p, 29);  // Russia, at the right edge: a 1024-pixel screen must scroll to it
    mal_repondre_n(3);
    const int barre_avant = jeu.plateau.barre_h.Value;
    // After three errors the lamp puts a black marker on the asked country and turns to its unlit
    // picture while staying visible. It sets both help flags and moves the horizontal bar towards
    // the country.
    gruger(jeu);
    EXPECT_EQ(rond(p).Picture.sorte, Sorte_image::Rondnoir);
    EXPECT_EQ(jeu.plateau.Bouton_gruge.Picture.sorte, Sorte_image::Ampoule_eteinte);
    EXPECT_TRUE(jeu.plateau.Bouton_gruge.Visible);
    EXPECT_TRUE(jeu.aide_utilisee);
    EXPECT_TRUE(jeu.gruge_question);
    EXPECT_GT(jeu.plateau.barre_h.Value, barre_avant);

    oublier();
    const std::int32_t avant = jeu.score;
    // The right click after the lamp costs the 384 priced at three errors and clears the error
    // count. The country stays to find with 45 left, yet another question is drawn.
    bien_repondre();
    EXPECT_EQ(jeu.score, avant - 384);
    EXPECT_EQ(jeu.table_pays[p].etat, 0);
    EXPECT_EQ(jeu.nb_restants, 45);
    EXPECT_EQ(rond(p).Picture.sorte, Sorte_image::Rond_inv);  // capitals stage
    EXPECT_TRUE(rond(p).Visible);
    EXPECT_FALSE(jeu.gruge_question);
    EXPECT_FALSE(jeu.plateau.Bouton_gruge.Visible);
    EXPECT_EQ(jeu.nb_erreurs, 0);
    EXPECT_NE(demande(), p);
    EXPECT_EQ(port.noms_sons(), std::vector<std::string>{"carte_ok.wav"});
}

TEST_F(Reponse_test, neuf_erreurs_malgre_la_gruge_ont_leur_propre_reproche)
{
    commencer(Choix_niveau::apprentissage);
    const std::int16_t p = demande();
    mal_repondre_n(3);
    gruger(jeu);
    // Three errors, the lamp, then five more make eight. The ninth brings the reproach pointing at
    // the black marker, puts the marker back to yellow and clears gruge_question, while
    // aide_utilisee stays set.
    mal_repondre_n(5);
    oublier();
    mal_repondre();
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].texte,
              "A quoi ça sert de vous aider ? La bonne réponse était indiquée par le rond noir !");
    EXPECT_EQ(port.messages[0].titre, resaisissez);
    EXPECT_EQ(rond(p).Picture.sorte, Sorte_image::Rondjaune);
    EXPECT_FALSE(jeu.gruge_question);
    EXPECT_TRUE(jeu.aide_utilisee);
}

TEST_F(Reponse_test, la_gruge_qui_ramene_le_score_a_zero_perd_la_partie)
{
    commencer(Choix_niveau::apprentissage);
    mal_repondre_n(3);
    gruger(jeu);
    // The score equals the price at three errors, so the right answer given with the lamp lands on
    // 0 and ends the game. The last message says the score is not recorded because help was used.
    jeu.score = 384;
    oublier();
    bien_repondre();
    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::aucun);
    EXPECT_EQ(port.messages.front().texte, "On arrête là ... ; la partie est terminée");
    EXPECT_EQ(port.messages.back().texte, "Votre score n'est pas enregistré puisque vous avez utilisé l'assistance");
}

TEST_F(Reponse_test, un_score_tombe_exactement_a_zero_perd_la_partie)
{
    commencer(Choix_niveau::moyen);
    // From 2 the first error's cost of 1 leaves 1 and play goes on: only reaching 0 ends the game.
    jeu.score = 2;
    mal_repondre();
    EXPECT_EQ(jeu.score, 1);
    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::pays);

    // Down to exactly 0 with the first wrong click of the next question.
    bien_repondre();
    // The right answer reset the error count, so the next wrong click costs 1 again and takes the
    // score from 1 to exactly 0.
    jeu.score = 1;
    oublier();
    mal_repondre();
    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::aucun);
    // On losing, the score is replaced by the progression score: -999999 plus one unit of 3174 for
    // the single country found in the first stage.
    EXPECT_EQ(jeu.score, -999999 + 3174);  // 45 in play, one country found
    EXPECT_EQ(port.noms_sons(), (std::vector<std::string>{"carte_pe.wav", "carte_ga.wav"}));
    ASSERT_EQ(port.messages.size(), 2u);
    EXPECT_EQ(port.messages[0].texte, "On arrête là ... ; la partie est terminée");
    EXPECT_EQ(port.messages[0].titre, "Bon pour un tour gratuit");
    EXPECT_EQ(port.messages[0].icone, Icone::arret);
    EXPECT_EQ(port.messages[1].texte, "Vous pouvez mieux faire, mais vous figurez dans le top ten");
    EXPECT_EQ(jeu.plateau.Digit[0].Text, "-");
    EXPECT_EQ(fenetres_scores, 1);
    EXPECT_TRUE(jeu.partie_terminee);
    EXPECT_EQ(visibles(jeu.plateau.rond), 0);
    // The last question stays on show until the next command.
    EXPECT_TRUE(jeu.plateau.que_faire.Visible);
    EXPECT_TRUE(jeu.plateau.Texte_a_chercher.Visible);
}

TEST_F(Reponse_test, perdre_a_la_quatrieme_erreur_en_apprentissage_laisse_la_lampe)
{
    commencer(Choix_niveau::apprentissage);
    mal_repondre_n(3);
    // The lamp is hidden by hand after three errors. 64 is exactly the fourth error's cost, 4^3,
    // so that click reaches 0: the game ends, the error count stays at 3 and the lamp is shown
    // again.
    jeu.plateau.Bouton_gruge.Visible = false;
    jeu.score = 64;
    mal_repondre();
    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::aucun);
    EXPECT_EQ(jeu.nb_erreurs, 3);
    EXPECT_TRUE(jeu.plateau.Bouton_gruge.Visible);
}

TEST_F(Reponse_test, les_clics_hors_etape_suivent_le_mode)
{
    int fiches = 0;
    port.sur_fiche = [&](Modele_fiche&) { ++fiches; };

    // In edition_parametrage a click toggles a country between to find (0, yellow marker) and
    // found (-1, red marker) and marks the game as no longer blank.
    jeu.mode_jeu = Mode_jeu::edition_parametrage;
    jeu.table_pays[7].etat = 0;
    clic_rond(jeu, 7);
    EXPECT_EQ(jeu.table_pays[7].etat, -1);
    EXPECT_EQ(rond(7).Picture.sorte, Sorte_image::Rondrouge);
    EXPECT_FALSE(jeu.partie_vierge);
    clic_rond(jeu, 7);
    EXPECT_EQ(jeu.table_pays[7].etat, 0);
    EXPECT_EQ(rond(7).Picture.sorte, Sorte_image::Rondjaune);

    // affichage_parametrage leaves the country's state alone but still clears partie_vierge.
    jeu.mode_jeu = Mode_jeu::affichage_parametrage;
    jeu.partie_vierge = true;
    clic_rond(jeu, 7);
    EXPECT_EQ(jeu.table_pays[7].etat, 0);
    EXPECT_FALSE(jeu.partie_vierge);

    // revision only opens the clicked country's card with the help sound, keeps partie_vierge set
    // and shows no message.
    jeu.mode_jeu = Mode_jeu::revision;
    jeu.partie_vierge = true;
    oublier();
    clic_rond(jeu, 12);
    EXPECT_TRUE(jeu.partie_vierge);
    EXPECT_EQ(jeu.pays_fiche, 12);
    EXPECT_EQ(fiches, 1);
    EXPECT_EQ(port.noms_sons(), std::vector<std::string>{"carte_hl.wav"});
    EXPECT_TRUE(port.messages.empty());
}

struct Cas_etape {
    Ordre_etapes ordre;
    const char* message;  // empty: the game is won
};

TEST_F(Reponse_test, chaque_etape_finie_annonce_la_suivante_ou_termine_la_partie)
{
    const Cas_etape cas[] = {
        {{Etape::aucune, Etape::pays, Etape::capitales, Etape::drapeaux},
         "Après les pays, nous allons passer aux capitales...."},
        {{Etape::aucune, Etape::capitales, Etape::drapeaux, Etape::pays},
         "Après les capitales, nous allons passer aux drapeaux ; c'est fini, les plaisanteries !"},
        {{Etape::aucune, Etape::drapeaux, Etape::pays, Etape::capitales},
         "Après les drapeaux, nous allons passer aux pays...."},
        {{Etape::aucune, Etape::capitales, Etape::pays, Etape::aucune},
         "Après les capitales, nous allons passer aux pays...."},
        {{Etape::aucune, Etape::pays, Etape::aucune, Etape::aucune}, ""},
    };
    for (const auto& c : cas) {
        // With only 5 and 9 in play, one wrong click and two right ones finish the first stage at
        // 999998. If a second stage follows, the game switches to its mode with both countries to
        // find again, the score carried over and no score window. With aucune second, the game is
        // won instead.
        jouer_seulement({5, 9});
        jeu.ordre_etapes = c.ordre;
        port.reponses = {Reponse::oui};
        commencer(Choix_niveau::moyen);
        mal_repondre();
        bien_repondre();
        oublier();
        // Zeroed so that only a score window opened by the stage's last answer is counted.
        fenetres_scores = 0;
        bien_repondre();
        if (*c.message) {
            EXPECT_EQ(port.noms_sons(), std::vector<std::string>{"carte_ga.wav"});
            ASSERT_EQ(port.messages.size(), 1u);
            EXPECT_EQ(port.messages[0].texte, c.message);
            EXPECT_EQ(port.messages[0].titre, "Etape suivante");
            EXPECT_EQ(port.messages[0].icone, Icone::information);
            EXPECT_EQ(jeu.mode_jeu, mode_etape(c.ordre[2]));
            EXPECT_EQ(jeu.nb_restants, 2);
            EXPECT_EQ(jeu.score, 999998);  // carried over
            EXPECT_EQ(jeu.plateau.Digit[1].Text, "8");
            EXPECT_EQ(jeu.plateau.Reste[1].Text, "2");
            EXPECT_TRUE(demande() == 5 || demande() == 9);
            EXPECT_TRUE(jeu.partie_vierge);
            EXPECT_EQ(fenetres_scores, 0);
        } else {
            // The last right answer plays no "ok"; the ranking comes before the board is cleared.
            EXPECT_EQ(port.noms_sons(), std::vector<std::string>{"carte_ga.wav"});
            EXPECT_EQ(dernier_message(), "Bravo, vous figurez dans le top ten");
            EXPECT_EQ(jeu.mode_jeu, Mode_jeu::aucun);
            EXPECT_EQ(fenetres_scores, 1);
            EXPECT_TRUE(jeu.partie_terminee);
            EXPECT_FALSE(jeu.plateau.que_faire.Visible);
            EXPECT_EQ(visibles(jeu.plateau.rond), 0);
        }
    }
}

}  // namespace
