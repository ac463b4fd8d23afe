// The window "Fiche d'un pays" shows its model and hands it the player's
// choice, text and buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

#include "core/dossier_temporaire.hpp"
#include "core/port_factice.hpp"
#include "dialogs/dialogues.hpp"
#include "engine/commandes/demarrage.hpp"
#include "engine/fiches/editeur_fiche.hpp"
#include "engine/socle/jeu.hpp"
#include "files/fichier_infos.hpp"
#include "qt/modal.hpp"

namespace {

class Fenetre_editeur_fiche : public ::testing::Test {
protected:
    Dossier_temporaire dossier;
    Port_factice port;
    Jeu jeu{port};

    Fenetre_editeur_fiche()
    {
        charger_noms_pays(jeu.table_pays, *jeu.carte);
        creer_fichier_infos(jeu);
        port.messages.clear();
        jeu.largeur_ecran = 800;
        jeu.hauteur_ecran = 800;
        jeu.pays_fiche = 33;
    }

    template <class W>
    static W* enfant(QWidget* fenetre, const char* nom)
    {
        auto* w = fenetre->findChild<W*>(nom);
        EXPECT_NE(w, nullptr) << nom;
        return w;
    }
};

TEST_F(Fenetre_editeur_fiche, ecrit_le_texte_du_pays_choisi_et_refuse_ce_que_la_fiche_ne_peut_garder)
{
    Modele_editeur_fiche modele(jeu);
    Reponse_modale reponse([&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Fiche d'un pays"));
        EXPECT_EQ(w->geometry(), QRect((800 - 480) / 2, (800 - 420) / 2, 480, 420));
        EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "fixed size";
        EXPECT_FALSE(w->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
        EXPECT_EQ(w->property("sujet_aide").toInt(), 170);

        auto* liste = enfant<QComboBox>(w, "liste_pays");
        auto* texte = enfant<QPlainTextEdit>(w, "texte_fiche");
        auto* etat = enfant<QLabel>(w, "etat_fiche");
        auto* enregistrer = enfant<QPushButton>(w, "bouton_enregistrer");
        ASSERT_TRUE(liste && texte && etat && enregistrer);
        EXPECT_EQ(liste->count(), 45);
        EXPECT_EQ(liste->currentText(), QString::fromUtf8("Suisse")) << "the last sheet seen";
        EXPECT_EQ(liste->itemText(11), QString::fromUtf8("Espagne"));
        EXPECT_EQ(liste->itemText(12), QString::fromUtf8("Estonie"));
        EXPECT_TRUE(texte->toPlainText().startsWith(QString::fromUtf8("Vous pouvez enregistrer")));

        texte->setPlainText(QString::fromUtf8("Gdańsk"));
        EXPECT_EQ(modele.texte, "Gdańsk");
        EXPECT_EQ(etat->text(), QString::fromUtf8("Caractère refusé, à remplacer : « ń »"));
        EXPECT_FALSE(enregistrer->isEnabled());

        texte->setPlainText(QString::fromUtf8("Berne"));
        EXPECT_EQ(etat->text(), QString::fromUtf8("Place restante : 621 octets"));  // 646 - 20 - 5
        EXPECT_TRUE(enregistrer->isEnabled());
        enregistrer->click();
    });
    executer_editeur_fiche(nullptr, modele);
    EXPECT_TRUE(reponse.a_repondu());
    EXPECT_TRUE(modele.ferme);
    EXPECT_EQ(lire_texte_info(33, carte_2001()), "Berne");
}

TEST_F(Fenetre_editeur_fiche, changer_de_pays_montre_son_texte_et_annuler_n_ecrit_rien)
{
    Modele_editeur_fiche modele(jeu);
    Reponse_modale reponse([&](QWidget* w) {
        auto* liste = enfant<QComboBox>(w, "liste_pays");
        auto* texte = enfant<QPlainTextEdit>(w, "texte_fiche");
        ASSERT_TRUE(liste && texte);
        liste->setCurrentIndex(14);
        emit liste->activated(14);
        EXPECT_EQ(modele.pays, 14) << "France";
        EXPECT_FALSE(modele.modifie) << "showing a country's text is no change";
        texte->appendPlainText(QStringLiteral("Brouillon"));
        enfant<QPushButton>(w, "bouton_annuler")->click();
    });
    executer_editeur_fiche(nullptr, modele);
    EXPECT_TRUE(reponse.a_repondu());
    EXPECT_TRUE(port.messages.empty());
    EXPECT_EQ(lire_texte_info(14, carte_2001()).find("Brouillon"), std::string::npos);
}

// Typed text is dropped only on the player's word: Esc, the close button and
// another country ask, and a "Non" leaves the text, its cursor and the list
// as they were. The no-break space the player types reaches the record.
TEST_F(Fenetre_editeur_fiche, esc_fermeture_et_autre_pays_demandent_avant_de_perdre_le_texte)
{
    const std::string avant = lire_texte_info(33, carte_2001());
    Modele_editeur_fiche modele(jeu);
    bool encore_ouverte_apres_esc = false;
    bool encore_ouverte_apres_fermeture = false;
    Reponse_modale reponse([&](QWidget* w) {
        auto* liste = enfant<QComboBox>(w, "liste_pays");
        auto* texte = enfant<QPlainTextEdit>(w, "texte_fiche");
        ASSERT_TRUE(liste && texte);
        texte->setPlainText(QString::fromUtf8("Berne : 130\u00A0000 habitants"));
        EXPECT_EQ(modele.texte, "Berne : 130\u00A0000 habitants") << "the no-break space kept";
        texte->moveCursor(QTextCursor::End);
        const int curseur = texte->textCursor().position();

        port.reponses = {Reponse::non};
        liste->setCurrentIndex(14);
        emit liste->activated(14);
        EXPECT_EQ(liste->currentText(), QString::fromUtf8("Suisse"));
        EXPECT_EQ(texte->textCursor().position(), curseur) << "the text left as typed";

        port.reponses = {Reponse::non};
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(w, &esc);
        encore_ouverte_apres_esc = w->isVisible();

        port.reponses = {Reponse::non};
        w->close();
        encore_ouverte_apres_fermeture = w->isVisible();
        EXPECT_EQ(texte->document()->toRawText(), QString::fromUtf8("Berne : 130\u00A0000 habitants"));

        port.reponses = {Reponse::oui};
        w->close();
    });
    executer_editeur_fiche(nullptr, modele);
    EXPECT_TRUE(reponse.a_repondu());
    EXPECT_TRUE(encore_ouverte_apres_esc);
    EXPECT_TRUE(encore_ouverte_apres_fermeture);
    ASSERT_EQ(port.messages.size(), 4u) << "country, Esc, close, close";
    for (const Message_vu& m : port.messages) EXPECT_EQ(m.boutons, Boutons::oui_non_defaut_non);
    EXPECT_TRUE(port.reponses.empty());
    EXPECT_EQ(lire_texte_info(33, carte_2001()), avant) << "nothing written";
}

TEST_F(Fenetre_editeur_fiche, l_espace_insecable_est_enregistree)
{
    Modele_editeur_fiche modele(jeu);
    Reponse_modale reponse([&](QWidget* w) {
        auto* texte = enfant<QPlainTextEdit>(w, "texte_fiche");
        ASSERT_TRUE(texte);
        texte->clear();
        texte->insertPlainText(QString::fromUtf8("41\u00A0300 km²\nLangues : allemand"));
        enfant<QPushButton>(w, "bouton_enregistrer")->click();
    });
    executer_editeur_fiche(nullptr, modele);
    EXPECT_TRUE(reponse.a_repondu());
    EXPECT_EQ(lire_texte_info(33, carte_2001()), "41\u00A0300 km²\nLangues : allemand");
}

}  // namespace
