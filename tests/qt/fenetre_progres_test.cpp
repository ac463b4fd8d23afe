// The window "Progrès des joueurs" offscreen: the map as the player sees it,
// and the parts laid out whole on the free part of the screen.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>

#include <set>

#include "core/jeu_demarre.hpp"
#include "dialogs/dialogues.hpp"
#include "dialogs/images.hpp"
#include "engine/progres/fenetre_progres.hpp"
#include "engine/socle/releve.hpp"
#include "files/fichiers.hpp"
#include "qt/modal.hpp"

namespace {

using Fenetre_progres_test = Jeu_demarre;

bool proches(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 && std::abs(a.blue() - b.blue()) <= 8;
}

// The seven countries too small to see at the map's scale wear a disc of
// their own tint on their circle; no other country does.
TEST_F(Fenetre_progres_test, les_petits_pays_se_voient_d_un_coup_d_oeil)
{
    Releve_progres releve;
    releve.joueurs.resize(1);
    Progres_joueur& zoe = releve.joueurs[0];
    zoe.nom = "Zoé";
    for (int i = 1; i <= NB_PAYS_2001; ++i) zoe.bilans[indice(Etape::pays)][i] = {1, 0, 1, 0, 20000};  // weak: orange
    zoe.bilans[indice(Etape::pays)][40] = {3, 3, 0, 0, 20000};  // Monaco mastered: purple
    ASSERT_TRUE(remplacer_fichier(carte_2001().fichier_progres, progres_vers_octets(releve)));
    jeu.progres.charger(*jeu.carte);

    Modele_progres modele(jeu);
    QImage carte;
    Reponse_modale reponse([&](QWidget* f) {
        carte = f->findChild<QWidget*>("carte_progres")->grab().toImage();
        f->findChild<QPushButton*>("fermer")->click();
    });
    executer_progres_joueurs(nullptr, modele);
    ASSERT_TRUE(reponse.a_repondu());
    ASSERT_FALSE(carte.isNull());

    const std::map<Connaissance, QColor> teintes{{Connaissance::faible, QColor(0xe6, 0x61, 0x01)},
                                                 {Connaissance::maitrisee, QColor(0x5e, 0x3c, 0x99)}};
    // A mark: its tint in the middle, then all round a dark ring and a white halo.
    const auto marque = [&](QPointF centre, QColor teinte) {
        const QPoint c0 = centre.toPoint();
        if (!proches(carte.pixelColor(c0), teinte)) return false;
        for (const QPoint sens : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            bool anneau = false, halo = false;
            for (int k = 1; k <= 9 && !halo; ++k) {
                const QColor c = carte.pixelColor(c0 + sens * k);
                anneau = anneau || c.value() <= 140;
                halo = anneau && std::min({c.red(), c.green(), c.blue()}) >= 180;
            }
            if (!halo) return false;
        }
        return true;
    };
    // The map at the scale its room gives it.
    const double echelle = carte.width() / static_cast<double>(LARGEUR_CARTE);
    std::set<int> marques;
    for (int i = 1; i <= NB_PAYS_2001; ++i) {
        const Donnees_pays& d = jeu.table_pays[i];
        if (marque(QPointF(d.gauche_rond + 10, d.haut_rond + 10) * echelle, teintes.at(modele.teintes[i])))
            marques.insert(i);
    }
    // Luxembourg, Andorra, Monaco, San Marino, the Vatican, Liechtenstein, Malta.
    EXPECT_EQ(marques, (std::set<int>{22, 39, 40, 41, 42, 43, 45}));
}

// A player with something in every part: the ten weakest, the costliest
// questions, a chart.
void ecrire_releve_de_zoe()
{
    Releve_progres releve;
    releve.joueurs.resize(1);
    Progres_joueur& zoe = releve.joueurs[0];
    zoe.nom = "Zoé";
    for (int i = 1; i <= NB_PAYS_2001; ++i)
        zoe.bilans[indice(Etape::pays)][i] = {static_cast<std::uint32_t>(1 + i % 4), 1, 1, 0, 20000};
    for (int k = 0; k < 6; ++k) {
        Partie_jouee partie;
        partie.posees = {0, 45, 0, 0};
        partie.du_premier_coup = {0, static_cast<std::uint16_t>(20 + 4 * k), 0, 0};
        zoe.parties.push_back(partie);
    }
    for (std::int16_t pays : {2, 12, 36, 7, 30}) zoe.couteuses.push_back({Etape::pays, pays, 3, 1, 84});
    ASSERT_TRUE(remplacer_fichier(carte_2001().fichier_progres, progres_vers_octets(releve)));
}

// From 800 x 600 upwards, at 100 % and at 200 %: the window on the free part
// of the screen, every part whole and apart from the others, the map in its
// picture's proportions; the content scrolls only where the screen is too
// small for the parts.
TEST_F(Fenetre_progres_test, les_parties_tiennent_dans_l_ecran_sans_se_chevaucher)
{
    const struct {
        int largeur, hauteur;
        bool defile;
    } cas[] = {
        {800, 600, false}, {1024, 768, false}, {1920, 1080, false}, {960, 540, true}, {400, 300, true},
    };
    ecrire_releve_de_zoe();
    const QSize picture = image({Sorte_image::carte, 0}).deviceIndependentSize().toSize();
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.largeur << " x " << c.hauteur);
        demarrer(c.largeur, c.hauteur);
        jeu.progres.charger(*jeu.carte);
        Modele_progres modele(jeu);
        ASSERT_EQ(modele.joueur, 0);
        Reponse_modale reponse([&](QWidget* f) {
            EXPECT_TRUE(QRect(0, 0, c.largeur, c.hauteur).contains(f->geometry())) << "the window on the screen";
            const auto* defilement = f->findChild<QScrollArea*>();
            ASSERT_TRUE(defilement);
            const QWidget* contenu = defilement->widget();
            EXPECT_EQ(defilement->verticalScrollBar()->isVisible() || defilement->horizontalScrollBar()->isVisible(),
                      c.defile);
            std::vector<QWidget*> parties{f->findChild<QWidget*>("carte_progres"), f->findChild<QWidget*>("courbe_progres"),
                                          f->findChild<QWidget*>("legende_a_part"), f->findChild<QWidget*>("joueur"),
                                          f->findChild<QWidget*>("etape"), f->findChild<QWidget*>("nb_a_entrainer"),
                                          f->findChild<QWidget*>("entrainer"), f->findChild<QWidget*>("note_maitrise"),
                                          f->findChild<QWidget*>("fermer")};
            for (QGroupBox* g : f->findChildren<QGroupBox*>()) parties.push_back(g);
            ASSERT_EQ(parties.size(), 11u);
            std::vector<QRect> places;
            for (QWidget* w : parties) {
                ASSERT_TRUE(w);
                EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
                const QRect place(w->mapTo(contenu, QPoint(0, 0)), w->size());
                EXPECT_TRUE(contenu->rect().contains(place)) << w->objectName().toStdString() << " within the content";
                // Nothing squeezed below what it needs to show whole.
                EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->objectName().toStdString();
                EXPECT_GE(w->height(), w->minimumSizeHint().height()) << w->objectName().toStdString();
                for (std::size_t k = 0; k < places.size(); ++k)
                    EXPECT_FALSE(place.intersects(places[k]))
                        << w->objectName().toStdString() << " over " << parties[k]->objectName().toStdString();
                places.push_back(place);
            }
            // The parts need no more than the window's place allows for them.
            EXPECT_LE(contenu->minimumSizeHint().width(), LARGEUR_MIN_PROGRES);
            EXPECT_LE(contenu->heightForWidth(LARGEUR_MIN_PROGRES), HAUTEUR_MIN_PROGRES);
            // Without scrolling, the whole content is what the window shows.
            if (!c.defile) {
                EXPECT_EQ(contenu->size(), defilement->viewport()->size());
            }
            const QSize carte = parties[0]->size();
            EXPECT_NEAR(carte.width() * picture.height(), carte.height() * picture.width(), picture.width())
                << "the map in its picture's proportions";
            EXPECT_GE(carte.width(), static_cast<int>(picture.width() * ECHELLE_MIN_CARTE_PROGRES));
            f->findChild<QPushButton*>("fermer")->click();
        });
        executer_progres_joueurs(nullptr, modele);
        ASSERT_TRUE(reponse.a_repondu());
    }
}

}  // namespace
