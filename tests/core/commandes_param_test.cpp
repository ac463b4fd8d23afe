// The settings commands of the menu and the panel's OK and Annuler: which
// files OK writes, what the start-up pointer then names, what becomes of the
// best scores.
#include "engine/parametrage/commandes_param.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "core/instantane_dossier.hpp"
#include "core/jeu_demarre.hpp"
#include "files/fichier_ini.hpp"
#include "engine/regles/fichiers_param.hpp"
#include "files/fichier_param.hpp"
#include "engine/parametrage/dialogue_parametrage.hpp"
#include "engine/parametrage/panneau_param.hpp"

namespace fs = std::filesystem;

namespace {

// Size of one record in bytes. Each file OK wrote is counted in records by dividing its size by
// this, so a settings file of 6400 bytes counts as 50.
constexpr int enregistrement = 128;
const std::string nouveau = "@";  // stands for the file named in the window

// What the hook does when the settings-file window opens. With sauver it types "nouveau" and
// clicks OK. With aucune or annuler it clicks Annuler, and with aucune the mode_fenetre check of 0
// then fails the case.
enum class Fenetre { aucune, sauver, annuler };

// One row of the table. The fields up to fenetre build the panel's state before OK, and the fields
// from ecrits on are what must hold after it.
struct Cas_ok {
    const char* nom;
    // Before OK.
    bool temporaire;          // the current settings are "~tmp.~ce", else "OSTRAL.SCE"
    // When true, OSTRAL.INI is written to name the current settings file before the panel opens.
    // This lets a row tell whether OK wrote the pointer again.
    bool pointeur_sur_courant;
    bool pays_modifies;       // a circle toggled
    int case_grille;          // a grid box clicked, 0 for none
    // Wanted values of grid boxes 10 and 11. The table's comments show that case10 is the save
    // box; the rows show that case11 decides whether the pointer is written.
    int case10, case11;
    std::optional<Reponse> reponse;  // to the question about unsaved scores
    // The value of jeu.mode_dialogue seen by the hook when the window opens. The hook's variable
    // starts at 0, so 0 also means the window never opened; the rows use 1 and 3.
    int mode_fenetre;                // the settings-file window expected, 0 for none
    Fenetre fenetre;
    // After.
    Instantane ecrits;  // name -> number of records
    // What OSTRAL.INI names afterwards, or nullopt when it cannot be read. The "@" value stands
    // for the path nom_reel builds.
    std::optional<std::string> pointeur;
    std::string fichier_param;
    // Best scores left at index 1: 2 when Ana and Léo are kept, 0 when they are dropped.
    int nb_scores;
    // A raw value: 0 when the panel closed, and 4 when it stays open, which is how the checks at
    // the end of the test treat it.
    std::int16_t mode_jeu;
    Ordre_etapes ordre;
};

// gtest calls this to print a parameter, so a failing row is reported by its name rather than as
// raw bytes.
void PrintTo(const Cas_ok& cas, std::ostream* os) { *os << cas.nom; }

// Record counts are stored as decimal strings so the expected map has the same type as the one the
// test builds from file sizes.
Instantane fichiers(std::initializer_list<std::pair<const char*, int>> l)
{
    Instantane i;
    for (const auto& [nom, n] : l) i[nom] = std::to_string(n);
    return i;
}

class Ok_du_panneau : public Jeu_demarre, public ::testing::WithParamInterface<Cas_ok> {
protected:
    // The window keeps the file it saved as a full path with ".SCE" added, so "nouveau" becomes
    // this path under the current directory.
    std::string chemin_nouveau = (fs::current_path() / "nouveau.SCE").string();
    std::string nom_reel(const std::string& n) const { return n == nouveau ? chemin_nouveau : n; }
};

TEST_P(Ok_du_panneau, ecrit_ce_qu_il_faut)
{
    const Cas_ok& cas = GetParam();
    jeu.fichier_param = cas.temporaire ? nom_fichier_temporaire : "OSTRAL.SCE";
    // Two best scores at index 1, with the names set below. Every row expects them either kept (2)
    // or dropped (0).
    jeu.nb_scores = {0, 2, 0, 0};
    jeu.meilleurs_scores[1][1] = {"Ana", 900000};
    jeu.meilleurs_scores[1][2] = {"Léo", 800000};
    if (cas.pointeur_sur_courant) {
        ASSERT_TRUE(ecrire_fichier_ini(jeu, jeu.fichier_param));
    }

    Menu_definir_Click(jeu);
    ASSERT_EQ(jeu.mode_jeu, Mode_jeu::edition_parametrage);
    Plateau& p = jeu.plateau;
    // Only the panel's working state is marked here. The check at the end shows that exclu follows
    // only when the panel closes.
    if (cas.pays_modifies) jeu.table_pays[5].etat = -1;
    if (cas.case_grille != 0) cliquer_bouton(jeu, cas.case_grille);
    // Box 10 is clicked only when its value differs, so that the panel's own handler runs. Box 11
    // is set directly, with no handler.
    if (p.Bouton[10].Value != cas.case10) cliquer_bouton(jeu, 10);
    p.Bouton[11].Value = cas.case11;
    // This answer is taken by the question about unsaved best scores; rows with no answer queue
    // nothing.
    if (cas.reponse) port.reponses = {*cas.reponse};

    int mode_fenetre = 0;
    port.sur_parametrage = [&](Modele_parametrage& m) {
        mode_fenetre = static_cast<int>(jeu.mode_dialogue);
        if (cas.fenetre == Fenetre::sauver) {
            m.Nom_fichier = "nouveau";
            m.Bouton_OK_Click();
            EXPECT_TRUE(m.fermee);
        } else {
            m.Bouton_annuler_Click();
        }
    };
    // The snapshot lets ecrits_depuis report only the files OK created or changed.
    const Instantane avant = instantane(dossier.chemin());
    BTN_Click(jeu, 1);

    EXPECT_EQ(mode_fenetre, cas.mode_fenetre);
    Instantane ecrits;
    // In the rows, 52 records go with nb_scores 2 and 50 with 0, for example temporaire_nomme
    // against pays_modifies.
    for (const auto& [nom, octets] : ecrits_depuis(avant, instantane(dossier.chemin())))
        ecrits[nom] = std::to_string(octets.size() / enregistrement);
    EXPECT_EQ(ecrits, cas.ecrits);
    // The pointer of the 2001 map, since every row plays on that map.
    const auto pointeur = lire_fichier_ini(carte_2001().fichier_ini);
    EXPECT_EQ(pointeur, cas.pointeur ? std::optional(nom_reel(*cas.pointeur)) : std::nullopt);
    EXPECT_EQ(jeu.fichier_param, nom_reel(cas.fichier_param));
    EXPECT_EQ(jeu.nb_scores[1], cas.nb_scores);
    EXPECT_EQ(valeur(jeu.mode_jeu), cas.mode_jeu);
    EXPECT_EQ(jeu.ordre_etapes, cas.ordre);
    if (cas.fenetre == Fenetre::annuler) {
        EXPECT_FALSE(jeu.param_valide);
    }

    // The countries chosen on the map are committed only when the panel closes.
    EXPECT_EQ(jeu.table_pays[5].exclu, cas.pays_modifies && cas.mode_jeu == 0 ? -1 : 0);
    // When the panel stays open (4), the working state and the OK button remain. Otherwise the
    // board must be back at rest: no OK, the menus back, and no circles shown.
    if (cas.mode_jeu == 4) {
        EXPECT_EQ(jeu.table_pays[5].etat, cas.pays_modifies ? -1 : 0);
        EXPECT_TRUE(p.BTN[1].Visible);
    } else {
        EXPECT_FALSE(p.BTN[1].Visible || p.Bouton[1].Visible);
        EXPECT_TRUE(p.menus.menu_fichier && p.menus.Menu_parametrer);
        EXPECT_FALSE(p.rond[1].Visible);
    }
}

// ordre_123 is the order a game starts with. ordre_130 follows grid box 6, and ordre_100 follows
// grid box 5.
constexpr Ordre_etapes ordre_123{Etape::aucune, Etape::pays, Etape::capitales, Etape::drapeaux};
constexpr Ordre_etapes ordre_130{Etape::aucune, Etape::pays, Etape::drapeaux, Etape::aucune};
constexpr Ordre_etapes ordre_100{Etape::aucune, Etape::pays, Etape::aucune, Etape::aucune};

// Reading a row, fenetre_annulee for example: the window is cancelled, so nothing is written,
// there is no pointer, the panel stays open (4) and both scores stay.
INSTANTIATE_TEST_SUITE_P(
    Panneau, Ok_du_panneau,
    ::testing::Values(
        // Save box checked, settings changed: a new named file without best scores.
        Cas_ok{"pays_modifies", false, false, true, 0, 1, 1, {}, 1, Fenetre::sauver,
               fichiers({{"nouveau.SCE", 50}, {"OSTRAL.INI", 1}}), nouveau, nouveau, 0, 0, ordre_123},
        Cas_ok{"grille_modifiee_sans_demarrage", false, true, false, 6, 1, 0, {}, 1, Fenetre::sauver,
               fichiers({{"nouveau.SCE", 50}}), "OSTRAL.SCE", nouveau, 0, 0, ordre_130},
        Cas_ok{"temporaire_modifie", true, false, true, 0, 1, 1, {}, 1, Fenetre::sauver,
               fichiers({{"nouveau.SCE", 50}, {"OSTRAL.INI", 1}}), nouveau, nouveau, 0, 0, ordre_123},
        Cas_ok{"fenetre_annulee", false, false, true, 0, 1, 1, {}, 1, Fenetre::annuler, {}, std::nullopt,
               "OSTRAL.SCE", 2, 4, ordre_123},
        // Unchanged named settings: at most the pointer.
        Cas_ok{"nomme_devient_celui_du_demarrage", false, false, false, 0, 1, 1, {}, 0, Fenetre::aucune,
               fichiers({{"OSTRAL.INI", 1}}), "OSTRAL.SCE", "OSTRAL.SCE", 2, 0, ordre_123},
        Cas_ok{"nomme_deja_celui_du_demarrage", false, true, false, 0, 1, 1, {}, 0, Fenetre::aucune, {},
               "OSTRAL.SCE", "OSTRAL.SCE", 2, 0, ordre_123},
        Cas_ok{"nomme_case_demarrage_decochee", false, true, false, 0, 1, 0, {}, 0, Fenetre::aucune, {},
               "OSTRAL.SCE", "OSTRAL.SCE", 2, 0, ordre_123},
        Cas_ok{"nomme_sans_demarrage", false, false, false, 0, 1, 0, {}, 0, Fenetre::aucune, {}, std::nullopt,
               "OSTRAL.SCE", 2, 0, ordre_123},
        // Unchanged temporary settings get a name and keep their best scores.
        Cas_ok{"temporaire_nomme", true, false, false, 0, 1, 1, {}, 3, Fenetre::sauver,
               fichiers({{"nouveau.SCE", 52}, {"OSTRAL.INI", 1}}), nouveau, nouveau, 2, 0, ordre_123},
        Cas_ok{"temporaire_nomme_sans_demarrage", true, false, false, 0, 1, 0, {}, 3, Fenetre::sauver,
               fichiers({{"nouveau.SCE", 52}}), std::nullopt, nouveau, 2, 0, ordre_123},
        // Save box unchecked: the temporary file, once the player confirms.
        Cas_ok{"non_sauve_modifie", false, false, true, 0, 0, 0, Reponse::oui, 0, Fenetre::aucune,
               fichiers({{"~tmp.~ce", 50}}), std::nullopt, nom_fichier_temporaire, 0, 0, ordre_123},
        Cas_ok{"non_sauve_inchange", false, true, false, 0, 0, 0, Reponse::oui, 0, Fenetre::aucune,
               fichiers({{"~tmp.~ce", 52}}), "OSTRAL.SCE", nom_fichier_temporaire, 2, 0, ordre_123},
        Cas_ok{"temporaire_non_sauve_inchange", true, false, false, 0, 0, 0, Reponse::oui, 0, Fenetre::aucune,
               fichiers({{"~tmp.~ce", 52}}), std::nullopt, nom_fichier_temporaire, 2, 0, ordre_123},
        Cas_ok{"non_sauve_refuse", false, false, true, 5, 0, 0, Reponse::non, 0, Fenetre::aucune, {},
               std::nullopt, "OSTRAL.SCE", 2, 4, ordre_100}));

class Commandes : public Jeu_demarre {};

// Excluded country 7 shows a red circle and country 8 a yellow one. Entering the panel turns off
// the full-width map.
TEST_F(Commandes, les_deux_modes_du_panneau)
{
    jeu.table_pays[7].exclu = -1;
    jeu.carte_pleine_largeur = true;
    Menu_definir_Click(jeu);
    const Plateau& p = jeu.plateau;
    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::edition_parametrage);
    EXPECT_EQ(p.aide_contexte, Sujet_aide::parametrage);
    EXPECT_FALSE(jeu.carte_pleine_largeur);
    EXPECT_TRUE(p.BTN[1].Visible && p.Bouton[1].Enabled);
    EXPECT_FALSE(p.menus.menu_fichier);
    EXPECT_TRUE(p.rond[7].Visible && p.pays[7].Visible);
    EXPECT_EQ(p.rond[7].Picture.sorte, Sorte_image::Rondrouge);
    EXPECT_EQ(p.rond[8].Picture.sorte, Sorte_image::Rondjaune);

    // BTN 2 is Annuler. The help topic is not reset, so it stays on the settings until a new game
    // or "Aide".
    BTN_Click(jeu, 2);
    EXPECT_EQ(p.aide_contexte, Sujet_aide::parametrage);  // until a new game or "Aide"
    // In display mode the OK button is hidden and box 1 is disabled, but the File menu comes back.
    Menu_affiche_parametres_Click(jeu);
    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::affichage_parametrage);
    EXPECT_EQ(p.aide_contexte, Sujet_aide::parametrage);
    EXPECT_FALSE(p.BTN[1].Visible || p.Bouton[1].Enabled);
    EXPECT_TRUE(p.menus.menu_fichier);
    EXPECT_TRUE(p.rond[7].Visible);
}

TEST_F(Commandes, annuler_oublie_les_pays_changes_et_rend_le_plateau_au_repos)
{
    Menu_definir_Click(jeu);
    jeu.table_pays[5].etat = -1;
    cliquer_bouton(jeu, 5);  // stage order becomes 1 only on the grid
    BTN_Click(jeu, 2);

    const Plateau& p = jeu.plateau;
    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::aucun);
    // Annuler rolls the working state back to exclu, which was never committed, so both stay 0.
    EXPECT_EQ(jeu.table_pays[5].etat, 0);
    EXPECT_EQ(jeu.table_pays[5].exclu, 0);
    EXPECT_EQ(jeu.ordre_etapes, ordre_123);
    EXPECT_FALSE(p.BTN[1].Visible || p.LBL_Param[1].Visible);
    EXPECT_TRUE(p.menus.menu_fichier && p.menus.menu_scores && p.menus.Menu_revision && p.menus.Menu_parametrer &&
                p.menus.Menu_outils);
    EXPECT_FALSE(p.rond[5].Visible);
    EXPECT_TRUE(port.messages.empty());
}

// A game in progress is set up by being mid-stage and not blank. Each of the three commands must
// ask first, and on "Non" must neither open the window nor change the help topic.
TEST_F(Commandes, refuser_d_abandonner_la_partie_ne_change_rien)
{
    jeu.mode_jeu = Mode_jeu::capitales;
    jeu.niveau = Niveau::moyen;
    jeu.partie_vierge = false;
    port.sur_parametrage = [](Modele_parametrage&) { ADD_FAILURE() << "window opened"; };
    for (auto commande : {Menu_definir_Click, Menu_affiche_parametres_Click, Menu_recharger_Click}) {
        port.reponses = {Reponse::non};
        commande(jeu);
        EXPECT_EQ(jeu.mode_jeu, Mode_jeu::capitales);
        EXPECT_EQ(jeu.plateau.aide_contexte, Sujet_aide::general);
    }
}

TEST_F(Commandes, recharger_montre_le_parametrage_quelle_que_soit_l_issue_de_la_fenetre)
{
    // autre.SCE is written with another stage order and country 9 excluded. The state in memory is
    // then put back, so only a real load can show those values.
    jeu.fichier_param = "OSTRAL.SCE";
    jeu.ordre_etapes = {Etape::aucune, Etape::drapeaux, Etape::capitales, Etape::aucune};
    jeu.table_pays[9].exclu = -1;
    jeu.fichier_param = "autre.SCE";
    ASSERT_TRUE(ecrire_fichier_param(jeu, false));
    jeu.fichier_param = "OSTRAL.SCE";
    jeu.ordre_etapes = {Etape::aucune, Etape::pays, Etape::capitales, Etape::drapeaux};
    jeu.table_pays[9].exclu = 0;

    // Even when the load is cancelled, the command still shows the current settings under their
    // file name.
    port.sur_parametrage = [&](Modele_parametrage& m) {
        EXPECT_EQ(jeu.mode_dialogue, Mode_dialogue::chargement);
        m.Bouton_annuler_Click();
    };
    Menu_recharger_Click(jeu);
    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::affichage_parametrage);
    EXPECT_EQ(jeu.plateau.aide_contexte, Sujet_aide::parametrage);
    EXPECT_EQ(jeu.plateau.LBL_Param[3].Caption, "Nom du fichier paramétrage :\nOSTRAL.SCE");

    port.sur_parametrage = [&](Modele_parametrage& m) {
        m.selecteur.choisir_fichier("autre.SCE");
        m.Bouton_OK_Click();
    };
    // With "Non" queued for the question the load asks, OSTRAL.INI must stay absent afterwards, as
    // the last check shows.
    port.reponses = {Reponse::non};
    Menu_recharger_Click(jeu);
    const std::string chemin = (fs::current_path() / "autre.SCE").string();
    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::affichage_parametrage);
    EXPECT_EQ(jeu.fichier_param, chemin);
    EXPECT_EQ(jeu.plateau.LBL_Param[3].Caption, "Nom du fichier paramétrage :\n" + chemin);
    // Flags as stage 1 maps to grid box 3, so after the load that box shows checked.
    EXPECT_EQ(grille_bouton(1, Etape::drapeaux), 3);
    EXPECT_EQ(jeu.plateau.Bouton[3].Value, 1);
    EXPECT_EQ(jeu.plateau.rond[9].Picture.sorte, Sorte_image::Rondrouge);
    EXPECT_FALSE(lire_fichier_ini(carte_2001().fichier_ini));
}

}  // namespace
