// A short game on the real main window offscreen: the menu, the new-game
// window, clicks on the circles where they are drawn, and the message boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <memory>

#include "app/fenetre_principale.hpp"
#include "app/port_qt.hpp"
#include "core/dossier_temporaire.hpp"
#include "engine/jeu.hpp"
#include "qt/modal.hpp"

namespace {

class Partie_fenetre : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fresh folder: the information file is created, and the player told.
        Reponse_modale creation([](QWidget* f) {
            auto* boite = qobject_cast<QMessageBox*>(f);
            ASSERT_NE(boite, nullptr);
            EXPECT_EQ(boite->windowTitle(), "Création du fichier Info");
            boite->button(QMessageBox::Ok)->click();
        });
        fenetre = std::make_unique<Fenetre_principale>(jeu);
        ASSERT_TRUE(creation.a_repondu());
        port.attacher(fenetre.get(), [this] { fenetre->afficher(); });
        fenetre->showMaximized();
    }

    // The player clicks the middle of circle i as the map shows it.
    void cliquer(std::int16_t i)
    {
        const Image& rond = jeu.plateau.rond[i];
        ASSERT_TRUE(rond.Visible) << i;
        const QPointF ou(rond.Left + rond.Width / 2, rond.Top + rond.Height / 2);
        QMouseEvent pression(QEvent::MouseButtonPress, ou, fenetre->carte->mapToGlobal(ou), Qt::LeftButton,
                             Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(fenetre->carte, &pression);
        QMouseEvent relache(QEvent::MouseButtonRelease, ou, fenetre->carte->mapToGlobal(ou), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(fenetre->carte, &relache);
    }

    // A command of the menu bar, as the player chooses it.
    void choisir(const char* menu, const char* commande)
    {
        for (QAction* m : fenetre->menuBar()->actions())
            if (m->text() == QString::fromUtf8(menu) && m->menu())
                for (QAction* a : m->menu()->actions())
                    if (a->text() == QString::fromUtf8(commande)) return a->trigger();
        ADD_FAILURE() << "pas de commande " << commande;
    }

    static void repondre_ok(QWidget* f, const char* texte)
    {
        auto* boite = qobject_cast<QMessageBox*>(f);
        ASSERT_NE(boite, nullptr);
        EXPECT_EQ(boite->text(), QString::fromUtf8(texte));
        boite->button(QMessageBox::Ok)->click();
    }

    QString reste() const
    {
        return fenetre->Reste[3]->text() + fenetre->Reste[2]->text() + fenetre->Reste[1]->text();
    }

    Dossier_temporaire dossier;
    Port_qt port;
    Jeu jeu{port};
    std::unique_ptr<Fenetre_principale> fenetre;
};

TEST_F(Partie_fenetre, une_courte_partie_se_joue_a_la_souris_jusqu_aux_meilleurs_scores)
{
    // Two countries and two stages keep the game short.
    for (int i = 1; i <= NB_PAYS; ++i) jeu.table_pays[i].exclu = i == 11 || i == 14 ? 0 : -1;
    jeu.ordre_etapes = {0, 1, 2, 0};

    {
        Reponse_modale reponse([](QWidget* f) {
            f->findChild<QLineEdit*>("boite_nom_joueur")->setText("Zoé");
            f->findChild<QRadioButton*>("niveau_moyen")->click();
            f->findChild<QPushButton*>("bouton_sortie")->click();
        });
        choisir("Fichier", "Nouvelle Partie");
        ASSERT_TRUE(reponse.a_repondu());
    }
    ASSERT_EQ(jeu.mode_jeu, 1);
    const auto demande = [this] { return jeu.pays_cherche; };
    EXPECT_EQ(fenetre->Texte_a_chercher->text().toStdString(), jeu.table_pays[demande()].nom_officiel);
    EXPECT_EQ(reste(), "002");

    cliquer(demande() == 11 ? 14 : 11);
    EXPECT_EQ(fenetre->Digit[1]->text(), "8");
    cliquer(demande());
    EXPECT_EQ(reste(), "001");

    {
        Reponse_modale reponse(
            [](QWidget* f) { repondre_ok(f, "Après les pays, nous allons passer aux capitales...."); });
        cliquer(demande());
        ASSERT_TRUE(reponse.a_repondu());
    }
    ASSERT_EQ(jeu.mode_jeu, 2);
    EXPECT_EQ(fenetre->Texte_a_chercher->text().toStdString(), jeu.table_pays[demande()].capitale);
    EXPECT_EQ(reste(), "002");
    cliquer(demande());

    // The last answer: the ranking's message, then the best scores.
    std::unique_ptr<Reponse_modale> scores;
    Reponse_modale bravo([&](QWidget* f) {
        repondre_ok(f, "Bravo, vous figurez dans le top ten");
        scores = std::make_unique<Reponse_modale>([](QWidget* s) {
            EXPECT_EQ(s->windowTitle(), "Meilleurs scores");
            EXPECT_EQ(s->findChild<QLabel*>("Etiquette")->text(), "Niveau moyen");
            EXPECT_EQ(s->findChild<QLabel*>("nomjoueur1")->text(), "Zoé");
            EXPECT_EQ(s->findChild<QLabel*>("valeurscore1")->text(), "999998");
            s->findChild<QPushButton*>("Command1")->click();
        });
    });
    cliquer(demande());
    ASSERT_TRUE(bravo.a_repondu());
    ASSERT_TRUE(scores && scores->a_repondu());

    EXPECT_EQ(jeu.mode_jeu, 0);
    EXPECT_FALSE(fenetre->que_faire->isVisible());
    EXPECT_TRUE(std::filesystem::exists(jeu.fichier_param));
}

}  // namespace
