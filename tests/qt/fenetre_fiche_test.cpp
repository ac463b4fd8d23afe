// The information sheet shows its model where the model puts it, and OK closes it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>

#include "dialogs/images.hpp"
#include "core/dossier_temporaire.hpp"
#include "core/port_factice.hpp"
#include "dialogs/dialogues.hpp"
#include "engine/fiches/fiche.hpp"
#include "engine/socle/jeu.hpp"
#include "files/fichier_infos.hpp"
#include "engine/commandes/demarrage.hpp"
#include "files/fichiers.hpp"
#include "qt/modal.hpp"

namespace {

// Declared first so that it outlives every object below that works with files, since locals are
// destroyed in reverse order.
TEST(Fenetre_fiche, montre_le_pays_sur_fond_rouge_sombre_et_se_ferme_par_OK)
{
    Dossier_temporaire dossier;
    Port_factice port;
    Jeu jeu(port);
    charger_noms_pays(jeu.table_pays, *jeu.carte);
    creer_fichier_infos(jeu);
    lire_tailles_drapeaux(jeu.plateau);
    // The screen size and the left edge and width of slot 14 feed modele_fiche, which places the
    // sheet from them, so the checks below read positions back from the model rather than fixing
    // them.
    jeu.largeur_ecran = 800;
    jeu.hauteur_ecran = 800;
    jeu.plateau.inv[14].Left = 100;
    jeu.plateau.inv[14].Width = 150;
    Modele_fiche modele = modele_fiche(jeu, 14);
    // A zero width would mean no flag size was read for country 14, and the flag geometry check
    // below would prove nothing.
    ASSERT_GT(modele.IMG_Drapeau.Width, 0);

    // The callback receives the window once it is open modally, so every check runs while the
    // dialog is on screen.
    Reponse_modale reponse([&](QWidget* w) {
        EXPECT_EQ(w->objectName(), "Pompe");
        EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
        // Only the position comes from the model; the 382 x 493 size stays the same whatever the
        // country.
        EXPECT_EQ(w->geometry(), QRect(modele.fenetre.Left, modele.fenetre.Top, 382, 493));
        EXPECT_EQ(w->palette().color(QPalette::Window), QColor(64, 0, 0));
        EXPECT_EQ(w->property("sujet_aide").toInt(), 160);

        auto* pays = w->findChild<QLabel*>("LBL_Pays");
        ASSERT_NE(pays, nullptr);
        EXPECT_EQ(pays->text(), QString::fromStdString(jeu.table_pays[14].nom_officiel));
        EXPECT_TRUE(pays->alignment() & Qt::AlignHCenter);
        EXPECT_TRUE(pays->font().italic());
        EXPECT_EQ(pays->palette().color(QPalette::WindowText), QColor(Qt::white));
        auto* capitale = w->findChild<QLabel*>("LBL_Capitale");
        ASSERT_NE(capitale, nullptr);
        EXPECT_EQ(capitale->text(), QString::fromUtf8("Capitale : ") + QString::fromStdString(jeu.table_pays[14].capitale));
        EXPECT_EQ(capitale->y(), modele.LBL_Capitale.Top);

        auto* drapeau = w->findChild<QLabel*>("IMG_Drapeau");
        ASSERT_NE(drapeau, nullptr);
        EXPECT_FALSE(drapeau->pixmap().isNull());
        // The flag sits at a fixed top of 32, while its left edge and its size follow the model.
        EXPECT_EQ(drapeau->geometry(), QRect(modele.IMG_Drapeau.Left, 32, modele.IMG_Drapeau.Width,
                                             modele.IMG_Drapeau.Height));

        auto* infos = w->findChild<QPlainTextEdit*>("TXT_Infos");
        ASSERT_NE(infos, nullptr);
        EXPECT_TRUE(infos->isReadOnly());
        EXPECT_TRUE(infos->toPlainText().startsWith(QString::fromUtf8("Vous pouvez enregistrer les caractéristiques")));
        // QRect::bottom is the last row inside the box, so adding 1 gives the edge just below it,
        // and 5 more reaches 464, where OK begins.
        EXPECT_EQ(infos->geometry().bottom() + 1 + 5, 464) << "the text box ends 5 pixels above OK";

        auto* ok = w->findChild<QPushButton*>("BTN_OK");
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), "OK");
        // Clicking OK ends the modal loop; without it executer_fiche would not return.
        ok->click();
    });
    executer_fiche(nullptr, modele);
    // Fails the test if the callback never ran, which would otherwise skip every check inside it
    // without a word.
    EXPECT_TRUE(reponse.a_repondu());
}

// The longest texts a record can hold, under the tallest flags and the
// longest name: the whole text can be read, by scrolling with a scroll bar of
// the desktop's colours when it does not fit, and never runs sideways.
TEST(Fenetre_fiche, le_texte_le_plus_long_se_lit_en_entier)
{
    Dossier_temporaire dossier;
    Port_factice port;
    Jeu jeu(port);
    charger_noms_pays(jeu.table_pays, *jeu.carte);
    lire_tailles_drapeaux(jeu.plateau);
    jeu.largeur_ecran = 1920;
    jeu.hauteur_ecran = 1080;

    // Three worst cases follow: long wrapping prose, 400 bare line breaks that test height only,
    // and 700 'W' with no space to break at, which tests width only.
    const std::string phrase = "Superficie : environ 41 300 km² ; langues : allemand, français, italien. ";
    std::string mots;
    while (mots.size() < 700) mots += phrase;
    std::string lignes;
    for (int k = 0; k < 400; ++k) lignes += "\n";
    const std::vector<std::string> sortes{mots, lignes, std::string(700, 'W')};
    for (std::int16_t p : {33, 36, 42}) {  // a square flag, the longest name, a square flag
        for (std::size_t s = 0; s < sortes.size(); ++s) {
            SCOPED_TRACE(std::to_string(p) + ", texte " + std::to_string(s));
            // One slot more than there are countries, so that records are indexed from 1 and slot
            // 0 is left unused.
            Fiches_infos fiches(NB_PAYS_2001 + 1);
            for (int i = 1; i <= NB_PAYS_2001; ++i) fiches[i] = {jeu.table_pays[i].nom_officiel, ""};
            // As much as the record holds, each line break taking two bytes.
            std::string& texte = fiches[p].texte;
            texte = sortes[s];
            while (octets_fiche(fiches[p]) > TEXTE_FICHE_MAX) texte.pop_back();
            while (octets_fiche(fiches[p]) < TEXTE_FICHE_MAX) texte += '.';
            ASSERT_EQ(octets_fiche(fiches[p]), TEXTE_FICHE_MAX);
            // Writing the real file makes modele_fiche read the text through the file format, and
            // the next assertion checks it comes back unchanged.
            ASSERT_TRUE(remplacer_fichier(carte_2001().fichier_infos, octets_fichier_infos(fiches)));
            Modele_fiche modele = modele_fiche(jeu, p);
            ASSERT_EQ(modele.TXT_Infos.Text, fiches[p].texte);

            Reponse_modale reponse([&](QWidget* w) {
                auto* infos = w->findChild<QPlainTextEdit*>("TXT_Infos");
                auto* ok = w->findChild<QPushButton*>("BTN_OK");
                ASSERT_TRUE(infos && ok);
                EXPECT_TRUE(w->rect().contains(infos->geometry()));
                EXPECT_LT(infos->geometry().bottom(), ok->geometry().top());
                // The unbroken run of 'W' must wrap mid-word; any horizontal range would hide its
                // end.
                EXPECT_EQ(infos->horizontalScrollBar()->maximum(), 0) << "nothing hidden sideways";

                QScrollBar* barre = infos->verticalScrollBar();
                const QTextBlock dernier = infos->document()->lastBlock();
                // A vertical range appears only when the text overflows the box; otherwise the end
                // must already be visible without scrolling.
                if (barre->maximum() > 0) {
                    EXPECT_TRUE(barre->isVisible());
                    EXPECT_GE(barre->width(), 8);
                    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Button, QPalette::Window})
                        EXPECT_EQ(barre->palette().color(role), QApplication::palette(barre).color(role)) << role;
                    // Scrolls to the bottom before the end-of-text cursor is measured.
                    barre->setValue(barre->maximum());
                }
                // The end of the text can be brought into the box.
                QTextCursor fin(infos->document());
                fin.movePosition(QTextCursor::End);
                const QRect rect = infos->cursorRect(fin);
                EXPECT_TRUE(infos->viewport()->rect().contains(rect))
                    << "fin du texte à " << rect.y() << ", boîte de " << infos->viewport()->height();
                // Confirms the cursor reached the last block, so the visibility check above is
                // about the true end of the text.
                EXPECT_EQ(fin.block(), dernier);
                ok->click();
            });
            executer_fiche(nullptr, modele);
            EXPECT_TRUE(reponse.a_repondu());
        }
    }
}

}  // namespace
