// The splash window shows the start-up texts where they were designed.
#include <gtest/gtest.h>

#include "app/fenetre_patience.hpp"
#include "core/port_factice.hpp"
#include "engine/socle/jeu.hpp"

namespace {

TEST(Fenetre_patience, montre_ses_textes_a_leur_place)
{
    Port_factice port;
    // A 16-bit 800 x 600 screen, with two larger modes also reported as available.
    port.ecran = {800, 600, 16};
    port.modes = {{1024, 768, 16}, {1280, 1024, 16}};
    Jeu jeu(port);
    const Modele_patience modele = preparer_ecran_attente(jeu);
    Fenetre_patience patience(modele);

    EXPECT_EQ(patience.windowTitle(), QString::fromUtf8("Chargement du programme en cours...  (Version 3.00 du 03/11/2001)"));
    // The 500 x 296 window centred on the 800 x 600 screen: (800 - 500) / 2 = 150 and (600 - 296)
    // / 2 = 152.
    EXPECT_EQ(patience.geometry(), QRect(150, 152, 500, 296));
    EXPECT_EQ(patience.Commentaire->text(), QString::fromStdString(modele.Commentaire));
    // 65536 colours is 2 to the power 16, from the screen's 16-bit depth.
    EXPECT_TRUE(patience.Commentaire->text().endsWith(QString::fromUtf8("800x600  [65536 Couleurs]")));
    EXPECT_EQ(patience.Conseil->text(), QString::fromStdString(modele.Conseil));
    EXPECT_EQ(patience.Adresse->text(), QString::fromStdString(modele.Adresse));
    // Red here, and black in the next test on a 32-bit 1280 x 1024 screen: the advice colour
    // depends on the screen the port reports.
    EXPECT_EQ(patience.Conseil->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(patience.Adresse->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(patience.Commentaire->geometry(), QRect(184, 8, 289, 81));
    EXPECT_EQ(patience.Conseil->geometry(), QRect(184, 96, 289, 89));
    EXPECT_EQ(patience.Adresse->geometry(), QRect(8, 184, 473, 105));
    EXPECT_EQ(patience.Image1->geometry(), QRect(0, 24, 179, 156));
    EXPECT_FALSE(patience.Image1->pixmap().isNull());
}

TEST(Fenetre_patience, conseil_noir_quand_l_ecran_convient)
{
    Port_factice port;
    port.ecran = {1280, 1024, 32};
    Jeu jeu(port);
    const Fenetre_patience patience(preparer_ecran_attente(jeu));
    EXPECT_EQ(patience.Conseil->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(patience.Conseil->text(), QString::fromUtf8("Cette résolution est convenable pour jouer confortablement"));
}

}  // namespace
