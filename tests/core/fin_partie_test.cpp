#include "engine/regles/fin_partie.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/jeu_demarre.hpp"
#include "files/fichier_param.hpp"
#include "engine/regles/fichiers_param.hpp"

namespace {

class Fin_partie : public Jeu_demarre {
protected:
    Fin_partie()
    {
        jeu.niveau = Niveau::moyen;
        jeu.nom_joueur = "Zoé";
        jeu.mode_jeu = Mode_jeu::pays;
    }

    // Level 2 full of the scores 10000, 9000 ... 1000, named A to J.
    void remplir_table()
    {
        for (int r = 1; r <= NB_RANGS; ++r) jeu.meilleurs_scores[2][r] = {std::string(1, 'A' + r - 1), 11000 - 1000 * r};
        jeu.nb_scores[2] = NB_RANGS;
    }

    std::string noms_niveau_2() const
    {
        std::string s;
        for (int r = 1; r <= jeu.nb_scores[2]; ++r) s += jeu.meilleurs_scores[2][r].nom + " ";
        return s;
    }

    // The table as the file holds it, read into another game.
    Jeu relire()
    {
        Jeu autre{port};
        autre.fichier_param = jeu.fichier_param;
        lire_fichier_param(autre);
        return autre;
    }

    bool fichier_ecrit() const { return std::filesystem::exists(jeu.fichier_param); }
};

TEST_F(Fin_partie, une_partie_gagnee_entre_dans_une_table_vide)
{
    jeu.score = 912345;
    fin_de_partie(jeu);

    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].texte, "Bravo, vous figurez dans le top ten");
    EXPECT_EQ(port.messages[0].titre, "Joli score dans la catégorie");
    EXPECT_EQ(port.messages[0].icone, Icone::information);
    EXPECT_EQ(port.noms_sons(), std::vector<std::string>{"carte_ga.wav"});
    EXPECT_EQ(jeu.nb_scores[2], 1);
    EXPECT_EQ(jeu.meilleurs_scores[2][1].nom, "Zoé");
    EXPECT_EQ(relire().meilleurs_scores[2][1].score, 912345);
    EXPECT_EQ(fenetres_scores, 1);
    EXPECT_EQ(scores_vus.Etiquette, "Niveau moyen");
    EXPECT_EQ(scores_vus.valeurscore[1], "912345");
    EXPECT_EQ(jeu.niveau_affiche, Niveau::moyen);
    EXPECT_TRUE(jeu.partie_terminee);
}

TEST_F(Fin_partie, un_score_egal_au_dixieme_n_entre_pas)
{
    remplir_table();
    jeu.score = 1000;
    fin_de_partie(jeu);

    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].texte,
              "Désolé, votre performance ne vous amène pas parmi les dix meilleurs, dont vous allez voir les résultats");
    EXPECT_EQ(port.messages[0].titre, "Bon pour un tour gratuit");
    EXPECT_EQ(port.noms_sons(), std::vector<std::string>{"carte_pe.wav"});
    EXPECT_EQ(noms_niveau_2(), "A B C D E F G H I J ");
    EXPECT_EQ(jeu.meilleurs_scores[2][10].score, 1000);
    EXPECT_FALSE(fichier_ecrit());
    EXPECT_EQ(fenetres_scores, 1);
    EXPECT_TRUE(jeu.partie_terminee);
}

TEST_F(Fin_partie, un_score_se_range_apres_les_scores_egaux_et_pousse_le_dixieme_dehors)
{
    const struct {
        std::int32_t score;
        const char* noms;
    } cas[] = {
        {7500, "A B C Zoé D E F G H I "},  // between the third and the fourth
        {7000, "A B C D Zoé E F G H I "},  // equal to the fourth: after it
        {20000, "Zoé A B C D E F G H I "},
        {1001, "A B C D E F G H I Zoé "},
    };
    for (const auto& c : cas) {
        // Each case starts from this table alone: the file the case before
        // wrote would now be read as another game's scores.
        std::filesystem::remove(jeu.fichier_param);
        remplir_table();
        jeu.score = c.score;
        fin_de_partie(jeu);
        EXPECT_EQ(noms_niveau_2(), c.noms) << c.score;
        EXPECT_EQ(dernier_message(), "Bravo, vous figurez dans le top ten");
        const Jeu relu = relire();
        EXPECT_EQ(relu.nb_scores[2], 10);
        for (int r = 1; r <= NB_RANGS; ++r) {
            EXPECT_EQ(relu.meilleurs_scores[2][r].nom, jeu.meilleurs_scores[2][r].nom);
            EXPECT_EQ(relu.meilleurs_scores[2][r].score, jeu.meilleurs_scores[2][r].score);
        }
    }
}

TEST_F(Fin_partie, un_score_de_progression_entre_avec_son_propre_message)
{
    jeu.score = -793689;
    fin_de_partie(jeu);
    EXPECT_EQ(dernier_message(), "Vous pouvez mieux faire, mais vous figurez dans le top ten");
    EXPECT_EQ(port.messages.back().titre, "Meilleur score");
    EXPECT_EQ(jeu.meilleurs_scores[2][1].score, -793689);
    EXPECT_EQ(scores_vus.valeurscore[1], "-793689");
    EXPECT_TRUE(fichier_ecrit());
}

TEST_F(Fin_partie, avec_l_assistance_rien_n_est_enregistre_mais_la_table_s_affiche)
{
    jeu.aide_utilisee = true;
    jeu.score = 999000;
    fin_de_partie(jeu);
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].texte, "Votre score n'est pas enregistré puisque vous avez utilisé l'assistance");
    EXPECT_EQ(port.messages[0].titre, "Bon pour un tour gratuit");
    EXPECT_EQ(port.noms_sons(), std::vector<std::string>{"carte_pe.wav"});
    EXPECT_EQ(jeu.nb_scores[2], 0);
    EXPECT_FALSE(fichier_ecrit());
    EXPECT_EQ(fenetres_scores, 1);
    EXPECT_EQ(scores_vus.Etiquette, "Niveau moyen");
}

struct Cas_abandon {
    bool vierge, terminee;
    std::int16_t mode;
    bool question_posee;
};

TEST_F(Fin_partie, l_abandon_n_est_demande_que_pour_une_partie_entamee_et_pas_finie)
{
    const Cas_abandon cas[] = {
        {true, false, 1, false},  // nothing clicked in this stage
        {false, true, 1, false},  // game over
        {false, false, 5, false}, // settings display
        {true, true, 0, false},   // idle
        {false, false, 2, true},
        {false, false, 6, true},
    };
    for (const auto& c : cas) {
        oublier();
        jeu.partie_vierge = c.vierge;
        jeu.partie_terminee = c.terminee;
        jeu.mode_jeu = static_cast<Mode_jeu>(c.mode);
        jeu.score = 5000;
        port.reponses = {Reponse::non};
        const bool suite = confirmer_abandon(jeu);
        EXPECT_EQ(port.messages.size(), c.question_posee ? 1u : 0u) << c.vierge << c.terminee << c.mode;
        EXPECT_EQ(suite, !c.question_posee);
        EXPECT_EQ(jeu.score, 5000);
        EXPECT_EQ(jeu.nb_scores[2], 0);
    }
    const Message_vu& question = port.messages.back();
    EXPECT_EQ(question.texte, "Confirmez-vous l'abandon de la partie en cours ?");
    EXPECT_EQ(question.titre, "Partie en cours...");
    EXPECT_EQ(question.icone, Icone::question);
    EXPECT_EQ(question.boutons, Boutons::oui_non);
}

TEST_F(Fin_partie, abandonner_enregistre_le_score_de_progression)
{
    jeu.partie_vierge = false;
    jeu.mode_jeu = Mode_jeu::capitales;
    jeu.nb_pays_jeu = 45;
    jeu.nb_restants = 35;
    jeu.score = 990000;
    port.reponses = {Reponse::oui};
    EXPECT_TRUE(confirmer_abandon(jeu));
    EXPECT_EQ(jeu.score, -793689);
    EXPECT_EQ(jeu.plateau.Digit[0].Text, "-");
    EXPECT_EQ(jeu.meilleurs_scores[2][1].score, -793689);
    EXPECT_EQ(dernier_message(), "Vous pouvez mieux faire, mais vous figurez dans le top ten");
    EXPECT_TRUE(jeu.partie_terminee);
}

TEST_F(Fin_partie, un_score_de_progression_nul_n_est_pas_enregistre)
{
    // One country in play, every stage done: the weights add up to exactly 0.
    jeu.partie_vierge = false;
    jeu.mode_jeu = Mode_jeu::drapeaux;
    jeu.nb_pays_jeu = 1;
    jeu.nb_restants = 0;
    port.reponses = {Reponse::oui};
    EXPECT_TRUE(confirmer_abandon(jeu));
    EXPECT_EQ(jeu.score, 0);
    EXPECT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(fenetres_scores, 0);
}

TEST_F(Fin_partie, quitter_ferme_le_programme_apres_la_garde)
{
    jeu.partie_vierge = false;
    port.reponses = {Reponse::non, Reponse::oui};
    quitter(jeu);
    EXPECT_EQ(port.fermetures, 0);
    quitter(jeu);
    EXPECT_EQ(port.fermetures, 1);

    jeu.partie_vierge = true;
    jeu.partie_terminee = false;
    oublier();
    quitter(jeu);
    EXPECT_EQ(port.fermetures, 2);
    EXPECT_TRUE(port.messages.empty());
}

}  // namespace
