// The two file windows on screen: what they show, and the player's clicks,
// keys and double clicks reaching their models.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include <filesystem>
#include <fstream>

#include "core/jeu_demarre.hpp"
#include "dialogs/dialogues.hpp"
#include "engine/commandes/partie_en_cours.hpp"
#include "qt/modal.hpp"
#include "engine/parametrage/commandes_param.hpp"
#include "engine/parametrage/dialogue_parametrage.hpp"

namespace fs = std::filesystem;

namespace {

template <class T>
T* controle(QWidget* fenetre, const char* nom)
{
    T* c = fenetre->findChild<T*>(nom);
    if (!c) ADD_FAILURE() << "pas de contrôle " << nom;
    return c;
}

void touche(QWidget* w, int code)
{
    QKeyEvent pression(QEvent::KeyPress, code, Qt::NoModifier);
    QApplication::sendEvent(w, &pression);
}

void double_clic(QListWidget* liste, const QString& texte)
{
    const auto trouves = liste->findItems(texte, Qt::MatchExactly);
    ASSERT_EQ(trouves.size(), 1) << texte.toStdString();
    const QPoint centre = liste->visualItemRect(trouves[0]).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, centre, liste->viewport()->mapToGlobal(centre), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(liste->viewport(), &e);
    }
}

// The next control the Tab key reaches, the lists' own inner parts aside.
QWidget* apres_tab(QWidget* c)
{
    QWidget* w = c->nextInFocusChain();
    while (w != c && (w->parentWidget() != c->parentWidget() || !(w->focusPolicy() & Qt::TabFocus)))
        w = w->nextInFocusChain();
    return w;
}

// The queued work of the lists runs within the window's own loop.
void laisser_agir() { QApplication::processEvents(); }

class Fenetres_fichiers : public Jeu_demarre {
protected:
    std::string ici = fs::current_path().string();

    void SetUp() override
    {
        port.sur_partie_en_cours = [](Modele_partie_en_cours& m) { executer_partie_en_cours(nullptr, m); };
        port.sur_parametrage = [](Modele_parametrage& m) { executer_parametrage(nullptr, m); };
    }

    static void toutes_avec_le_sujet(QWidget* fenetre, int sujet)
    {
        EXPECT_EQ(fenetre->property("sujet_aide").toInt(), sujet);
        for (const char* nom : {"Lecteur", "Repertoire", "Fichier", "Nom_fichier", "Entete", "Bouton_OK", "Bouton_annuler"})
            EXPECT_EQ(controle<QWidget>(fenetre, nom)->property("sujet_aide").toInt(), sujet) << nom;
    }
};

TEST_F(Fenetres_fichiers, sauver_une_partie)
{
    commencer(Choix_niveau::moyen, "Zoé");
    bien_repondre();
    std::ofstream("ancienne.CAE") << "x";
    Reponse_modale reponse([&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Sauvegarde de parties en cours"));
        EXPECT_EQ(w->geometry(), QRect((1024 - 312) / 2, (768 - 306) / 2, 312, 306));
        toutes_avec_le_sujet(w, 10);
        auto* entete = controle<QLabel>(w, "Entete");
        EXPECT_EQ(entete->text(), QString::fromUtf8("Nom du fichier de sauvegarde"));
        EXPECT_TRUE(entete->font().bold());
        auto* fichier = controle<QListWidget>(w, "Fichier");
        EXPECT_EQ(fichier->geometry(), QRect(168, 40, 121, 162));
        EXPECT_FALSE(fichier->isEnabled());  // greyed, still showing the names taken
        EXPECT_EQ(fichier->count(), 1);
        auto* nom = controle<QLineEdit>(w, "Nom_fichier");
        EXPECT_TRUE(nom->isVisible());
        auto* ok = controle<QPushButton>(w, "Bouton_OK");

        nom->setText("   ");
        ok->click();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(nom->text(), "   .CAE");
        nom->setText("partie.old");
        ok->click();
    });
    commande_enregistrer(jeu);
    EXPECT_TRUE(reponse.a_repondu());
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].titre, "Courage");
    EXPECT_TRUE(fs::exists("partie.CAE"));
    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::aucun);
}

TEST_F(Fenetres_fichiers, entree_dans_le_nom_vaut_ok_une_seule_fois)
{
    commencer(Choix_niveau::facile, "Zoé");
    Reponse_modale reponse([&](QWidget* w) {
        auto* nom = controle<QLineEdit>(w, "Nom_fichier");
        nom->setText("vite");
        touche(nom, Qt::Key_Return);
    });
    commande_enregistrer(jeu);
    EXPECT_TRUE(reponse.a_repondu());
    EXPECT_TRUE(fs::exists("vite.CAE"));
    EXPECT_TRUE(port.messages.empty());  // a second OK would have found the file there
}

TEST_F(Fenetres_fichiers, reprendre_une_partie_d_un_double_clic_dans_un_autre_dossier)
{
    commencer(Choix_niveau::difficile, "Zoé");
    bien_repondre();
    fs::create_directory("sous");
    port.sur_partie_en_cours = [this](Modele_partie_en_cours& m) {
        ASSERT_TRUE(m.selecteur.changer_dossier(ici + "/sous"));
        m.Nom_fichier = "rangee";
        m.Bouton_OK_Click();
    };
    commande_enregistrer(jeu);
    ASSERT_TRUE(fs::exists("sous/rangee.CAE"));
    port.sur_partie_en_cours = [](Modele_partie_en_cours& m) { executer_partie_en_cours(nullptr, m); };

    Reponse_modale reponse([&](QWidget* w) {
        EXPECT_EQ(controle<QLabel>(w, "Entete")->text(), QString::fromUtf8("Sélection de la partie à charger"));
        EXPECT_FALSE(controle<QLineEdit>(w, "Nom_fichier")->isVisible());
        auto* repertoire = controle<QListWidget>(w, "Repertoire");
        auto* fichier = controle<QListWidget>(w, "Fichier");
        EXPECT_TRUE(fichier->isEnabled());
        EXPECT_EQ(fichier->count(), 0);

        const auto sous = repertoire->findItems("sous", Qt::MatchEndsWith);
        ASSERT_EQ(sous.size(), 1);
        repertoire->setCurrentItem(sous[0]);
        touche(repertoire, Qt::Key_Return);
        laisser_agir();
        ASSERT_EQ(fichier->count(), 1);
        double_clic(fichier, "rangee.CAE");
        laisser_agir();
    });
    commande_lire(jeu);
    EXPECT_TRUE(reponse.a_repondu());
    EXPECT_FALSE(fs::exists("sous/rangee.CAE"));
    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::pays);
    EXPECT_EQ(jeu.niveau, Niveau::difficile);
    EXPECT_EQ(jeu.nb_restants, NB_PAYS_2001 - 1);
}

TEST_F(Fenetres_fichiers, nommer_un_parametrage)
{
    std::ofstream("pris.SCE") << "x";
    Menu_definir_Click(jeu);
    jeu.table_pays[5].etat = -1;
    Reponse_modale reponse([&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Paramétrage de la partie"));
        EXPECT_EQ(w->geometry(), QRect((1024 - 284) / 2, (768 - 301) / 2, 284, 301));
        toutes_avec_le_sujet(w, 65);
        EXPECT_EQ(controle<QLabel>(w, "Entete")->text(), QString::fromUtf8("Fichier paramétrage à sauvegarder"));
        auto* annuler = controle<QWidget>(w, "Bouton_annuler");
        auto* ok = controle<QWidget>(w, "Bouton_OK");
        auto* nom = controle<QLineEdit>(w, "Nom_fichier");
        auto* fichier = controle<QListWidget>(w, "Fichier");
        auto* repertoire = controle<QWidget>(w, "Repertoire");
        EXPECT_EQ(apres_tab(annuler), ok);
        EXPECT_EQ(apres_tab(ok), nom);
        EXPECT_EQ(apres_tab(nom), fichier);
        EXPECT_EQ(apres_tab(fichier), repertoire);
        EXPECT_EQ(apres_tab(repertoire), controle<QWidget>(w, "Lecteur"));

        double_clic(fichier, "pris.SCE");
        laisser_agir();
        EXPECT_EQ(nom->text(), "pris.SCE");
        EXPECT_TRUE(w->isVisible());
        nom->setText("neuf");
        touche(nom, Qt::Key_Return);
    });
    BTN_Click(jeu, 1);
    EXPECT_TRUE(reponse.a_repondu());
    EXPECT_TRUE(fs::exists("neuf.SCE"));
    EXPECT_EQ(jeu.fichier_param, ici + "/neuf.SCE");
    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::aucun);
    EXPECT_TRUE(port.messages.empty());
}

TEST_F(Fenetres_fichiers, fermer_le_parametrage_autrement_que_par_ok_le_laisse_non_valide)
{
    Menu_definir_Click(jeu);
    jeu.table_pays[5].etat = -1;
    for (int k = 0; k < 2; ++k) {
        Reponse_modale reponse([k](QWidget* w) {
            if (k == 0)
                w->close();
            else
                touche(w, Qt::Key_Escape);
        });
        BTN_Click(jeu, 1);
        EXPECT_TRUE(reponse.a_repondu());
        EXPECT_FALSE(jeu.param_valide);
        EXPECT_EQ(jeu.mode_jeu, Mode_jeu::edition_parametrage);  // editing goes on
    }
}

}  // namespace
