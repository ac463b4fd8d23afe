// A short game on the real main window offscreen: the menu, the new-game
// window, clicks on the circles where they are drawn, and the message boxes.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/fenetre_aide.hpp"
#include "app/fenetre_principale.hpp"
#include "app/gardes_fenetres.hpp"
#include "app/port_qt.hpp"
#include "app/reglages.hpp"
#include "core/dossier_temporaire.hpp"
#include "engine/socle/jeu.hpp"
#include "engine/socle/releve.hpp"
#include "files/fichier_progres.hpp"
#include "files/fichiers.hpp"
#include "qt/libelle_lu.hpp"
#include "qt/modal.hpp"

namespace {

class Partie_fenetre : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fresh folder: the information file is created, and the player told
        // over the main window, once it is on screen, as the game starts.
        port.differer_messages();
        fenetre = std::make_unique<Fenetre_principale>(jeu);
        port.attacher(fenetre.get(), [this] { fenetre->afficher(); });
        fenetre->showMaximized();
        Reponse_modale creation([this](QWidget* f) {
            auto* boite = qobject_cast<QMessageBox*>(f);
            ASSERT_NE(boite, nullptr);
            EXPECT_EQ(boite->windowTitle(), "Création du fichier Info");
            EXPECT_EQ(boite->parentWidget(), fenetre.get());
            EXPECT_TRUE(fenetre->isVisible());
            boite->button(QMessageBox::Ok)->click();
        });
        port.montrer_messages_differes();
        ASSERT_TRUE(creation.a_repondu());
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
            if (libelle_lu(m) == QString::fromUtf8(menu) && m->menu())
                for (QAction* a : m->menu()->actions())
                    if (libelle_lu(a) == QString::fromUtf8(commande)) return a->trigger();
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

    // Zoé's new game at "Moyen" from the menu, over a few countries and stages
    // so that it stays short; false if the new-game window never came.
    bool commencer_partie(std::initializer_list<int> en_jeu, Ordre_etapes ordre)
    {
        for (int i = 1; i <= NB_PAYS_2001; ++i) jeu.table_pays[i].exclu = -1;
        for (const int i : en_jeu) jeu.table_pays[i].exclu = 0;
        jeu.ordre_etapes = ordre;
        Reponse_modale reponse([](QWidget* f) {
            f->findChild<QLineEdit*>("boite_nom_joueur")->setText("Zoé");
            f->findChild<QRadioButton*>("niveau_moyen")->click();
            f->findChild<QPushButton*>("bouton_sortie")->click();
        });
        choisir("Fichier", "Nouvelle Partie");
        return reponse.a_repondu();
    }

    Dossier_temporaire dossier;
    Port_qt port;
    Jeu jeu{port};
    std::unique_ptr<Fenetre_principale> fenetre;
};

TEST_F(Partie_fenetre, une_courte_partie_se_joue_a_la_souris_jusqu_aux_meilleurs_scores)
{
    ASSERT_TRUE(commencer_partie({11, 14}, {Etape::aucune, Etape::pays, Etape::capitales, Etape::aucune}));
    ASSERT_EQ(jeu.mode_jeu, Mode_jeu::pays);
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
    ASSERT_EQ(jeu.mode_jeu, Mode_jeu::capitales);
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

    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::aucun);
    EXPECT_FALSE(fenetre->que_faire->isVisible());
    EXPECT_TRUE(std::filesystem::exists(jeu.fichier_param));
}

// F1 in a modal window opens the help in front of it, as one of its windows,
// which the modal window leaves usable; Escape closes it; it keeps its place
// and outlives the modal window.
TEST_F(Partie_fenetre, l_aide_d_une_fenetre_modale_s_ouvre_devant_elle_et_lui_survit)
{
    {
        std::ofstream aide("OSTRAL.HLP");
        aide << "<html><body><a name=\"10\"></a><h1>Jeu</h1><a name=\"20\"></a><h2>Nouvelle partie</h2></body></html>";
    }
    QRect place;
    Reponse_modale nouvelle([&](QWidget* f) {
        auto* nom = f->findChild<QLineEdit*>("boite_nom_joueur");
        ASSERT_NE(nom, nullptr);
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(nom, &f1);
        Fenetre_aide* aide = port.fenetre_aide();
        ASSERT_NE(aide, nullptr);
        EXPECT_TRUE(aide->isVisible());
        EXPECT_EQ(aide->parentWidget(), f);
        EXPECT_TRUE(aide->isWindow());
        EXPECT_EQ(aide->page()->source().fragment(), "20");

        aide->move(aide->pos() + QPoint(13, 9));  // where the player puts it
        place = aide->geometry();
        QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(aide->page(), &echap);
        EXPECT_FALSE(aide->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), f);

        QApplication::sendEvent(nom, &f1);
        EXPECT_TRUE(aide->isVisible());
        EXPECT_EQ(aide->geometry(), place);
        f->findChild<QPushButton*>("Bouton_annuler")->click();
    });
    choisir("Fichier", "Nouvelle Partie");
    ASSERT_TRUE(nouvelle.a_repondu());

    Fenetre_aide* aide = port.fenetre_aide();
    ASSERT_NE(aide, nullptr);
    EXPECT_TRUE(aide->isVisible());
    EXPECT_EQ(aide->parentWidget(), fenetre.get());
    EXPECT_EQ(aide->geometry(), place);
}

// A wrong click names the country beside its circle without holding the next
// click; the command in "Outils" turns it off, and the choice is kept.
TEST_F(Partie_fenetre, un_clic_errone_nomme_le_pays_clique_sans_gener_le_suivant)
{
    reglages().remove("nommer_clic_errone");
    ASSERT_TRUE(commencer_partie({11, 14, 20}, {Etape::aucune, Etape::pays, Etape::aucune, Etape::aucune}));

    auto* nom = fenetre->carte->findChild<QLabel*>("nom_clic_errone");
    ASSERT_NE(nom, nullptr);
    EXPECT_FALSE(nom->isVisible());
    const std::int16_t faux = jeu.pays_cherche == 11 ? 14 : 11;
    cliquer(faux);
    EXPECT_TRUE(nom->isVisible());
    EXPECT_EQ(nom->text().toStdString(), jeu.table_pays[faux].nom_officiel);
    const QRect rond = fenetre->carte->place_rond(faux);
    EXPECT_LT(std::abs(nom->geometry().center().y() - rond.center().y()), 3);
    EXPECT_TRUE(nom->geometry().left() >= rond.right() || nom->geometry().right() <= rond.left());
    EXPECT_TRUE(nom->testAttribute(Qt::WA_TransparentForMouseEvents));

    // It fades away by itself.
    QElapsedTimer chrono;
    chrono.start();
    while (nom->isVisible() && chrono.elapsed() < 4000) QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(nom->isVisible());
    EXPECT_GT(chrono.elapsed(), 1000);

    QAction* commande = fenetre->findChild<QAction*>("nommer_clic_errone");
    ASSERT_NE(commande, nullptr);
    EXPECT_TRUE(commande->isCheckable() && commande->isChecked());
    commande->trigger();
    EXPECT_FALSE(reglages().value("nommer_clic_errone").toBool());
    cliquer(faux);
    EXPECT_FALSE(nom->isVisible());
    commande->trigger();
}

// The progress window after a short game: the player, the map drawn, the
// weakest countries and the first-click curve.
TEST_F(Partie_fenetre, la_fenetre_des_progres_s_ouvre_apres_une_partie)
{
    ASSERT_TRUE(commencer_partie({11, 14}, {Etape::aucune, Etape::pays, Etape::aucune, Etape::aucune}));
    const std::int16_t rate = jeu.pays_cherche;
    cliquer(rate == 11 ? 14 : 11);
    cliquer(rate);
    {
        std::unique_ptr<Reponse_modale> scores;
        Reponse_modale bravo([&](QWidget* f) {
            repondre_ok(f, "Bravo, vous figurez dans le top ten");
            scores = std::make_unique<Reponse_modale>([](QWidget* s) { s->findChild<QPushButton*>("Command1")->click(); });
        });
        cliquer(jeu.pays_cherche);
        ASSERT_TRUE(bravo.a_repondu());
    }

    Reponse_modale progres([&](QWidget* f) {
        EXPECT_EQ(f->windowTitle(), "Progrès des joueurs");
        EXPECT_EQ(f->property("sujet_aide").toInt(), 140);
        EXPECT_EQ(f->minimumSize(), f->maximumSize()) << "fixed size";
        EXPECT_EQ(f->findChild<QComboBox*>("joueur")->currentText(), "Zoé");
        EXPECT_EQ(f->findChild<QComboBox*>("etape")->currentText(), "Pays");
        const QString faibles = [&] {
            QStringList textes;
            for (QLabel* l : f->findChildren<QLabel*>()) textes << l->text();
            return textes.join('|');
        }();
        EXPECT_TRUE(faibles.contains(QString::fromStdString(jeu.table_pays[rate].nom_officiel)));
        EXPECT_TRUE(faibles.contains("0 sur 1 (0 %)"));
        const QImage carte = f->findChild<QWidget*>("carte_progres")->grab().toImage();
        EXPECT_FALSE(carte.isNull());
        EXPECT_EQ(f->findChild<QSpinBox*>("nb_a_entrainer")->value(), 10);
        f->findChild<QPushButton*>("fermer")->click();
    });
    choisir("Score", "Progrès des joueurs…");
    ASSERT_TRUE(progres.a_repondu());
}

// Practice handed to a pupil: the new game offers the player chosen in the
// progress window, the title names the practice, and its command ends it.
TEST_F(Partie_fenetre, l_entrainement_se_lit_dans_le_titre_et_son_menu_y_met_fin)
{
    Releve_progres releve;
    releve.joueurs.resize(2);
    releve.joueurs[0].nom = "Zoé";
    releve.joueurs[0].bilans[indice(Etape::drapeaux)][14] = {2, 0, 3, 0, 20000};
    releve.joueurs[1].nom = "Léa";
    ASSERT_TRUE(remplacer_fichier(carte_2001().fichier_progres, progres_vers_octets(releve)));
    jeu.progres.charger(*jeu.carte);
    jeu.nom_joueur = "Léa";
    fenetre->afficher();
    EXPECT_EQ(fenetre->windowTitle(), "Les pays d'Ostral");
    const auto revenir = [&] {
        for (QAction* a : fenetre->menuBar()->actions())
            if (libelle_lu(a) == "Paramétrer")
                for (QAction* c : a->menu()->actions())
                    if (libelle_lu(c) == "Revenir au paramétrage habituel") return c;
        return static_cast<QAction*>(nullptr);
    }();
    ASSERT_NE(revenir, nullptr);
    EXPECT_FALSE(revenir->isEnabled());

    std::unique_ptr<Reponse_modale> question, nouvelle;
    Reponse_modale progres([&](QWidget* f) {
        f->findChild<QComboBox*>("joueur")->setCurrentIndex(0);
        f->findChild<QComboBox*>("etape")->setCurrentIndex(2);
        f->findChild<QSpinBox*>("nb_a_entrainer")->setValue(5);
        question = std::make_unique<Reponse_modale>([&](QWidget* q) {
            auto* boite = qobject_cast<QMessageBox*>(q);
            ASSERT_NE(boite, nullptr);
            EXPECT_TRUE(boite->text().startsWith("Le jeu est paramétré pour entraîner Zoé sur ses 5 pays les moins "
                                                 "connus, à la seule étape des drapeaux."));
            nouvelle = std::make_unique<Reponse_modale>([](QWidget* n) {
                EXPECT_EQ(n->findChild<QLineEdit*>("boite_nom_joueur")->text(), "Zoé");
                n->findChild<QPushButton*>("bouton_sortie")->click();
            });
            boite->button(QMessageBox::Yes)->click();
        });
        f->findChild<QPushButton*>("entrainer")->click();
    });
    choisir("Score", "Progrès des joueurs…");
    ASSERT_TRUE(progres.a_repondu());
    ASSERT_TRUE(question && question->a_repondu());
    ASSERT_TRUE(nouvelle && nouvelle->a_repondu());
    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::drapeaux);
    EXPECT_EQ(fenetre->windowTitle(), "Les pays d'Ostral — Entraînement : 5 pays, étape des drapeaux (Zoé)");
    EXPECT_TRUE(revenir->isEnabled());

    Reponse_modale fin([](QWidget* f) {
        repondre_ok(f, "Fin de l'entraînement : le jeu reprend votre paramétrage habituel (« OSTRAL.SCE ») et ses "
                       "meilleurs scores.");
    });
    revenir->trigger();
    ASSERT_TRUE(fin.a_repondu());
    EXPECT_EQ(fenetre->windowTitle(), "Les pays d'Ostral");
    EXPECT_FALSE(revenir->isEnabled());
    EXPECT_EQ(jeu.ordre_etapes, (Ordre_etapes{Etape::aucune, Etape::pays, Etape::capitales, Etape::drapeaux}));
}

// A desktop that minimises a modal window (and the game with it) sees it back.
TEST_F(Partie_fenetre, une_fenetre_modale_reduite_revient_aussitot)
{
    garder_modales_visibles();
    bool revenue = false;
    Reponse_modale nouvelle([&](QWidget* f) {
        f->setWindowState(Qt::WindowMinimized);
        QElapsedTimer attente;
        attente.start();
        while (f->windowState() & Qt::WindowMinimized && attente.elapsed() < 2000) QApplication::processEvents();
        revenue = !(f->windowState() & Qt::WindowMinimized) && f->isVisible();
        f->findChild<QPushButton*>("Bouton_annuler")->click();
    });
    choisir("Fichier", "Nouvelle Partie");
    ASSERT_TRUE(nouvelle.a_repondu());
    EXPECT_TRUE(revenue);
}

}  // namespace
