// The settings panel beside the map: its filling and the rules of its grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dossier_temporaire.hpp"
#include "core/port_factice.hpp"
#include "engine/ecran/affichage.hpp"
#include "engine/socle/jeu.hpp"
#include "files/fichier_ini.hpp"
#include "engine/regles/fichiers_param.hpp"
#include "engine/parametrage/panneau_param.hpp"

namespace {

const std::string colonne_vide = "La colonne précédente est encore vide ; remplissez-là d'abord !...";
const std::string deja_choisi = "Vous avez déjà sélectionné ce jeu en rang inférieur...";
const std::string par_quel_jeu = "Par quel jeu voulez-vous démarrer ???";

// The grid written column by column, each column as its three stages:
// "100 010 001" is countries, then capitals, then flags.
std::string grille(const Plateau& p)
{
    std::string g;
    for (int r = 1; r <= 3; ++r) {
        if (r > 1) g += ' ';
        for (const Etape s : ETAPES) g += p.Bouton[grille_bouton(r, s)].Value == 1 ? '1' : '0';
    }
    return g;
}

class Panneau : public ::testing::Test {
protected:
    Dossier_temporaire dossier;
    Port_factice port;
    Jeu jeu{port};

    void remplir(Ordre_etapes ordre, Mode_jeu mode = Mode_jeu::edition_parametrage)
    {
        jeu.ordre_etapes = ordre;
        jeu.mode_jeu = mode;
        remplir_panneau_param(jeu);
    }
    std::vector<std::string> textes() const
    {
        std::vector<std::string> t;
        for (const auto& m : port.messages) t.push_back(m.texte);
        return t;
    }
};

struct Cas_grille {
    Ordre_etapes ordre;  // fills the grid before the click
    int case_cliquee;
    std::string apres;
    std::vector<std::string> messages;
};

void PrintTo(const Cas_grille& cas, std::ostream* os)
{
    *os << "ordre " << valeur(cas.ordre[1]) << valeur(cas.ordre[2]) << valeur(cas.ordre[3]) << ", case "
        << cas.case_cliquee;
}

class Regles_grille : public Panneau, public ::testing::WithParamInterface<Cas_grille> {};

TEST_P(Regles_grille, un_clic_donne_la_grille_attendue)
{
    const Cas_grille& cas = GetParam();
    remplir(cas.ordre);
    cliquer_bouton(jeu, cas.case_cliquee);
    EXPECT_EQ(grille(jeu.plateau), cas.apres);
    EXPECT_EQ(textes(), cas.messages);
    for (const auto& m : port.messages) {
        EXPECT_EQ(m.titre, "Erreur");
        EXPECT_EQ(m.icone, Icone::information);
        EXPECT_EQ(m.boutons, Boutons::ok);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Panneau, Regles_grille,
    ::testing::Values(
        // A stage moved to an earlier rank empties its old column, and so every later one.
        Cas_grille{{Etape::aucune, Etape::pays, Etape::capitales, Etape::drapeaux}, 2, "010 000 000", {}},
        Cas_grille{{Etape::aucune, Etape::pays, Etape::capitales, Etape::drapeaux}, 3, "001 010 000", {}},
        Cas_grille{{Etape::aucune, Etape::pays, Etape::capitales, Etape::drapeaux}, 6, "100 001 000", {}},
        Cas_grille{{Etape::aucune, Etape::capitales, Etape::aucune, Etape::aucune}, 1, "100 000 000", {}},
        Cas_grille{{Etape::aucune, Etape::pays, Etape::capitales, Etape::aucune}, 9, "100 010 001", {}},
        // Refused checks are undone.
        Cas_grille{{Etape::aucune, Etape::pays, Etape::aucune, Etape::aucune}, 7, "100 000 000", {colonne_vide}},
        Cas_grille{{Etape::aucune, Etape::pays, Etape::aucune, Etape::aucune}, 4, "100 000 000", {deja_choisi}},
        Cas_grille{{Etape::aucune, Etape::pays, Etape::capitales, Etape::drapeaux}, 8, "100 010 001", {deja_choisi}},
        // Unchecking.
        Cas_grille{{Etape::aucune, Etape::pays, Etape::capitales, Etape::drapeaux}, 1, "100 010 001", {par_quel_jeu}},
        Cas_grille{{Etape::aucune, Etape::pays, Etape::capitales, Etape::drapeaux}, 5, "100 000 000", {}},
        Cas_grille{{Etape::aucune, Etape::pays, Etape::capitales, Etape::drapeaux}, 9, "100 010 000", {}},
        // An empty column before a filled one, as only a settings file can give.
        Cas_grille{{Etape::aucune, Etape::pays, Etape::aucune, Etape::drapeaux}, 9, "100 000 000", {}},
        Cas_grille{{Etape::aucune, Etape::pays, Etape::aucune, Etape::drapeaux}, 5, "100 010 001", {}},
        Cas_grille{{Etape::aucune, Etape::pays, Etape::aucune, Etape::drapeaux}, 7, "100 000 001", {colonne_vide}},
        Cas_grille{{Etape::aucune, Etape::pays, Etape::aucune, Etape::drapeaux}, 1, "100 000 001", {par_quel_jeu}}));

TEST_F(Panneau, le_remplissage_montre_l_ordre_sans_lancer_les_regles)
{
    remplir({Etape::aucune, Etape::pays, Etape::capitales, Etape::drapeaux});
    EXPECT_EQ(grille(jeu.plateau), "100 010 001");
    EXPECT_EQ(jeu.grille_initiale, 2 + 32 + 512);
    EXPECT_TRUE(port.messages.empty());
    EXPECT_TRUE(jeu.param_pret);

    remplir({Etape::aucune, Etape::drapeaux, Etape::aucune, Etape::capitales});
    EXPECT_EQ(grille(jeu.plateau), "001 000 010");
    EXPECT_EQ(jeu.grille_initiale, (1 << 3) + (1 << 8));
    EXPECT_TRUE(port.messages.empty());
}

TEST_F(Panneau, l_edition_ferme_les_menus_et_l_affichage_ne_laisse_rien_changer)
{
    remplir({Etape::aucune, Etape::pays, Etape::capitales, Etape::drapeaux}, Mode_jeu::edition_parametrage);
    const Plateau& p = jeu.plateau;
    EXPECT_FALSE(p.menus.menu_fichier || p.menus.menu_scores || p.menus.Menu_revision || p.menus.Menu_parametrer ||
                 p.menus.Menu_outils);
    EXPECT_TRUE(p.BTN[1].Visible && p.BTN[2].Visible);
    EXPECT_TRUE(p.Bouton[1].Enabled);
    EXPECT_TRUE(jeu.partie_vierge && jeu.partie_terminee);
    EXPECT_EQ(p.LBL_Param[2].Caption,
              "Cliquez sur les pays pour jouer avec eux (ronds jaunes) ou pour les éliminer du jeu "
              "(ronds rouges). Ensuite, sélectionnez les étapes de jeu à retenir, ainsi que leur ordre.\n"
              "Vous ne pouvez quitter ce mode que par l'un des boutons ci-dessous - OK ou Annuler");

    cacher_panneau_param(jeu);
    EXPECT_TRUE(p.menus.menu_fichier && p.menus.menu_scores && p.menus.Menu_revision && p.menus.Menu_parametrer &&
                p.menus.Menu_outils);
    for (int k = 1; k <= 11; ++k) EXPECT_FALSE(p.Bouton[k].Visible || p.LBL_Param[k].Visible) << k;

    remplir({Etape::aucune, Etape::pays, Etape::capitales, Etape::drapeaux}, Mode_jeu::affichage_parametrage);
    EXPECT_TRUE(p.menus.menu_fichier);
    EXPECT_FALSE(p.BTN[1].Visible || p.BTN[2].Visible);
    EXPECT_EQ(p.LBL_Param[2].Caption,
              "Les ronds jaunes indiquent les pays avec lesquels vous jouez, les rouges sont inhibés.\n"
              "Vous pouvez reprendre le jeu par Fichier, Nouvelle partie....");
    for (int k : {1, 5, 9, 10, 11}) {
        EXPECT_FALSE(p.Bouton[k].Enabled) << k;
        cliquer_bouton(jeu, k);
    }
    EXPECT_EQ(grille(jeu.plateau), "100 010 001");
    EXPECT_EQ(p.Bouton[10].Value, 1);
    EXPECT_TRUE(port.messages.empty());
}

TEST_F(Panneau, le_fichier_courant_et_le_fichier_de_demarrage)
{
    const Plateau& p = jeu.plateau;

    // No pointer file: the start-up box keeps its state (checked as designed).
    jeu.plateau.Bouton[11].Value = 1;
    remplir({Etape::aucune, Etape::pays, Etape::capitales, Etape::drapeaux});
    EXPECT_EQ(p.LBL_Param[3].Caption, "Nom du fichier paramétrage :\nOSTRAL.SCE");
    EXPECT_TRUE(jeu.param_nomme);
    EXPECT_FALSE(jeu.param_par_defaut);
    EXPECT_EQ(p.Bouton[10].Value, 1);
    EXPECT_EQ(p.Bouton[11].Value, 1);
    EXPECT_TRUE(p.Bouton[11].Visible && p.LBL_Param[11].Visible);

    // The pointer names this file, character for character.
    ASSERT_TRUE(ecrire_fichier_ini(jeu, "OSTRAL.SCE"));
    jeu.plateau.Bouton[11].Value = 0;
    remplir({Etape::aucune, Etape::pays, Etape::capitales, Etape::drapeaux});
    EXPECT_TRUE(jeu.param_par_defaut);
    EXPECT_EQ(p.Bouton[11].Value, 1);

    ASSERT_TRUE(ecrire_fichier_ini(jeu, "ostral.sce"));
    remplir({Etape::aucune, Etape::pays, Etape::capitales, Etape::drapeaux});
    EXPECT_FALSE(jeu.param_par_defaut);
    EXPECT_EQ(p.Bouton[11].Value, 0);

    // Temporary settings: no start-up box, and the save box as it was.
    jeu.fichier_param = nom_fichier_temporaire;
    jeu.plateau.Bouton[10].Value = 0;
    remplir({Etape::aucune, Etape::pays, Etape::capitales, Etape::drapeaux});
    EXPECT_EQ(p.LBL_Param[3].Caption, "Paramétrage non sauvegardé");
    EXPECT_FALSE(jeu.param_nomme);
    EXPECT_EQ(p.Bouton[10].Value, 0);
    EXPECT_FALSE(p.Bouton[11].Visible || p.LBL_Param[11].Visible);
}

TEST_F(Panneau, la_case_de_sauvegarde_commande_celle_du_demarrage)
{
    remplir({Etape::aucune, Etape::pays, Etape::capitales, Etape::drapeaux});
    Plateau& p = jeu.plateau;
    p.Bouton[11].Value = 1;

    cliquer_bouton(jeu, 10);
    EXPECT_EQ(p.Bouton[10].Value, 0);
    EXPECT_EQ(p.Bouton[11].Value, 0);
    EXPECT_FALSE(p.Bouton[11].Visible || p.LBL_Param[11].Visible);

    cliquer_bouton(jeu, 10);
    EXPECT_EQ(p.Bouton[10].Value, 1);
    EXPECT_EQ(p.Bouton[11].Value, 0);
    EXPECT_TRUE(p.Bouton[11].Visible && p.LBL_Param[11].Visible);
}

}  // namespace
