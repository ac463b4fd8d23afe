// The window "Progrès des joueurs" offscreen: the map as the player sees it.
#include <gtest/gtest.h>

#include <QPushButton>

#include <set>

#include "core/jeu_demarre.hpp"
#include "dialogs/dialogues.hpp"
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
    for (int i = 1; i <= NB_PAYS_2001; ++i) zoe.bilans[1][i] = {1, 0, 1, 0, 20000};  // weak: orange
    zoe.bilans[1][40] = {3, 3, 0, 0, 20000};                                     // Monaco mastered: purple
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
    std::set<int> marques;
    for (int i = 1; i <= NB_PAYS_2001; ++i) {
        const Donnees_pays& d = jeu.table_pays[i];
        if (marque(QPointF(d.gauche_rond + 10, d.haut_rond + 10) * 0.6, teintes.at(modele.teintes[i]))) marques.insert(i);
    }
    // Luxembourg, Andorra, Monaco, San Marino, the Vatican, Liechtenstein, Malta.
    EXPECT_EQ(marques, (std::set<int>{22, 39, 40, 41, 42, 43, 45}));
}

}  // namespace
