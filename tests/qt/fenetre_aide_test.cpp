// The help window opens the game folder's help file at a topic, and says so
// inside itself when the file is missing.
#include <gtest/gtest.h>

#include <QScreen>
#include <QScrollBar>

#include <fstream>

#include "app/fenetre_aide.hpp"
#include "core/dossier_temporaire.hpp"

namespace {

void ecrire_aide(const char* nom)
{
    std::ofstream f(nom);
    f << "<html><head><meta charset=\"utf-8\"></head><body><a name=\"10\"></a><h1>Règles du jeu</h1>";
    for (int k = 0; k < 200; ++k) f << "<p>Paragraphe " << k << "</p>";
    f << "<a name=\"65\"></a><h2>Paramétrage</h2><p>Fin.</p></body></html>";
}

TEST(Fenetre_aide, s_ouvre_au_sujet_demande)
{
    Dossier_temporaire dossier;
    ecrire_aide("OSTRAL.HLP");
    Fenetre_aide aide(nullptr);
    aide.resize(500, 400);

    aide.ouvrir("OSTRAL.HLP", 65, nullptr);
    EXPECT_TRUE(aide.isVisible());
    EXPECT_TRUE(aide.page()->toPlainText().contains(QString::fromUtf8("Règles du jeu")));
    EXPECT_EQ(aide.page()->source().fragment(), "65");
    const int position_65 = aide.page()->verticalScrollBar()->value();

    // Back to the first topic, at the top of the file, far above the other.
    aide.ouvrir("OSTRAL.HLP", 10, nullptr);
    EXPECT_LT(aide.page()->verticalScrollBar()->value() + 1000, position_65);
}

TEST(Fenetre_aide, signale_un_fichier_absent)
{
    Dossier_temporaire dossier;
    Fenetre_aide aide(nullptr);
    aide.ouvrir("OSTRAL.HLP", 10, nullptr);
    EXPECT_TRUE(aide.isVisible());
    const QString texte = aide.page()->toPlainText();
    EXPECT_TRUE(texte.contains("OSTRAL.HLP"));
    EXPECT_TRUE(texte.contains(QString::fromUtf8("absent")));
}

TEST(Fenetre_aide, s_ouvre_au_centre_de_l_ecran_puis_reste_ou_le_joueur_la_met)
{
    Dossier_temporaire dossier;
    ecrire_aide("OSTRAL.HLP");
    Fenetre_aide aide(nullptr);
    aide.ouvrir("OSTRAL.HLP", 10, nullptr);
    const QRect zone = aide.screen()->availableGeometry();
    EXPECT_TRUE(zone.contains(aide.geometry()));
    EXPECT_LE((aide.geometry().center() - zone.center()).manhattanLength(), 2);

    aide.move(zone.topLeft() + QPoint(5, 7));
    aide.ouvrir("OSTRAL.HLP", 65, nullptr);
    EXPECT_EQ(aide.pos(), zone.topLeft() + QPoint(5, 7));
}

}  // namespace
