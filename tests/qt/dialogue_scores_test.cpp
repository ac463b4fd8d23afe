// The window "Meilleurs scores" offscreen.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "dialogs/dialogues.hpp"
#include "engine/regles/meilleurs_scores.hpp"
#include "qt/modal.hpp"

namespace {

TEST(Dialogue_scores, la_table_s_affiche_en_jaune_sur_noir_aux_places_prevues)
{
    Modele_scores m;
    m.fenetre = {50, 40, 593, 454};
    m.Etiquette = "Niveau moyen";
    m.nomjoueur[1] = "Élodie";
    m.valeurscore[1] = "999999";
    m.nomjoueur[2] = "Perdu";
    m.valeurscore[2] = "-1234";
    m.nomjoueur[3] = "Marie-Christine Dupré";
    m.valeurscore[3] = "-793689";

    Reponse_modale reponse([&](QWidget* f) {
        EXPECT_EQ(f->windowTitle(), "Meilleurs scores");
        EXPECT_EQ(f->property("sujet_aide").toInt(), 90);
        EXPECT_EQ(f->geometry(), QRect(50, 40, 593, 454));
        EXPECT_EQ(f->palette().color(QPalette::Window), QColor(Qt::black));

        auto* etiquette = f->findChild<QLabel*>("Etiquette");
        ASSERT_NE(etiquette, nullptr);
        EXPECT_EQ(etiquette->text(), "Niveau moyen");
        EXPECT_TRUE(etiquette->alignment() & Qt::AlignHCenter);
        EXPECT_EQ(etiquette->geometry(), QRect(131, 8, 265, 34));

        const QLabel* nom1 = f->findChild<QLabel*>("nomjoueur1");
        const QLabel* score2 = f->findChild<QLabel*>("valeurscore2");
        const QLabel* nom10 = f->findChild<QLabel*>("nomjoueur10");
        ASSERT_TRUE(nom1 && score2 && nom10);
        EXPECT_EQ(nom1->text(), "Élodie");
        EXPECT_TRUE(nom1->alignment() & Qt::AlignLeft);
        EXPECT_EQ(nom1->geometry(), QRect(27, 55, 368, 36));
        EXPECT_EQ(score2->text(), "-1234");
        EXPECT_TRUE(score2->alignment() & Qt::AlignHCenter);
        EXPECT_EQ(score2->geometry(), QRect(409, 93, 89, 36));
        EXPECT_EQ(nom10->text(), "");
        EXPECT_EQ(nom10->geometry().top(), 401);

        EXPECT_EQ(nom1->palette().color(QPalette::WindowText), QColor(255, 255, 0));
        EXPECT_TRUE(nom1->font().bold());
        EXPECT_LE(nom1->font().pointSizeF(), 20.25);
        EXPECT_GE(nom1->font().pointSizeF(), 16);

        // Whatever serif stands in for Times New Roman, nothing is clipped.
        for (const QLabel* l : f->findChildren<QLabel*>())
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << l->text().toStdString();

        auto* ok = f->findChild<QPushButton*>("Command1");
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), "OK");
        ok->click();
    });
    executer_affichage_scores(nullptr, m);
    EXPECT_TRUE(reponse.a_repondu());
    EXPECT_TRUE(m.ferme);
}

}  // namespace
