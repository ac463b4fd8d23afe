#include "engine/regles/nouvelle_partie.hpp"

#include <gtest/gtest.h>

#include "core/jeu_demarre.hpp"

namespace {

class Nouvelle_partie : public Jeu_demarre {};

TEST_F(Nouvelle_partie, la_fenetre_se_centre_et_reprend_le_niveau_et_le_dernier_nom)
{
    const struct {
        std::int16_t niveau;
        bool facile, moyen, difficile;
    } cas[] = {{0, true, false, false}, {1, true, false, false}, {2, false, true, false}, {3, false, false, true}};
    jeu.nom_joueur = "Bob";
    for (const auto& c : cas) {
        jeu.niveau = Niveau{c.niveau};
        const Modele_nouvelle_partie m(jeu);
        EXPECT_EQ(m.niveau_facile, c.facile) << c.niveau;
        EXPECT_EQ(m.niveau_moyen, c.moyen) << c.niveau;
        EXPECT_EQ(m.niveau_difficile, c.difficile) << c.niveau;
        EXPECT_FALSE(m.Niveau_apprentissage);
        EXPECT_EQ(m.boite_nom_joueur, "Bob");
    }
    jeu.largeur_ecran = 1025;
    jeu.hauteur_ecran = 769;
    const Modele_nouvelle_partie m(jeu);
    EXPECT_EQ(m.fenetre.Left, (1025 - LARGEUR_NOUVELLE_PARTIE) / 2);
    EXPECT_EQ(m.fenetre.Top, (769 - HAUTEUR_NOUVELLE_PARTIE) / 2);
}

TEST_F(Nouvelle_partie, un_nom_vide_ou_d_espaces_est_refuse_et_la_fenetre_reste)
{
    jeu.niveau = Niveau::difficile;
    for (const char* nom : {"", "   "}) {
        oublier();
        Modele_nouvelle_partie m(jeu);
        m.boite_nom_joueur = nom;
        m.ok();
        EXPECT_FALSE(m.fermee);
        ASSERT_EQ(port.messages.size(), 1u);
        EXPECT_EQ(port.messages[0].texte, "Veuillez indiquer votre nom (20 caractères maximum)");
        EXPECT_EQ(port.messages[0].titre, "Saisie incomplète");
        EXPECT_EQ(port.messages[0].icone, Icone::exclamation);
        EXPECT_EQ(jeu.niveau, Niveau::difficile);
        EXPECT_EQ(jeu.mode_jeu, Mode_jeu::aucun);
    }
}

TEST_F(Nouvelle_partie, le_nom_est_garde_tel_que_tape_sur_vingt_caracteres)
{
    const struct {
        const char* tape;
        const char* garde;
    } cas[] = {
        {"  Léa", "  Léa"},
        {"Anne-Marie-Christine-Sophie", "Anne-Marie-Christine"},
        {"ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ", "ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ"},  // characters, not bytes
    };
    for (const auto& c : cas) {
        Modele_nouvelle_partie m(jeu);
        m.boite_nom_joueur = c.tape;
        m.ok();
        EXPECT_TRUE(m.fermee);
        EXPECT_EQ(jeu.nom_joueur, c.garde);
    }
}

TEST_F(Nouvelle_partie, ok_regle_le_niveau_allume_la_lampe_et_prend_la_premiere_etape)
{
    const struct {
        Choix_niveau choix;
        std::int16_t niveau;
        bool apprentissage;
    } cas[] = {
        {Choix_niveau::facile, 1, false},
        {Choix_niveau::moyen, 2, false},
        {Choix_niveau::difficile, 3, false},
        {Choix_niveau::apprentissage, 1, true},
    };
    jeu.ordre_etapes = {Etape::aucune, Etape::drapeaux, Etape::pays, Etape::aucune};
    for (const auto& c : cas) {
        jeu.aide_utilisee = true;
        jeu.apprentissage = !c.apprentissage;
        jeu.plateau.Bouton_gruge.Picture = {Sorte_image::Ampoule_eteinte, 0};
        commencer(c.choix);
        EXPECT_EQ(valeur(jeu.niveau), c.niveau);
        EXPECT_EQ(jeu.apprentissage, c.apprentissage);
        EXPECT_FALSE(jeu.aide_utilisee);
        EXPECT_EQ(jeu.plateau.Bouton_gruge.Picture.sorte, Sorte_image::Ampoule_allumee);
        EXPECT_EQ(jeu.mode_jeu, Mode_jeu::drapeaux);
        EXPECT_EQ(jeu.plateau.aide_contexte, Sujet_aide::general);
    }
}

TEST_F(Nouvelle_partie, la_partie_commence_avec_le_score_plein_et_une_question)
{
    port.tirages = {0.0};
    commencer(Choix_niveau::moyen);
    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::pays);
    EXPECT_EQ(jeu.score, 999999);
    EXPECT_EQ(jeu.nb_restants, 45);
    EXPECT_EQ(jeu.pays_cherche, 1);
    EXPECT_EQ(jeu.plateau.Texte_a_chercher.Caption, "République d'Albanie");
    EXPECT_TRUE(jeu.plateau.Texte_a_chercher.Visible);
    EXPECT_TRUE(jeu.plateau.que_faire.Visible);
    EXPECT_EQ(jeu.plateau.Digit[6].Text + jeu.plateau.Digit[1].Text, "99");
    EXPECT_EQ(jeu.plateau.Reste[2].Text + jeu.plateau.Reste[1].Text, "45");
    EXPECT_EQ(visibles(jeu.plateau.rond), 45);
    EXPECT_FALSE(jeu.carte_pleine_largeur);
}

TEST_F(Nouvelle_partie, annuler_ou_fermer_la_fenetre_efface_la_partie_en_cours)
{
    commencer(Choix_niveau::facile);
    bien_repondre();
    ASSERT_FALSE(jeu.partie_vierge);

    const std::function<void(Modele_nouvelle_partie&)> sorties[] = {
        [](Modele_nouvelle_partie& m) { m.annuler(); },
        [](Modele_nouvelle_partie&) {},  // closed through the window's frame
    };
    for (const auto& sortie : sorties) {
        jeu.mode_jeu = Mode_jeu::pays;
        jeu.partie_vierge = false;
        jeu.partie_terminee = false;
        port.reponses = {Reponse::oui};
        port.sur_nouvelle_partie = sortie;
        nouvelle_partie_commande(jeu);
        EXPECT_EQ(jeu.mode_jeu, Mode_jeu::aucun);
        EXPECT_EQ(visibles(jeu.plateau.rond), 0);
        EXPECT_EQ(visibles(jeu.plateau.inv), 0);
        EXPECT_FALSE(jeu.plateau.que_faire.Visible);
        EXPECT_FALSE(jeu.plateau.Texte_a_chercher.Visible);
        EXPECT_FALSE(jeu.plateau.Boite_score.Visible);
    }
}

TEST_F(Nouvelle_partie, un_ordre_d_etapes_vide_vaut_annuler)
{
    jeu.ordre_etapes = {Etape::aucune, Etape::aucune, Etape::aucune, Etape::aucune};
    commencer(Choix_niveau::difficile);
    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::aucun);
    EXPECT_EQ(jeu.niveau, Niveau::difficile);
    EXPECT_EQ(visibles(jeu.plateau.rond), 0);
    EXPECT_FALSE(jeu.plateau.que_faire.Visible);
}

TEST_F(Nouvelle_partie, refuser_l_abandon_garde_la_partie_telle_quelle)
{
    port.tirages = {0.5};
    commencer(Choix_niveau::moyen);
    mal_repondre();
    const std::int32_t score = jeu.score;
    const std::int16_t cherche = jeu.pays_cherche;
    port.reponses = {Reponse::non};
    port.sur_nouvelle_partie = nullptr;  // must not open
    nouvelle_partie_commande(jeu);
    EXPECT_EQ(jeu.score, score);
    EXPECT_EQ(jeu.pays_cherche, cherche);
    EXPECT_EQ(jeu.nb_erreurs, 1);
    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::pays);
}

}  // namespace
