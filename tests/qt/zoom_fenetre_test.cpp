// The main window at every size of the map and of the window: the layout,
// the wheel and the drag, the clicks on the circles, what is repainted, and
// the size chosen kept for the next run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QWheelEvent>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/etiquette_clic_errone.hpp"
#include "app/fenetre_principale.hpp"
#include "app/reglages.hpp"
#include "core/dossier_temporaire.hpp"
#include "core/port_factice.hpp"
#include "dialogs/images.hpp"
#include "engine/ecran/affichage.hpp"
#include "engine/parametrage/panneau_param.hpp"
#include "engine/socle/jeu.hpp"

namespace {

// The region of every painting of a widget.
class Peintures : public QObject {
public:
    QRegion peint;

protected:
    bool eventFilter(QObject*, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::Paint) peint += static_cast<QPaintEvent*>(evenement)->region();
        return false;
    }
};

class Zoom_fenetre_test : public ::testing::Test {
protected:
    void SetUp() override
    {
        reglages().clear();
        ouvrir();
    }

    void ouvrir()
    {
        fenetre = std::make_unique<Fenetre_principale>(jeu);
        fenetre->show();
    }

    // The window's inner size, under its menu bar.
    void dimensionner(int largeur, int hauteur)
    {
        fenetre->resize(largeur, hauteur + fenetre->menuBar()->height());
        QApplication::processEvents();
        ASSERT_EQ(fenetre->centralWidget()->size(), QSize(largeur, hauteur));
    }

    // "Affichage > Taille de la carte > ..."
    void choisir(const QString& libelle)
    {
        QMenu* taille = fenetre->menus->affichage->actions().front()->menu();
        for (QAction* a : taille->actions())
            if (a->text() == libelle) {
                a->trigger();
                QApplication::processEvents();
                return;
            }
        FAIL() << libelle.toStdString();
    }

    // Every circle shown, yellow; a click toggles the country.
    void entrer_parametrage()
    {
        jeu.mode_jeu = Mode_jeu::edition_parametrage;
        remplir_panneau_param(jeu);
        preparer_etape(jeu);
        afficher_pays(jeu);
        fenetre->afficher();
        QApplication::processEvents();
    }

    double z() const { return fenetre->carte->zoom(); }

    // Where the map view draws circle i, in its own pixels.
    QRectF rond_dessine(int i) const
    {
        const Image& rond = jeu.plateau.rond[i];
        return {QPointF(rond.Left, rond.Top) * z(), QSizeF(20, 20) * z()};
    }

    void souris(QEvent::Type type, QPoint ou, Qt::MouseButton bouton, Qt::MouseButtons tenus)
    {
        QMouseEvent e(type, ou, fenetre->carte->mapToGlobal(ou), bouton, tenus, Qt::NoModifier);
        QApplication::sendEvent(fenetre->carte, &e);
    }

    void molette(QPoint angle, Qt::KeyboardModifiers touches)
    {
        const QPointF ou(100, 100);
        QWheelEvent e(ou, fenetre->carte->mapToGlobal(ou), {}, angle, Qt::NoButton, touches, Qt::NoScrollPhase, false);
        QApplication::sendEvent(fenetre->carte, &e);
    }

    Dossier_temporaire dossier;
    Port_factice port;
    Jeu jeu{port};
    std::unique_ptr<Fenetre_principale> fenetre;
};

struct Cas_taille {
    const char* nom;
    const char* choix;
    int largeur, hauteur;  // inner size of the window
    double zoom;
    QRect carte;  // the map window in the window's pixels
};

void PrintTo(const Cas_taille& cas, std::ostream* os) { *os << cas.nom; }

class Taille_test : public Zoom_fenetre_test, public ::testing::WithParamInterface<Cas_taille> {};

TEST_P(Taille_test, la_fenetre_est_disposee_pour_sa_taille_au_zoom)
{
    const Cas_taille cas = GetParam();
    dimensionner(cas.largeur, cas.hauteur);
    choisir(QString::fromUtf8(cas.choix));
    EXPECT_NEAR(z(), cas.zoom, 0.001);
    EXPECT_EQ(jeu.largeur_disposee, static_cast<int>(std::floor(cas.largeur / z() + 1e-9)));
    EXPECT_EQ(fenetre->carte->geometry(), cas.carte);
    // The bars and the question panel inside the window, and shown.
    const QRect interieur(QPoint(0, 0), QSize(cas.largeur, cas.hauteur));
    jeu.mode_jeu = Mode_jeu::pays;
    jeu.niveau = Niveau::facile;  // the question's picture and text under the heading
    preparer_etape(jeu);
    fenetre->afficher();
    for (QWidget* w : std::initializer_list<QWidget*>{fenetre->barre_h, fenetre->barre_v, fenetre->que_faire,
                                                      fenetre->Texte_a_chercher, fenetre->Boite_score, fenetre->boite_restants, fenetre->Element_recherche})
        if (w->isVisible()) {
            EXPECT_TRUE(interieur.contains(w->geometry())) << w->metaObject()->className();
        }
    EXPECT_TRUE(fenetre->Boite_score->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Tailles, Taille_test,
    ::testing::Values(
        // 100 %: the figures of a 1024 x 768 screen.
        Cas_taille{"cent_1024x768", "100 %", 1024, 768, 1.0, QRect(10, 38, 652, 614)},
        Cas_taille{"cent_900x650", "100 %", 900, 650, 1.0, QRect(10, 32, 528, 520)},
        Cas_taille{"soixante_quinze_800x600", "75 %", 800, 600, 0.75, QRect(8, 30, 520, 480)},
        Cas_taille{"cent_cinquante_1536x1152", "150 %", 1536, 1152, 1.5, QRect(15, 57, 978, 921)},
        Cas_taille{"deux_cents_2048x1536", "200 %", 2048, 1536, 2.0, QRect(20, 76, 1304, 1228)},
        // Too small for 200 %: as large as the counters allow.
        Cas_taille{"deux_cents_1024x768", "200 %", 1024, 768, 1.536, QRect(15, 38, 452, 615)},
        Cas_taille{"ajuster_1920x1030", "Ajuster à la fenêtre", 1920, 1030, 1030 / 872.0, QRect(12, 51, 942, 822)}),
    [](const auto& cas) { return std::string(cas.param.nom); });

TEST_F(Zoom_fenetre_test, le_choix_survit_a_un_nouveau_demarrage)
{
    dimensionner(1200, 900);
    choisir(QStringLiteral("150 %"));
    ASSERT_NEAR(z(), 1.5, 1e-9);
    fenetre.reset();

    Jeu autre{port};
    fenetre = std::make_unique<Fenetre_principale>(autre);
    fenetre->resize(1200, 900 + fenetre->menuBar()->sizeHint().height());
    fenetre->show();
    QApplication::processEvents();
    EXPECT_EQ(fenetre->affichage->choix(), 150);
    EXPECT_NEAR(z(), 1.5, 1e-9);
    QMenu* taille = fenetre->menus->affichage->actions().front()->menu();
    for (QAction* a : taille->actions()) EXPECT_EQ(a->isChecked(), a->text() == QStringLiteral("150 %")) << a->text().toStdString();
    fenetre.reset();  // before `autre`
}

// The wheel and the drag move the bars by what the rules' own moves give.
TEST_F(Zoom_fenetre_test, la_molette_et_le_glisser_passent_par_les_barres)
{
    for (const char* taille : {"100 %", "200 %"}) {
        SCOPED_TRACE(taille);
        dimensionner(1024 * (taille[0] == '2' ? 2 : 1), 768 * (taille[0] == '2' ? 2 : 1));
        choisir(QString::fromUtf8(taille));
        entrer_parametrage();
        const Plateau& p = jeu.plateau;
        ASSERT_EQ(p.carte.Height, 614);

        molette({0, -120}, Qt::NoModifier);  // one notch towards the player: down
        EXPECT_EQ(p.barre_v.Value, 61);
        EXPECT_EQ(fenetre->barre_v->value(), 61);
        molette({0, -120}, Qt::ShiftModifier);
        EXPECT_EQ(p.barre_h.Value, 65);
        EXPECT_EQ(fenetre->barre_h->value(), 65);
        molette({120, 0}, Qt::NoModifier);  // a sideways wheel, to the left
        EXPECT_EQ(p.barre_h.Value, 0);
        EXPECT_EQ(p.Image_principale.Left, 0);
        EXPECT_EQ(p.rond[12].Top, jeu.table_pays[12].haut_rond - 61);

        // A drag from a circle: the map follows the pointer, the country is not toggled.
        const QPoint depart = rond_dessine(5).center().toPoint();
        const std::int16_t etat = jeu.table_pays[5].etat;
        souris(QEvent::MouseButtonPress, depart, Qt::LeftButton, Qt::LeftButton);
        souris(QEvent::MouseMove, depart - QPoint(20, 10) * z(), Qt::NoButton, Qt::LeftButton);
        souris(QEvent::MouseMove, depart - QPoint(40, 10) * z(), Qt::NoButton, Qt::LeftButton);
        souris(QEvent::MouseButtonRelease, depart - QPoint(40, 10) * z(), Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(p.barre_h.Value, 40);
        EXPECT_EQ(p.barre_v.Value, 71);
        EXPECT_EQ(fenetre->barre_h->value(), 40);
        EXPECT_EQ(p.rond[12].Left, jeu.table_pays[12].gauche_rond - 40);
        EXPECT_EQ(jeu.table_pays[5].etat, etat);
    }
}

TEST_F(Zoom_fenetre_test, un_clic_atteint_le_rond_dessine_a_chaque_zoom)
{
    for (const char* taille : {"75 %", "200 %"}) {
        SCOPED_TRACE(taille);
        dimensionner(1600, 1400);
        choisir(QString::fromUtf8(taille));
        entrer_parametrage();
        fenetre->barre_v->setValue(fenetre->barre_v->maximum());  // scrolled, too
        int essayes = 0;
        for (int i = 1; i <= NB_PAYS_2001; ++i) {
            const QRectF dessine = rond_dessine(i);
            if (!fenetre->carte->rect().contains(dessine.toAlignedRect().adjusted(-2, -2, 2, 2)) || ++essayes > 4) continue;
            SCOPED_TRACE(i);
            // Every pixel that shows the circle takes the click, and no other.
            jeu.plateau.rond[i].Visible = false;
            fenetre->afficher();
            const QImage sans = fenetre->carte->grab().toImage();
            jeu.plateau.rond[i].Visible = true;
            fenetre->afficher();
            const QImage avec = fenetre->carte->grab().toImage();
            int atteints = 0, montres = 0, hors = 0;
            const QRect boite = dessine.toAlignedRect().adjusted(-2, -2, 2, 2);
            for (int y = boite.top(); y <= boite.bottom(); ++y)
                for (int x = boite.left(); x <= boite.right(); ++x) {
                    const bool atteint = fenetre->carte->rond_sous({x, y}) == i;
                    const bool montre = avec.pixel(x, y) != sans.pixel(x, y);
                    atteints += atteint;
                    montres += montre;
                    hors += atteint && !montre;
                }
            EXPECT_EQ(hors, 0);
            // Only the circle's soft rim shows without taking the click.
            EXPECT_GT(atteints, montres * 3 / 4);
            EXPECT_EQ(fenetre->carte->rond_sous(boite.topLeft()), 0);

            const std::int16_t etat = jeu.table_pays[i].etat;
            const QPoint centre = dessine.center().toPoint();
            souris(QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
            souris(QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton);
            EXPECT_NE(jeu.table_pays[i].etat, etat) << "the click toggles the country";
        }
        EXPECT_GT(essayes, 4);
    }
}

// The command of "Affichage" that a shortcut runs.
QAction* commande(Fenetre_principale& fenetre, const QKeySequence& touches)
{
    for (QAction* a : fenetre.menus->affichage->actions())
        if (a->shortcuts().contains(touches)) return a;
    return nullptr;
}

// "Taille de la carte" as the menu shows it: each size's text, the checked one first.
std::vector<std::string> tailles_du_menu(Fenetre_principale& fenetre)
{
    std::vector<std::string> textes;
    for (QAction* a : fenetre.menus->affichage->actions().front()->menu()->actions())
        if (!a->isSeparator()) textes.insert(a->isChecked() ? textes.begin() : textes.end(), a->text().toStdString());
    return textes;
}

// A window too small for the size chosen draws smaller and says so; the size
// chosen stays, and every step counts from it.
TEST_F(Zoom_fenetre_test, les_pas_partent_de_la_taille_choisie_que_la_fenetre_ne_montre_pas)
{
    dimensionner(900, 650);
    choisir(QStringLiteral("200 %"));
    ASSERT_NEAR(z(), 1.3, 1e-9);
    EXPECT_EQ(tailles_du_menu(*fenetre), (std::vector<std::string>{"200 % (130 % dans cette fenêtre)", "75 %", "100 %",
                                                                   "125 %", "150 %", "Ajuster à la fenêtre"}));

    QAction* agrandir = commande(*fenetre, QKeySequence::ZoomIn);
    QAction* reduire = commande(*fenetre, QKeySequence::ZoomOut);
    ASSERT_TRUE(agrandir && reduire);
    agrandir->trigger();
    EXPECT_EQ(fenetre->affichage->choix(), 200) << "never lowered to the size drawn";
    molette({0, 120}, Qt::ControlModifier);
    EXPECT_EQ(fenetre->affichage->choix(), 200);
    reduire->trigger();
    EXPECT_EQ(fenetre->affichage->choix(), 150) << "one step below the size chosen";
    EXPECT_NEAR(z(), 1.3, 1e-9) << "still too small a window";
    EXPECT_EQ(tailles_du_menu(*fenetre).front(), "150 % (130 % dans cette fenêtre)");
    molette({0, 120}, Qt::ControlModifier);
    EXPECT_EQ(fenetre->affichage->choix(), 200);

    // A window large enough shows the size chosen, named alone again.
    dimensionner(2048, 1536);
    EXPECT_NEAR(z(), 2.0, 1e-9);
    EXPECT_EQ(tailles_du_menu(*fenetre).front(), "200 %");
    EXPECT_EQ(reglages().value("carte/taille").toInt(), 200);
}

// The wheel over a bar moves the map as over the map, by the rules' steps and
// not the bar's own: sideways over the horizontal bar; Ctrl+wheel sizes it.
TEST_F(Zoom_fenetre_test, la_molette_sur_une_barre_fait_comme_sur_la_carte)
{
    dimensionner(1024, 768);
    choisir(QStringLiteral("100 %"));
    entrer_parametrage();
    const Plateau& p = jeu.plateau;
    const auto tourner = [](QScrollBar* barre, QPoint angle, Qt::KeyboardModifiers touches) {
        const QPointF ou(5, 5);
        QWheelEvent e(ou, barre->mapToGlobal(ou), {}, angle, Qt::NoButton, touches, Qt::NoScrollPhase, false);
        QApplication::sendEvent(barre, &e);
    };
    tourner(fenetre->barre_h, {0, -120}, Qt::NoModifier);
    EXPECT_EQ(p.barre_h.Value, 65);
    EXPECT_EQ(p.barre_v.Value, 0);
    tourner(fenetre->barre_v, {0, -120}, Qt::NoModifier);
    EXPECT_EQ(p.barre_v.Value, 61);
    EXPECT_EQ(fenetre->barre_v->value(), 61);
    tourner(fenetre->barre_v, {0, 120}, Qt::ControlModifier);
    EXPECT_EQ(fenetre->affichage->choix(), 125);
    EXPECT_NEAR(z(), 1.25, 1e-9);
}

// A touchpad or a fine wheel sends a notch in eighths: they add up, to one
// size for Ctrl+wheel and to one notch's scroll.
TEST_F(Zoom_fenetre_test, les_crans_partiels_de_la_molette_s_ajoutent)
{
    dimensionner(1024, 768);
    choisir(QStringLiteral("100 %"));
    entrer_parametrage();
    const Plateau& p = jeu.plateau;
    ASSERT_EQ(p.barre_v.Value, 0);
    for (int k = 1; k <= 8; ++k) {
        molette({0, -15}, Qt::NoModifier);
        if (k == 4) {
            EXPECT_EQ(p.barre_v.Value, 31) << "half a notch, half the scroll";
        }
    }
    EXPECT_EQ(p.barre_v.Value, 61) << "eight eighths: one notch";
    EXPECT_EQ(fenetre->barre_v->value(), 61);

    for (int k = 1; k <= 7; ++k) molette({0, 15}, Qt::ControlModifier);
    EXPECT_EQ(fenetre->affichage->choix(), 100) << "seven eighths of a notch: no step yet";
    molette({0, 15}, Qt::ControlModifier);
    EXPECT_EQ(fenetre->affichage->choix(), 125);
    EXPECT_NEAR(z(), 1.25, 1e-9);
    for (int k = 1; k <= 8; ++k) molette({0, -15}, Qt::ControlModifier);
    EXPECT_EQ(fenetre->affichage->choix(), 100);
}

// The name of a wrong click on the circles nearest each edge of the map in
// sight, at 100 % and 200 %, the map at either corner: wholly inside the map
// and over no circle.
TEST_F(Zoom_fenetre_test, le_nom_d_un_clic_errone_reste_dans_la_carte_a_chaque_bord)
{
    for (const char* taille : {"100 %", "200 %"}) {
        const int facteur = taille[0] == '2' ? 2 : 1;
        dimensionner(1024 * facteur, 768 * facteur);
        choisir(QString::fromUtf8(taille));
        entrer_parametrage();
        for (const bool au_bout : {false, true}) {
            fenetre->barre_h->setValue(au_bout ? fenetre->barre_h->maximum() : 0);
            fenetre->barre_v->setValue(au_bout ? fenetre->barre_v->maximum() : 0);
            const QRect zone = fenetre->carte->zone_carte();
            ASSERT_EQ(zone, fenetre->carte->rect()) << "the map fills its window at 1024 x 768";
            // The circles in sight nearest the right, left, bottom and top edges.
            std::array<int, 4> pres_du_bord{};
            const auto distance = [&](int i, int bord) {
                const QRect r = fenetre->carte->place_rond(static_cast<std::int16_t>(i));
                const int d[] = {zone.right() - r.right(), r.left(), zone.bottom() - r.bottom(), r.top()};
                return r.intersects(zone) ? d[bord] : 1 << 20;
            };
            for (int bord = 0; bord < 4; ++bord)
                for (int i = 1; i <= NB_PAYS_2001; ++i)
                    if (pres_du_bord[bord] == 0 || distance(i, bord) < distance(pres_du_bord[bord], bord))
                        pres_du_bord[bord] = i;

            for (const int i : pres_du_bord) {
                SCOPED_TRACE(testing::Message()
                             << taille << ", carte " << (au_bout ? "au bout" : "au coin") << ", pays " << i);
                Nom_clic_errone& nom = jeu.plateau.nom_clic_errone;
                nom = {static_cast<std::int16_t>(i), "République fédérale de Yougoslavie", nom.numero + 1};
                fenetre->afficher();
                ASSERT_TRUE(fenetre->nom_clic_errone->isVisible());
                const QRect place = fenetre->nom_clic_errone->geometry();
                EXPECT_TRUE(zone.contains(place))
                    << place.x() << "," << place.y() << " " << place.width() << "x" << place.height();
                for (int j = 1; j <= NB_PAYS_2001; ++j) {
                    EXPECT_FALSE(place.intersects(fenetre->carte->place_rond(static_cast<std::int16_t>(j)))) << j;
                }
            }
        }
    }
}

// A circle whose picture changes while nothing else on the map does is
// painted again, wherever the zoom draws it.
TEST_F(Zoom_fenetre_test, un_rond_qui_change_d_image_est_repeint)
{
    for (const char* taille : {"100 %", "150 %"}) {
        SCOPED_TRACE(taille);
        dimensionner(1600, 1200);
        choisir(QString::fromUtf8(taille));
        entrer_parametrage();
        Peintures peintures;
        fenetre->carte->installEventFilter(&peintures);

        Image& rond = jeu.plateau.rond[14];
        ASSERT_EQ(rond.Picture.sorte, Sorte_image::Rondjaune);
        rond.Picture = {Sorte_image::Rondrouge, 0};  // as a click in the settings editor does
        fenetre->afficher();
        QApplication::processEvents();
        fenetre->carte->removeEventFilter(&peintures);

        const QRect dessine = rond_dessine(14).toAlignedRect();
        EXPECT_TRUE(peintures.peint.contains(dessine)) << "painted: " << peintures.peint.boundingRect().x() << ","
                                                       << peintures.peint.boundingRect().y();
        // Nothing else moved: only around the circle is painted.
        EXPECT_LE(peintures.peint.boundingRect().width(), dessine.width() + 2);
        const QPoint centre = rond_dessine(14).center().toPoint();
        const QColor vu = fenetre->carte->grab().toImage().pixelColor(centre);
        const QColor rouge = image({Sorte_image::Rondrouge, 0}).toImage().pixelColor(10, 10);
        EXPECT_LE(std::abs(vu.red() - rouge.red()) + std::abs(vu.green() - rouge.green()) + std::abs(vu.blue() - rouge.blue()), 12);
        rond.Picture = {Sorte_image::Rondjaune, 0};
        fenetre->afficher();
    }
}

// Above 100 % the pictures come from their @2x variants: at 200 % the map's
// pixels are those of the @2x map, one for one.
TEST_F(Zoom_fenetre_test, a_deux_cents_pour_cent_la_carte_vient_de_son_image_double)
{
    dimensionner(2048, 1536);
    choisir(QStringLiteral("200 %"));
    const QImage vue = fenetre->carte->grab().toImage();
    const QImage double_taille = image_pour({Sorte_image::carte, 0}, 2.0).toImage();
    ASSERT_EQ(double_taille.width(), 2 * 798);
    const QPoint coin = 2 * QPoint(jeu.plateau.barre_h.Value, jeu.plateau.barre_v.Value);
    for (const QPoint point : {QPoint(1, 1), QPoint(301, 257), QPoint(1001, 1203)})
        EXPECT_EQ(vue.pixel(point), double_taille.pixel(point + coin)) << point.x() << "," << point.y();
}

}  // namespace
