/*
 * Checks where a country's information sheet is placed, what its model holds, and how opening it
 * marks the country on the board. Each test works on a Jeu wired to a fake port, with country
 * names loaded, a 1024×768 screen and a map whose left edge is 10. The placement test moves one
 * highlight picture. The model test writes an info file and reads the sheet's controls. The last
 * test watches the board while the sheet is shown and after it closes.
 */
#include "engine/fiches/fiche.hpp"

#include <gtest/gtest.h>

#include "core/dossier_temporaire.hpp"
#include "core/octets_fixture.hpp"
#include "core/port_factice.hpp"
#include "engine/socle/jeu.hpp"
#include "files/fichier_infos.hpp"

using namespace fixture;

namespace {

class Fiche : public ::testing::Test {
protected:
    Dossier_temporaire dossier;
    Port_factice port;
    // Takes the fake port by reference, so the port must be declared, and therefore built, before
    // the game.
    Jeu jeu{port};

    void SetUp() override
    {
        charger_noms_pays(jeu.table_pays, *jeu.carte);
        jeu.largeur_ecran = 1024;
        jeu.hauteur_ecran = 768;
        // The map's left edge, which every expected placement below adds.
        jeu.plateau.carte.Left = 10;
    }
};

TEST_F(Fiche, PlaceADroiteAGaucheOuA10)
{
    // The highlight picture of country 5 is 100 wide; the sheet 382.
    struct Cas {
        const char* nom;
        int largeur_ecran;
        int gauche_inv;
        int attendu;
    };
    // Traced: on the right the sheet starts at 10 + picture left + 100 + a 10 gap. It goes left
    // once its right edge would reach the screen width (641 + 382 = 1023 fits, 642 + 382 = 1024
    // does not), starting at 10 + picture left − 10 − 382. A left start below 1 falls back to 10
    // (800 wide with the picture at 382 gives 0).
    const std::vector<Cas> cas{
        {"à droite", 1024, 100, 10 + 100 + 100 + 10},
        {"à droite, un pixel avant le bord", 1024, 521, 641},  // 641 + 382 = 1023
        {"touche le bord : à gauche", 1024, 522, 10 + 522 - 10 - 382},
        {"à gauche, au premier pixel", 800, 383, 1},
        {"ni à droite ni à gauche", 800, 382, 10},
    };
    jeu.plateau.inv[5].Width = 100;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        jeu.largeur_ecran = c.largeur_ecran;
        jeu.plateau.inv[5].Left = c.gauche_inv;
        EXPECT_EQ(gauche_fiche(jeu, 5), c.attendu);
    }
}

TEST_F(Fiche, ModeleDuPaysEtSesControlesEmpilesSousLeDrapeau)
{
    // Record 1 is left as 650 zero bytes. Record 2, for country 2, holds its name and then its
    // text in Windows-1252, which the model must give back as UTF-8.
    fixture::ecrire(carte_2001().fichier_infos, std::string(650, '\0') + enr(chaine("Allemagne") + chaine("Seize L\xE4nder."), 650));
    jeu.plateau.drapeau[2].Width = 198;
    jeu.plateau.drapeau[2].Height = 119;
    // The flag is centred, (382 − 198) / 2 = 92. The capital sits 5 below the flag, and the text
    // starts 25 + 5 below the capital and stops 5 short of 464.
    const Modele_fiche m = modele_fiche(jeu, 2);

    EXPECT_EQ(m.fenetre.Width, 382);
    EXPECT_EQ(m.fenetre.Height, 493);
    EXPECT_EQ(m.fenetre.Top, 137);
    EXPECT_EQ(m.LBL_Pays.Caption, "République Fédérale d'Allemagne");
    EXPECT_EQ(m.LBL_Capitale.Caption, "Capitale : Berlin");
    EXPECT_EQ(m.IMG_Drapeau.Picture, (Image_ref{Sorte_image::drapeau, 2}));
    EXPECT_EQ(m.IMG_Drapeau.Left, 92);
    EXPECT_EQ(m.IMG_Drapeau.Top, 32);
    EXPECT_EQ(m.LBL_Capitale.Top, 32 + 119 + 5);
    EXPECT_EQ(m.TXT_Infos.Top, 156 + 25 + 5);
    EXPECT_EQ(m.TXT_Infos.Height, 464 - 186 - 5);
    EXPECT_EQ(m.TXT_Infos.Text, "Seize Länder.");
    EXPECT_EQ(m.BTN_OK.Caption, "OK");
    EXPECT_EQ(m.sujet_aide, Sujet_aide::fiche);

    jeu.plateau.drapeau[7].Width = 151;
    // (382 − 151) / 2 = 115.5, kept as 115. The file holds only two records, so country 7 gets an
    // empty text.
    EXPECT_EQ(modele_fiche(jeu, 7).IMG_Drapeau.Left, 115) << "rounded down";
    EXPECT_EQ(modele_fiche(jeu, 7).TXT_Infos.Text, "") << "no record for this country";
}

TEST_F(Fiche, CibleTantQueLaFicheEstOuverteInterrogationApres)
{
    jeu.pays_fiche = 12;
    jeu.mode_jeu = Mode_jeu::revision;
    jeu.plateau.rond[12].Picture = {Sorte_image::Rondjaune, 0};
    bool ouverte = false;
    // Runs while the sheet is shown, so it sees the board during the sheet rather than after it.
    port.sur_fiche = [&](Modele_fiche& m) {
        ouverte = true;
        EXPECT_EQ(jeu.plateau.rond[12].Picture.sorte, Sorte_image::Rondcible);
        EXPECT_EQ(m.LBL_Pays.Caption, jeu.table_pays[12].nom_officiel);
    };
    ouvrir_fiche(jeu);
    EXPECT_TRUE(ouverte);
    // After the sheet closes the circle shows the question mark, not its earlier yellow, while the
    // country and the mode stay as they were.
    EXPECT_EQ(jeu.plateau.rond[12].Picture.sorte, Sorte_image::Interrogation);
    EXPECT_EQ(jeu.pays_fiche, 12);
    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::revision);
    EXPECT_TRUE(port.messages.empty());
}

}  // namespace
