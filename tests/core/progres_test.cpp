// The players' progress counted through real games: first clicks, wrong
// clicks, the cheat, saved and resumed games, and what never counts.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/jeu_demarre.hpp"
#include "engine/fin_partie.hpp"
#include "engine/menus.hpp"
#include "engine/partie_en_cours.hpp"
#include "engine/progres.hpp"
#include "files/fichiers.hpp"
#include "settings/commandes_param.hpp"

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t JOUR = 86'400'000'000'000ULL;

class Progres : public Jeu_demarre {
protected:
    Progres()
    {
        jouer_seulement({3, 9, 17, 28});
        port.heure = 20000 * JOUR + 5;
    }

    // What the file says of this player, read back as the next run would.
    Progres_joueur releve_sur_disque(const std::string& nom)
    {
        Releve_progres releve;
        const auto octets = lire_fichier(nom_fichier_progres, TAILLE_MAX_PROGRES);
        EXPECT_TRUE(octets);
        EXPECT_EQ(progres_depuis_octets(octets.value_or(""), releve), Lecture_progres::lu);
        for (const auto& j : releve.joueurs)
            if (cle_joueur(j.nom) == cle_joueur(nom)) return j;
        ADD_FAILURE() << "pas de joueur " << nom;
        return {};
    }

    const Bilan_question& bilan(const std::string& nom, int sorte, int pays)
    {
        const Progres_joueur* j = trouver_joueur(jeu, nom);
        EXPECT_TRUE(j);
        static const Bilan_question vide;
        return j ? j->bilans[sorte][pays] : vide;
    }

    void sauver_sous(const std::string& nom)
    {
        port.sur_partie_en_cours = [nom](Modele_partie_en_cours& m) {
            m.Nom_fichier = nom;
            m.Bouton_OK_Click();
        };
        commande_enregistrer(jeu);
    }

    void reprendre(const std::string& nom)
    {
        port.sur_partie_en_cours = [nom](Modele_partie_en_cours& m) {
            m.selecteur.choisir_fichier(nom);
            m.Bouton_OK_Click();
        };
        commande_lire(jeu);
    }

    // Plays the stage to its end, right at the first click.
    void finir_etape()
    {
        const Mode_jeu etape = jeu.mode_jeu;
        while (jeu.mode_jeu == etape) bien_repondre();
    }
};

TEST_F(Progres, premier_coup_erreurs_et_date_par_pays_et_par_etape)
{
    commencer(Choix_niveau::moyen, "Alice");
    const std::int16_t rate = jeu.pays_cherche;
    mal_repondre();
    mal_repondre();
    bien_repondre();
    finir_etape();  // countries, then capitals at the first click
    ASSERT_EQ(jeu.mode_jeu, Mode_jeu::capitales);
    EXPECT_TRUE(fs::exists(nom_fichier_progres)) << "written at the end of the stage";
    finir_etape();
    finir_etape();

    for (int p : {3, 9, 17, 28}) {
        SCOPED_TRACE(p);
        const Bilan_question& b = bilan("Alice", 1, p);
        EXPECT_EQ(b.posees, 1u);
        EXPECT_EQ(b.du_premier_coup, p == rate ? 0u : 1u);
        EXPECT_EQ(b.erreurs, p == rate ? 2u : 0u);
        EXPECT_EQ(b.dernier_jour, 20000u);
        EXPECT_EQ(bilan("Alice", 2, p), (Bilan_question{1, 1, 0, 0, 20000}));
        EXPECT_EQ(bilan("Alice", 3, p), (Bilan_question{1, 1, 0, 0, 20000}));
    }
    EXPECT_EQ(bilan("Alice", 1, 1), Bilan_question{}) << "out of play: never asked";

    const Progres_joueur disque = releve_sur_disque("Alice");
    EXPECT_EQ(disque, *trouver_joueur(jeu, "Alice"));
    ASSERT_EQ(disque.parties.size(), 1u);
    EXPECT_EQ(disque.parties[0], (Partie_jouee{20000, {0, 4, 4, 4}, {0, 3, 4, 4}}));
    ASSERT_EQ(disque.couteuses.size(), 1u);
    EXPECT_EQ(disque.couteuses[0], (Question_couteuse{1, rate, 2, 0, 1 + 4}));
}

TEST_F(Progres, une_question_abandonnee_apres_neuf_erreurs_compte_une_fois_par_etape)
{
    jouer_seulement({3, 9});
    commencer(Choix_niveau::moyen, "Alice");
    const std::int16_t rate = jeu.pays_cherche;
    for (int k = 0; k < 9; ++k) mal_repondre();
    ASSERT_NE(jeu.pays_cherche, rate) << "another question after the ninth";
    bien_repondre();
    ASSERT_EQ(jeu.pays_cherche, rate) << "asked again in the same stage";
    bien_repondre();
    const Bilan_question& b = bilan("Alice", 1, rate);
    EXPECT_EQ(b.posees, 1u);
    EXPECT_EQ(b.du_premier_coup, 0u);
    EXPECT_EQ(b.erreurs, 9u);
}

TEST_F(Progres, la_lampe_est_comptee_et_ote_le_premier_coup)
{
    commencer(Choix_niveau::apprentissage, "Alice");
    const std::int16_t p = jeu.pays_cherche;
    for (int k = 0; k < 3; ++k) mal_repondre();
    ASSERT_TRUE(jeu.plateau.Bouton_gruge.Visible);
    gruger(jeu);
    bien_repondre();  // at "Facile" the country stays to be found
    while (jeu.pays_cherche != p) bien_repondre();
    bien_repondre();
    const Bilan_question& b = bilan("Alice", 1, p);
    EXPECT_EQ(b.lampes, 1u);
    EXPECT_EQ(b.erreurs, 3u);
    EXPECT_EQ(b.posees, 1u);
    EXPECT_EQ(b.du_premier_coup, 0u);
}

TEST_F(Progres, une_partie_perdue_ou_abandonnee_compte_ses_questions_ratees)
{
    commencer(Choix_niveau::difficile, "Alice");
    const std::int16_t rate = jeu.pays_cherche;
    mal_repondre();
    port.reponses = {Reponse::oui};
    revision(jeu);  // abandons the game
    EXPECT_EQ(releve_sur_disque("Alice").bilans[1][rate], (Bilan_question{1, 0, 1, 0, 20000}));
    EXPECT_EQ(releve_sur_disque("Alice").parties.size(), 1u);
}

TEST_F(Progres, revision_et_parametrage_ne_comptent_rien)
{
    port.sur_fiche = [](Modele_fiche&) {};
    revision(jeu);
    for (int p = 1; p <= NB_PAYS; ++p) clic_rond(jeu, static_cast<std::int16_t>(p));
    Menu_definir_Click(jeu);
    clic_rond(jeu, 3);
    clic_rond(jeu, 3);
    EXPECT_TRUE(jeu.progres.releve.joueurs.empty());
    EXPECT_FALSE(fs::exists(nom_fichier_progres));
}

TEST_F(Progres, une_partie_sauvee_et_reprise_compte_chaque_question_une_fois)
{
    commencer(Choix_niveau::moyen, "Alice");
    bien_repondre();
    const std::int16_t en_suspens = jeu.pays_cherche;
    mal_repondre();
    sauver_sous("alice");
    ASSERT_EQ(jeu.mode_jeu, Mode_jeu::aucun);
    Progres_joueur apres_sauvegarde = releve_sur_disque("Alice");
    EXPECT_EQ(apres_sauvegarde.bilans[1][en_suspens].posees, 0u) << "it waits for the resumed game";
    EXPECT_EQ(apres_sauvegarde.bilans[1][en_suspens].erreurs, 1u);

    // Another run of the game resumes it, under another spelling of the name.
    port.heure += JOUR;
    Port_factice port2;
    port2.heure = port.heure;
    Jeu jeu2{port2};
    preparer_ecran_attente(jeu2);
    charger_ecran_principal(jeu2);
    port2.sur_scores = [](Modele_scores& m) { m.ok(); };
    port2.sur_partie_en_cours = [](Modele_partie_en_cours& m) {
        m.selecteur.choisir_fichier("alice.CAE");
        m.Bouton_OK_Click();
    };
    commande_lire(jeu2);
    ASSERT_EQ(jeu2.mode_jeu, Mode_jeu::pays);
    while (jeu2.mode_jeu == Mode_jeu::pays) clic_rond(jeu2, jeu2.pays_cherche);
    while (jeu2.mode_jeu != Mode_jeu::aucun) clic_rond(jeu2, jeu2.pays_cherche);

    const Progres_joueur* j = trouver_joueur(jeu2, "  ALICE ");
    ASSERT_TRUE(j);
    for (int p : {3, 9, 17, 28}) EXPECT_EQ(j->bilans[1][p].posees, 1u) << p;
    EXPECT_EQ(j->bilans[1][en_suspens].dernier_jour, 20001u);
    EXPECT_EQ(j->parties.size(), 2u) << "the part before the save, then the rest";
    EXPECT_EQ(j->parties[0].posees[1] + j->parties[1].posees[1], 4);
}

TEST_F(Progres, les_noms_se_retrouvent_sans_egard_a_la_casse_ni_aux_espaces)
{
    EXPECT_EQ(cle_joueur("  Éloïse Durand "), cle_joueur("éloïse durand"));
    EXPECT_EQ(cle_joueur("ŒDIPE"), cle_joueur("œdipe"));
    EXPECT_NE(cle_joueur("Eloise"), cle_joueur("Éloise"));
    commencer(Choix_niveau::moyen, " Zoé ");
    mal_repondre();
    bien_repondre();
    port.reponses = {Reponse::oui};
    commencer(Choix_niveau::moyen, "ZOÉ");
    mal_repondre();
    port.reponses = {Reponse::oui};
    quitter(jeu);
    ASSERT_EQ(jeu.progres.releve.joueurs.size(), 1u);
    EXPECT_EQ(jeu.progres.releve.joueurs[0].nom, "ZOÉ") << "the name as last typed";
    EXPECT_EQ(jeu.progres.releve.joueurs[0].parties.size(), 2u);
}

TEST_F(Progres, un_fichier_endommage_ou_d_une_autre_version_reste_sur_le_disque)
{
    const struct {
        std::string octets;
        std::string raison;
    } cas[] = {
        {"OSTRAL PROGRES 1\nJ Alice\nQ 1 46 1 1 0 0 3\n", "est endommagé"},
        {"OSTRAL PROGRES 7\nce que la version 7 écrit\n", "vient d'une autre version du jeu"},
        {"\x89PNG", "est endommagé"},
        {"OSTRAL PROGRES 1\n" + std::string(TAILLE_MAX_PROGRES, '#'), "est endommagé"},  // past any honest size
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.raison);
        ASSERT_TRUE(remplacer_fichier(nom_fichier_progres, c.octets));
        Port_factice port2;
        Jeu jeu2{port2};
        preparer_ecran_attente(jeu2);
        charger_ecran_principal(jeu2);
        ASSERT_EQ(port2.messages.size(), 1u);
        EXPECT_EQ(port2.messages[0].texte, "Le fichier des progrès des joueurs « OSTRAL.PRG » " + c.raison +
                                               " ; il est conservé tel quel et le jeu continue sans suivre les progrès.");
        port2.sur_nouvelle_partie = [](Modele_nouvelle_partie& m) {
            m.boite_nom_joueur = "Alice";
            m.ok();
        };
        port2.sur_scores = [](Modele_scores& m) { m.ok(); };
        nouvelle_partie_commande(jeu2);
        while (jeu2.mode_jeu != Mode_jeu::aucun) clic_rond(jeu2, jeu2.pays_cherche);
        EXPECT_TRUE(lire_fichier(nom_fichier_progres, 2 * TAILLE_MAX_PROGRES) == c.octets) << "kept as it was";
        int signales = 0;
        for (const auto& m : port2.messages) signales += m.titre == "Progrès des joueurs";
        EXPECT_EQ(signales, 1) << "told once, then the game goes on as ever";
    }
}

TEST_F(Progres, un_fichier_qui_ne_peut_etre_ecrit_est_signale_une_fois)
{
    fs::create_directory(nom_fichier_progres);  // nothing can replace a folder
    commencer(Choix_niveau::moyen, "Alice");
    oublier();
    while (jeu.mode_jeu != Mode_jeu::aucun) bien_repondre();
    int signales = 0;
    for (const auto& m : port.messages) signales += m.titre == "Ecriture impossible";
    EXPECT_EQ(signales, 1);
}

}  // namespace
