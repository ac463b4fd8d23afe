// Putting a game away and resuming it through the window "Sauvegarde de parties en cours".
#include "engine/commandes/partie_en_cours.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "core/instantane_dossier.hpp"
#include "core/instantane_jeu.hpp"
#include "core/jeu_demarre.hpp"
#include "core/octets_fixture.hpp"
#include "engine/ecran/affichage.hpp"
#include "engine/regles/question.hpp"
#include "engine/regles/score.hpp"
#include "engine/regles/fichiers_param.hpp"

namespace fs = std::filesystem;

namespace {

// Message shown when the typed name, once given the .CAE extension, names a file that already
// exists.
const std::string existe_deja = "Un peu d'imagination... ce fichier existe déjà sur le disque !";

class Partie : public Jeu_demarre {
protected:
    // Working directory at set-up, where the save window's selector opens.
    std::string ici = fs::current_path().string();

    // A stage played into: some countries found, the score lowered.
    void jouer(Mode_jeu mode, std::int16_t niveau, const std::string& nom, bool apprentissage,
               std::initializer_list<int> trouves, std::int32_t score)
    {
        jeu.nom_joueur = nom;
        jeu.niveau = Niveau{niveau};
        jeu.apprentissage = apprentissage;
        jeu.mode_jeu = mode;
        // Stage set-up and display run first. The found countries and the score are then forced
        // over them, and a question is drawn among the countries still at 0.
        preparer_etape(jeu);
        afficher_pays(jeu);
        for (int i : trouves) {
            // Marks the country found and keeps nb_restants in step by hand.
            jeu.table_pays[i].etat = -1;
            --jeu.nb_restants;
        }
        jeu.score = score;
        afficher_score(jeu);
        tirer_question(jeu);
        // Marks the game as played into, as a real click would.
        jeu.partie_vierge = false;
    }

    // The window is answered by typing `nom` and pressing OK.
    void sauver_sous(const std::string& nom)
    {
        // Script run when the window opens: the name is typed and OK pressed. The window must
        // close, which means the save went through.
        port.sur_partie_en_cours = [nom](Modele_partie_en_cours& m) {
            m.Nom_fichier = nom;
            m.Bouton_OK_Click();
            EXPECT_TRUE(m.fermee);
        };
        commande_enregistrer(jeu);
    }

    void reprendre(const std::string& nom)
    {
        // The same script for the load window, picking nom in its file selector.
        port.sur_partie_en_cours = [nom](Modele_partie_en_cours& m) {
            m.selecteur.choisir_fichier(nom);
            m.Bouton_OK_Click();
            EXPECT_TRUE(m.fermee);
        };
        commande_lire(jeu);
    }

    // True when no country picture, score box, remaining-count box or what-to-do panel is shown,
    // which is the board after a game is put away.
    bool plateau_au_repos() const
    {
        const Plateau& p = jeu.plateau;
        for (int i = 1; i <= NB_PAYS_2001; ++i)
            if (p.rond[i].Visible || p.pays[i].Visible || p.inv[i].Visible) return false;
        return !p.que_faire.Visible && !p.Boite_score.Visible && !p.boite_restants.Visible;
    }
};

TEST_F(Partie, hors_d_une_etape_il_n_y_a_rien_a_enregistrer)
{
    // Outside a stage, the command only informs: it opens no window and charges no penalty, so the
    // score stays 5. Each of the three modes gives one message.
    for (Mode_jeu mode : {Mode_jeu::aucun, Mode_jeu::affichage_parametrage, Mode_jeu::revision}) {
        jeu.mode_jeu = mode;
        jeu.score = 5;
        commande_enregistrer(jeu);
        EXPECT_EQ(jeu.score, 5) << valeur(mode);
    }
    ASSERT_EQ(port.messages.size(), 3u);
    EXPECT_EQ(port.messages[0].texte, "Aucune partie n'est en cours : il n'y a rien à enregistrer.");
    EXPECT_EQ(port.messages[0].icone, Icone::information);
}

TEST_F(Partie, la_penalite_est_due_meme_si_la_fenetre_est_annulee)
{
    // A capitals game at level 2 with country 3 found. The three errors on the current question
    // make saving cost a penalty.
    jouer(Mode_jeu::capitales, 2, "Zoé", false, {3}, 999999);
    jeu.nb_erreurs = 3;
    const Instantane avant = instantane(dossier.chemin());
    bool ouverte = false;
    port.sur_partie_en_cours = [&](Modele_partie_en_cours& m) {
        ouverte = true;
        EXPECT_EQ(jeu.mode_dialogue, Mode_dialogue::sauvegarde);
        EXPECT_EQ(jeu.score, 999999 - 384);  // charged before the window opens
        EXPECT_EQ(m.Entete, "Nom du fichier de sauvegarde");
        EXPECT_TRUE(m.Nom_fichier_visible);
        EXPECT_FALSE(m.Fichier_actif);
        EXPECT_EQ(m.selecteur.dossier(), ici);
        // A 312 by 306 window centred on a 1024 by 768 screen gives Left 356 and Top 231.
        EXPECT_EQ(m.fenetre.Left, (1024 - 312) / 2);
        EXPECT_EQ(m.fenetre.Top, (768 - 306) / 2);
        // Cancelling keeps the penalty already charged and writes no file.
        m.Bouton_annuler_Click();
        EXPECT_TRUE(m.fermee);
    };
    commande_enregistrer(jeu);
    EXPECT_TRUE(ouverte);
    EXPECT_EQ(jeu.score, 999999 - 384);
    EXPECT_EQ(jeu.plateau.Digit[3].Text, "6");  // 999615 shown
    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::capitales);
    EXPECT_TRUE(instantane(dossier.chemin()) == avant);
}

TEST_F(Partie, une_penalite_qui_epuise_le_score_perd_la_partie_sans_ouvrir_la_fenetre)
{
    // With only 300 points, the penalty for three errors takes the score to zero or below, so the
    // game is lost before any window could open.
    jouer(Mode_jeu::pays, 1, "Zoé", false, {}, 300);
    jeu.nb_erreurs = 3;
    commande_enregistrer(jeu);  // an unscripted window would fail the test
    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::aucun);
    EXPECT_LE(jeu.score, 0);
    bool perdu = false;
    for (const auto& m : port.messages) perdu |= m.texte == "On arrête là ... ; la partie est terminée";
    EXPECT_TRUE(perdu);
}

TEST_F(Partie, sauver_ecrit_dans_le_dossier_des_listes_et_rend_le_plateau_au_repos)
{
    jouer(Mode_jeu::drapeaux, 2, "Zoé", false, {3, 7}, 5000);
    std::string boite;
    port.sur_partie_en_cours = [&](Modele_partie_en_cours& m) {
        // The selector is moved to a subfolder, and the save lands there.
        ASSERT_TRUE(m.selecteur.changer_dossier(ici + "/parties"));
        // The typed extension is replaced by .CAE.
        m.Nom_fichier = "partie.old";
        m.Bouton_OK_Click();
        boite = m.Nom_fichier;
        EXPECT_TRUE(m.fermee);
    };
    fs::create_directory("parties");
    commande_enregistrer(jeu);

    EXPECT_EQ(boite, "partie.CAE");
    // 51 records of 128 bytes: header, settings name, mode, name, level and score, then one pair
    // for each of the 45 countries.
    EXPECT_EQ(fs::file_size("parties/partie.CAE"), 51u * 128u);
    // A successful save puts the game away, leaving the board at rest and the game both fresh and
    // finished.
    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::aucun);
    EXPECT_TRUE(plateau_au_repos());
    EXPECT_TRUE(jeu.partie_vierge);
    EXPECT_TRUE(jeu.partie_terminee);
    EXPECT_TRUE(port.messages.empty());
}

TEST_F(Partie, les_noms_refuses_gardent_la_fenetre_ouverte_et_n_ecrivent_rien)
{
    jouer(Mode_jeu::pays, 1, "Zoé", false, {}, 5000);
    // An existing file, so that pris.CAE is taken.
    std::ofstream("pris.CAE") << "ancienne partie";
    const Instantane avant = instantane(dossier.chemin());
    struct Essai {
        std::string tape, boite, texte;
    };
    // Each entry gives a typed name, what the box shows after OK, and the message expected. An
    // empty text means the message's wording is not checked.
    const Essai essais[] = {
        {"   ", "   .CAE", "La saisie d'un nom de fichier valide est obligatoire !"},
        {"pris.doc", "pris.CAE", existe_deja},
        {"../evade", ".CAE", "La saisie d'un nom de fichier valide est obligatoire !"},
        {"sous/evade", "sous/evade.CAE", ""},
        {"/tmp/evade", "/tmp/evade.CAE", ""},
    };
    port.sur_partie_en_cours = [&](Modele_partie_en_cours& m) {
        // All names are tried in one opening of the window. Each is refused with exactly one
        // message, and the window stays open.
        for (const Essai& e : essais) {
            port.messages.clear();
            m.Nom_fichier = e.tape;
            m.Bouton_OK_Click();
            EXPECT_FALSE(m.fermee) << e.tape;
            EXPECT_EQ(m.Nom_fichier, e.boite);
            ASSERT_EQ(port.messages.size(), 1u) << e.tape;
            if (!e.texte.empty()) {
                EXPECT_EQ(port.messages[0].texte, e.texte);
            }
        }
        // Title of the last refusal, the one for /tmp/evade.
        EXPECT_EQ(port.messages[0].titre, "Nom de fichier refusé");
        m.Bouton_annuler_Click();
    };
    commande_enregistrer(jeu);
    // Nothing was written in the folder, in /tmp or in the folder above.
    EXPECT_TRUE(instantane(dossier.chemin()) == avant);
    EXPECT_FALSE(fs::exists("/tmp/evade.CAE"));
    EXPECT_FALSE(fs::exists(dossier.chemin().parent_path() / "evade.CAE"));
    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::pays);
}

TEST_F(Partie, une_partie_qui_ne_peut_pas_etre_ecrite_reste_sur_le_plateau)
{
    jouer(Mode_jeu::capitales, 3, "Zoé", false, {3}, 5000);
    // The folder is removed after it was chosen, so the write fails at OK.
    fs::create_directory("disparu");
    port.sur_partie_en_cours = [&](Modele_partie_en_cours& m) {
        ASSERT_TRUE(m.selecteur.changer_dossier(ici + "/disparu"));
        fs::remove("disparu");
        m.Nom_fichier = "partie";
        m.Bouton_OK_Click();
        // A failed write keeps the window open. Cancelling then leaves the game on the board as it
        // was.
        EXPECT_FALSE(m.fermee);
        m.Bouton_annuler_Click();
    };
    commande_enregistrer(jeu);
    ASSERT_FALSE(port.messages.empty());
    EXPECT_EQ(port.messages.back().titre, "Ecriture impossible");
    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::capitales);
    EXPECT_FALSE(jeu.partie_terminee);
    EXPECT_TRUE(jeu.plateau.que_faire.Visible);
}

TEST_F(Partie, reprendre_sans_choisir_de_fichier)
{
    port.sur_partie_en_cours = [&](Modele_partie_en_cours& m) {
        EXPECT_EQ(jeu.mode_dialogue, Mode_dialogue::chargement);
        EXPECT_EQ(m.Entete, "Sélection de la partie à charger");
        EXPECT_FALSE(m.Nom_fichier_visible);
        EXPECT_TRUE(m.Fichier_actif);
        // OK with no file selected warns and keeps the window open.
        m.Bouton_OK_Click();
        EXPECT_FALSE(m.fermee);
        m.Bouton_annuler_Click();
    };
    commande_lire(jeu);
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].texte, "Il faut sélectionner un fichier de partie");
    EXPECT_EQ(port.messages[0].titre, "M'enffffin");
    EXPECT_EQ(port.messages[0].icone, Icone::exclamation);
}

TEST_F(Partie, une_partie_sauvee_puis_reprise_revient_telle_quelle_avec_une_nouvelle_question)
{
    commencer(Choix_niveau::moyen, "Zoé");
    for (int k = 0; k < 4; ++k) bien_repondre();
    mal_repondre();
    ASSERT_EQ(jeu.mode_jeu, Mode_jeu::pays);
    sauver_sous("zoe");
    ASSERT_EQ(jeu.mode_jeu, Mode_jeu::aucun);
    const std::int32_t score_sauve = jeu.score;  // the save's penalty included
    std::array<std::int16_t, NB_PAYS_2001 + 1> etats{};
    for (int i = 1; i <= NB_PAYS_2001; ++i) etats[i] = jeu.table_pays[i].etat;

    // A learning game is started and played into, then given up for the saved one.
    commencer(Choix_niveau::apprentissage, "Autre");
    bien_repondre();
    // Answers yes to the question about giving up the learning game under way.
    port.reponses = {Reponse::oui};
    reprendre("zoe.CAE");

    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::pays);
    EXPECT_EQ(jeu.niveau, Niveau::moyen);
    EXPECT_EQ(jeu.nom_joueur, "Zoé");
    EXPECT_EQ(jeu.score, score_sauve);
    for (int i = 1; i <= NB_PAYS_2001; ++i) EXPECT_EQ(jeu.table_pays[i].etat, etats[i]) << i;
    EXPECT_EQ(jeu.nb_restants, NB_PAYS_2001 - 4);
    EXPECT_TRUE(jeu.apprentissage);  // that of the last game started, not of the saved one
    // The file of a resumed game is deleted once it is loaded.
    EXPECT_FALSE(fs::exists("zoe.CAE"));

    const Plateau& p = jeu.plateau;
    // The resume draws a fresh question among the countries not yet found.
    ASSERT_NE(jeu.pays_cherche, 0);
    EXPECT_EQ(jeu.table_pays[jeu.pays_cherche].etat, 0);
    EXPECT_EQ(p.Texte_a_chercher.Caption, jeu.table_pays[jeu.pays_cherche].nom_officiel);
    EXPECT_TRUE(p.que_faire.Visible && p.Texte_a_chercher.Visible && p.Boite_score.Visible);
    // 45 - 4 = 41, shown digit by digit from Reste[3] down to Reste[1] as "041".
    EXPECT_EQ(p.Reste[3].Text + p.Reste[2].Text + p.Reste[1].Text, "041");
    for (int i = 1; i <= NB_PAYS_2001; ++i) EXPECT_TRUE(p.rond[i].Visible) << i;  // "Moyen" shows found ones in red
    EXPECT_FALSE(jeu.partie_vierge);
    EXPECT_FALSE(jeu.partie_terminee);
    EXPECT_FALSE(jeu.carte_pleine_largeur);
}

// What the board shows of one country.
struct Vue_pays {
    Image_ref rond;
    bool rond_visible, pays_visible, inv_visible;
    Image_ref pays, inv;
    bool operator==(const Vue_pays&) const = default;
};

std::array<Vue_pays, NB_PAYS_2001 + 1> vue_des_pays(const Plateau& p)
{
    // Index 0 stays default; countries run from 1 to 45.
    std::array<Vue_pays, NB_PAYS_2001 + 1> v{};
    for (int i = 1; i <= NB_PAYS_2001; ++i)
        v[i] = {p.rond[i].Picture, p.rond[i].Visible, p.pays[i].Visible, p.inv[i].Visible, p.pays[i].Picture,
                p.inv[i].Picture};
    return v;
}

TEST_F(Partie, une_partie_reprise_montre_chaque_pays_comme_a_la_sauvegarde)
{
    const std::pair<Choix_niveau, const char*> niveaux[] = {{Choix_niveau::facile, "facile"},
                                                             {Choix_niveau::moyen, "moyen"},
                                                             {Choix_niveau::difficile, "difficile"},
                                                             {Choix_niveau::apprentissage, "apprentissage"}};
    // Two countries left out by the settings, which the saved game names.
    jeu.table_pays[4].exclu = jeu.table_pays[30].exclu = -1;
    // The settings are written to their file first, so the resume reads the two exclusions back
    // from it.
    ASSERT_TRUE(ecrire_fichier_param(jeu, true));
    for (const auto& [choix, nom_niveau] : niveaux) {
        // Every level is crossed with every stage, each time with that stage alone in the order.
        for (const Etape etape : ETAPES) {
            SCOPED_TRACE(std::string(nom_niveau) + ", étape " + nom_etape(etape));
            jeu.ordre_etapes = {Etape::aucune, etape, Etape::aucune, Etape::aucune};
            jeu.partie_vierge = true;  // the previous round was put away
            commencer(choix, "Zoé");
            for (int k = 0; k < 3; ++k) bien_repondre();
            mal_repondre();
            const auto avant = vue_des_pays(jeu.plateau);
            // Saves and resumes in the same working directory. The board must then look identical,
            // country by country.
            sauver_sous("reprise");
            reprendre("reprise.CAE");
            ASSERT_EQ(jeu.mode_jeu, mode_etape(etape));
            const auto apres = vue_des_pays(jeu.plateau);
            for (int i = 1; i <= NB_PAYS_2001; ++i) EXPECT_TRUE(apres[i] == avant[i]) << jeu.table_pays[i].nom_officiel;
        }
    }
}

TEST_F(Partie, une_partie_sous_parametrage_temporaire_emporte_son_ordre_et_ses_scores)
{
    // Under temporary settings, the save carries the stage order and score tables itself. They are
    // overwritten below before resuming.
    jeu.fichier_param = nom_fichier_temporaire;
    jeu.ordre_etapes = {Etape::aucune, Etape::capitales, Etape::drapeaux, Etape::aucune};
    jeu.nb_scores = {0, 2, 0, 1};
    jeu.meilleurs_scores[1][1] = {"Ana", 900000};
    jeu.meilleurs_scores[1][2] = {"Léo", 800000};
    jeu.meilleurs_scores[3][1] = {"Zoé", 700000};
    jouer(Mode_jeu::capitales, 1, "Zoé", false, {5}, 600000);
    sauver_sous("tmp");

    // Other settings with empty scores, so the resume must bring back the saved ones.
    jeu.fichier_param = "OSTRAL.SCE";
    jeu.ordre_etapes = {Etape::aucune, Etape::pays, Etape::capitales, Etape::drapeaux};
    jeu.nb_scores = {};
    jeu.meilleurs_scores = {};
    reprendre("tmp.CAE");

    EXPECT_EQ(jeu.fichier_param, nom_fichier_temporaire);
    EXPECT_EQ(jeu.ordre_etapes, (Ordre_etapes{Etape::aucune, Etape::capitales, Etape::drapeaux, Etape::aucune}));
    EXPECT_EQ(jeu.nb_scores, (std::array<std::int16_t, 4>{0, 2, 0, 1}));
    EXPECT_EQ(jeu.meilleurs_scores[1][2].nom, "Léo");
    EXPECT_EQ(jeu.meilleurs_scores[3][1].score, 700000);
}

TEST_F(Partie, une_partie_refusee_reste_sur_le_disque_et_la_partie_en_cours_ne_change_pas)
{
    using namespace fixture;
    // A file whose header carries an older version, followed by a settings name.
    std::ofstream("ancienne.CAE", std::ios::binary) << enr(chaine("Version 2.00 du 01/01/1999")) + enr(chaine("OSTRAL.SCE"));
    commencer(Choix_niveau::difficile, "Zoé");  // nothing clicked yet: no abandon question
    // Snapshot of the whole game, taken before the refused load.
    const std::string avant = instantane(jeu);
    const std::int16_t question = jeu.pays_cherche;

    port.sur_partie_en_cours = [&](Modele_partie_en_cours& m) {
        m.selecteur.choisir_fichier("ancienne.CAE");
        m.Bouton_OK_Click();
        // A refused file keeps the window open.
        EXPECT_FALSE(m.fermee);
        m.Bouton_annuler_Click();
    };
    commande_lire(jeu);

    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].titre, "Pas possible");
    // A refused file is not deleted, and both the game and its question stay unchanged.
    EXPECT_TRUE(fs::exists("ancienne.CAE"));
    EXPECT_EQ(instantane(jeu), avant);
    EXPECT_EQ(jeu.pays_cherche, question);
}

TEST_F(Partie, entree_sauve_et_le_double_clic_reprend)
{
    jouer(Mode_jeu::pays, 2, "Zoé", false, {}, 5000);
    port.sur_partie_en_cours = [](Modele_partie_en_cours& m) {
        m.Nom_fichier = "vite";
        // A key other than Enter (13) does nothing, while Enter acts like OK.
        m.Nom_fichier_KeyDown('A');
        EXPECT_FALSE(m.fermee);
        m.Nom_fichier_KeyDown(13);
        EXPECT_TRUE(m.fermee);
    };
    commande_enregistrer(jeu);
    ASSERT_TRUE(fs::exists("vite.CAE"));

    port.sur_partie_en_cours = [](Modele_partie_en_cours& m) {
        m.selecteur.choisir_fichier("vite.CAE");
        // Double-clicking a file acts like OK in the load window.
        m.Fichier_DblClick();
        EXPECT_TRUE(m.fermee);
    };
    commande_lire(jeu);
    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::pays);
    // The resumed game's file is gone.
    EXPECT_FALSE(fs::exists("vite.CAE"));
}

}  // namespace
