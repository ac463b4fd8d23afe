// The window "Paramétrage de la partie": naming new settings, loading a file.
#include "engine/parametrage/dialogue_parametrage.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "core/instantane_dossier.hpp"
#include "core/jeu_demarre.hpp"
#include "files/fichier_ini.hpp"
#include "engine/regles/fichiers_param.hpp"
#include "files/fichier_param.hpp"
#include "engine/parametrage/commandes_param.hpp"

namespace fs = std::filesystem;

namespace {

// Exact message texts, compared in full with what the port recorded.
const std::string courage = "La saisie d'un nom de fichier valide est obligatoire !";
const std::string existe_deja = "Un peu d'imagination.... ce fichier existe déjà sur le disque !";

// jeu, port and dossier come from Jeu_demarre.
class Parametrage : public Jeu_demarre {
protected:
    // The base is built before this member, so ici is the working folder that the base leaves in
    // place, and relative names like "jeux" resolve under it.
    std::string ici = fs::current_path().string();

    // The settings panel in editing mode, a country toggled, best scores in memory.
    void editer()
    {
        // One best score in step 1 and country 5 toggled after entering edit mode. Each test then
        // checks whether these reach the saved state: exclu becomes -1 only on a save that
        // succeeds.
        jeu.nb_scores = {0, 1, 0, 0};
        jeu.meilleurs_scores[1][1] = {"Ana", 900000};
        Menu_definir_Click(jeu);
        jeu.table_pays[5].etat = -1;
    }

    // param_valide is forced true first, so a test can see the window turn it false. The script
    // plays the player's actions on the window model while it is open.
    void ouvrir(Mode_dialogue mode, std::function<void(Modele_parametrage&)> script)
    {
        jeu.mode_dialogue = mode;
        jeu.param_valide = true;
        port.sur_parametrage = std::move(script);
        ouvrir_parametrage(jeu);
    }
};

// With defaut_demande set, a successful save also points the ini at the new file. The window is
// centred: (1024 - 284) / 2 = 370 and (768 - 301) / 2 = 233. A typed ".txt" is replaced by ".SCE",
// and a plain save holds 50 records of 128 bytes, with the step 1 score count reset to 0.
TEST_F(Parametrage, sauver_cree_le_fichier_dans_le_dossier_des_listes)
{
    editer();
    jeu.defaut_demande = true;
    fs::create_directory("jeux");
    ouvrir(Mode_dialogue::sauvegarde, [&](Modele_parametrage& m) {
        EXPECT_EQ(m.Entete, "Fichier paramétrage à sauvegarder");
        EXPECT_TRUE(m.Nom_fichier_visible);
        EXPECT_EQ(m.fenetre.Left, (1024 - 284) / 2);
        EXPECT_EQ(m.fenetre.Top, (768 - 301) / 2);
        ASSERT_TRUE(m.selecteur.changer_dossier(ici + "/jeux"));
        m.Nom_fichier = "réglages.txt";
        m.Bouton_OK_Click();
        EXPECT_EQ(m.Nom_fichier, "réglages.SCE");
        EXPECT_TRUE(m.fermee);
    });
    const std::string chemin = ici + "/jeux/réglages.SCE";
    EXPECT_EQ(fs::file_size(chemin), 50u * 128u);
    EXPECT_EQ(jeu.fichier_param, chemin);
    EXPECT_EQ(lire_fichier_ini(carte_2001().fichier_ini), chemin);
    EXPECT_EQ(jeu.table_pays[5].exclu, -1);
    EXPECT_EQ(jeu.nb_scores[1], 0);
    EXPECT_TRUE(jeu.param_valide);
    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::aucun);
    EXPECT_FALSE(jeu.plateau.rond[1].Visible);
    EXPECT_TRUE(port.messages.empty());
}

// The six names map in order to: empty, empty, blank, existing, "../pris", "a/b". That gives
// "Courage" three times, "Pas d'accord avec vous", "Courage", then "Nom de fichier refusé". ".SCE"
// is appended even to a refused name. The folder snapshot proves nothing was written, and the game
// stays in editing with country 5 not excluded.
TEST_F(Parametrage, les_messages_de_la_sauvegarde_gardent_la_fenetre_ouverte_sans_rien_ecrire)
{
    editer();
    std::ofstream("pris.SCE") << "réglages d'un autre";
    const Instantane avant = instantane(dossier.chemin());
    ouvrir(Mode_dialogue::sauvegarde, [&](Modele_parametrage& m) {
        for (const char* tape : {"", "", "   ", "pris", "../pris", "a/b"}) {
            m.Nom_fichier = tape;
            m.Bouton_OK_Click();
            EXPECT_FALSE(m.fermee) << tape;
        }
        EXPECT_EQ(m.Nom_fichier, "a/b.SCE");
        // A double-clicked file's name goes to the box, and is taken too.
        m.selecteur.choisir_fichier("pris.SCE");
        m.Fichier_DblClick();
        EXPECT_EQ(m.Nom_fichier, "pris.SCE");
        // Key 13 (Enter) submits the double-clicked existing name, which gives the seventh
        // message.
        m.Nom_fichier_KeyDown(13);
        EXPECT_FALSE(m.fermee);
        m.Bouton_annuler_Click();
    });
    std::vector<std::string> titres;
    for (const auto& msg : port.messages) titres.push_back(msg.titre);
    EXPECT_EQ(titres, (std::vector<std::string>{"Courage", "Courage", "Courage", "Pas d'accord avec vous", "Courage",
                                                "Nom de fichier refusé", "Pas d'accord avec vous"}));
    ASSERT_EQ(port.messages.size(), 7u);
    EXPECT_EQ(port.messages[0].texte, courage);
    EXPECT_EQ(port.messages[6].texte, existe_deja);
    EXPECT_TRUE(instantane(dossier.chemin()) == avant);
    EXPECT_FALSE(jeu.param_valide);
    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::edition_parametrage);
    EXPECT_EQ(jeu.table_pays[5].exclu, 0);
}

TEST_F(Parametrage, entree_dans_la_boite_du_nom_vaut_ok)
{
    editer();
    ouvrir(Mode_dialogue::sauvegarde_avec_scores, [](Modele_parametrage& m) {
        m.Nom_fichier = "gardés";
        // A key other than 13 only types. Enter acts like OK and closes the window.
        m.Nom_fichier_KeyDown(' ');
        EXPECT_FALSE(m.fermee);
        m.Nom_fichier_KeyDown(13);
        EXPECT_TRUE(m.fermee);
    });
    // Mode 3 carries the best scores into the new file.
    EXPECT_EQ(fs::file_size("gardés.SCE"), 51u * 128u);
    EXPECT_EQ(jeu.nb_scores[1], 1);
}

// The folder is removed after the selector has entered it, so the write fails with "Ecriture
// impossible". The settings name, the exclusion and the score in memory all stay as before.
TEST_F(Parametrage, des_reglages_qui_ne_peuvent_pas_etre_ecrits_laissent_tout_en_place)
{
    editer();
    fs::create_directory("disparu");
    ouvrir(Mode_dialogue::sauvegarde, [&](Modele_parametrage& m) {
        ASSERT_TRUE(m.selecteur.changer_dossier(ici + "/disparu"));
        fs::remove("disparu");
        m.Nom_fichier = "perdu";
        m.Bouton_OK_Click();
        EXPECT_FALSE(m.fermee);
        m.Bouton_annuler_Click();
    });
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].titre, "Ecriture impossible");
    EXPECT_EQ(jeu.fichier_param, "OSTRAL.SCE");
    EXPECT_EQ(jeu.table_pays[5].exclu, 0);
    EXPECT_EQ(jeu.nb_scores[1], 1);
    EXPECT_FALSE(jeu.param_valide);
    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::edition_parametrage);
}

TEST_F(Parametrage, un_chemin_trop_long_pour_etre_retenu_est_refuse)
{
    editer();
    // A folder name of 100 characters inside the working folder. Both saving into it and loading
    // from it are refused with "Chemin trop long", and the snapshot shows the folder unchanged.
    const std::string profond = ici + "/" + std::string(100, 'd');
    fs::create_directory(profond);
    std::ofstream(profond + "/existant.SCE") << "x";
    const Instantane avant = instantane(dossier.chemin());
    ouvrir(Mode_dialogue::sauvegarde, [&](Modele_parametrage& m) {
        ASSERT_TRUE(m.selecteur.changer_dossier(profond));
        m.Nom_fichier = "neuf";
        m.Bouton_OK_Click();
        EXPECT_FALSE(m.fermee);
        m.Bouton_annuler_Click();
    });
    ouvrir(Mode_dialogue::chargement, [&](Modele_parametrage& m) {
        ASSERT_TRUE(m.selecteur.changer_dossier(profond));
        m.selecteur.choisir_fichier("existant.SCE");
        m.Bouton_OK_Click();
        EXPECT_FALSE(m.fermee);
        m.Bouton_annuler_Click();
    });
    ASSERT_EQ(port.messages.size(), 2u);
    for (const auto& message : port.messages) EXPECT_EQ(message.titre, "Chemin trop long");
    EXPECT_TRUE(instantane(dossier.chemin()) == avant);
    EXPECT_EQ(jeu.fichier_param, "OSTRAL.SCE");
}

// Three ways to close without a successful OK: Annuler, a script that does nothing, and OK in
// loading with no file chosen. Each leaves param_valide false.
TEST_F(Parametrage, toute_fermeture_sans_ok_reussi_laisse_param_valide_faux)
{
    editer();
    ouvrir(Mode_dialogue::sauvegarde, [](Modele_parametrage& m) { m.Bouton_annuler_Click(); });
    EXPECT_FALSE(jeu.param_valide);
    ouvrir(Mode_dialogue::sauvegarde, [](Modele_parametrage&) {});  // closed by its frame
    EXPECT_FALSE(jeu.param_valide);
    ouvrir(Mode_dialogue::chargement, [](Modele_parametrage& m) { m.Bouton_OK_Click(); });  // nothing selected
    EXPECT_FALSE(jeu.param_valide);
}

class Chargement : public Parametrage {
protected:
    std::string chemin = ici + "/autre.SCE";

    // Writes autre.SCE with settings unlike the defaults, then restores the defaults in memory and
    // points the ini at OSTRAL.SCE. A load is then visible in every field. Display mode and
    // full-width map are set so that a load can be seen resetting them. An ASSERT failing here
    // stops the test before its body runs.
    void SetUp() override
    {
        jeu.fichier_param = "autre.SCE";
        jeu.ordre_etapes = {Etape::aucune, Etape::capitales, Etape::aucune, Etape::aucune};
        jeu.table_pays[9].exclu = -1;
        jeu.nb_scores = {0, 0, 1, 0};
        jeu.meilleurs_scores[2][1] = {"Léo", 5};
        ASSERT_TRUE(ecrire_fichier_param(jeu, true));
        jeu.fichier_param = "OSTRAL.SCE";
        jeu.ordre_etapes = {Etape::aucune, Etape::pays, Etape::capitales, Etape::drapeaux};
        jeu.table_pays[9].exclu = 0;
        jeu.nb_scores = {};
        ASSERT_TRUE(ecrire_fichier_ini(jeu, "OSTRAL.SCE"));
        jeu.mode_jeu = Mode_jeu::affichage_parametrage;
        jeu.carte_pleine_largeur = true;
    }

    void attendre_charge()
    {
        // The game stored the name "autre.SCE" relative, but a load keeps the full path.
        EXPECT_EQ(jeu.fichier_param, chemin);
        EXPECT_EQ(jeu.ordre_etapes, (Ordre_etapes{Etape::aucune, Etape::capitales, Etape::aucune, Etape::aucune}));
        EXPECT_EQ(jeu.table_pays[9].exclu, -1);
        EXPECT_EQ(jeu.nb_scores[2], 1);
        EXPECT_EQ(jeu.mode_jeu, Mode_jeu::aucun);
        EXPECT_FALSE(jeu.carte_pleine_largeur);
    }
};

// OK with no file chosen shows an exclamation message and keeps the window open; nothing is
// loaded.
TEST_F(Chargement, sans_choix_le_message_de_la_fenetre)
{
    ouvrir(Mode_dialogue::chargement, [](Modele_parametrage& m) {
        EXPECT_EQ(m.Entete, "Fichier paramétrage à charger");
        EXPECT_FALSE(m.Nom_fichier_visible);
        m.Bouton_OK_Click();
        EXPECT_FALSE(m.fermee);
        m.Bouton_annuler_Click();
    });
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].texte, "Veuillez sélectionner un fichier descriptif de paramétrisation");
    EXPECT_EQ(port.messages[0].titre, "M'enffffin");
    EXPECT_EQ(port.messages[0].icone, Icone::exclamation);
    EXPECT_EQ(jeu.fichier_param, "OSTRAL.SCE");
}

TEST_F(Chargement, oui_en_fait_le_parametrage_des_prochains_demarrages)
{
    // The single queued answer "oui" answers the one yes/no question. The ini then holds the full
    // path of the loaded file.
    port.reponses = {Reponse::oui};
    ouvrir(Mode_dialogue::chargement, [](Modele_parametrage& m) {
        m.selecteur.choisir_fichier("autre.SCE");
        m.Bouton_OK_Click();
        EXPECT_TRUE(m.fermee);
    });
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].texte,
              "Voulez-vous que ce paramétrage soit utilisé par défaut lors des prochains lancements du jeu ?");
    EXPECT_EQ(port.messages[0].titre, "Chargement du fichier de paramétrage");
    EXPECT_EQ(port.messages[0].boutons, Boutons::oui_non);
    EXPECT_EQ(lire_fichier_ini(carte_2001().fichier_ini), chemin);
    attendre_charge();
}

TEST_F(Chargement, non_le_charge_pour_cette_fois_et_le_double_clic_vaut_ok)
{
    // "non" loads the settings for this session only, and the ini keeps OSTRAL.SCE. A double-click
    // acts as OK.
    port.reponses = {Reponse::non};
    ouvrir(Mode_dialogue::chargement, [](Modele_parametrage& m) {
        m.selecteur.choisir_fichier("autre.SCE");
        m.Fichier_DblClick();
        EXPECT_TRUE(m.fermee);
    });
    EXPECT_EQ(lire_fichier_ini(carte_2001().fichier_ini), "OSTRAL.SCE");
    attendre_charge();
}

}  // namespace
