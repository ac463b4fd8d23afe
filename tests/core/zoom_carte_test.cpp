// The map's zoom: the size laid out and the zoom drawn for each choice and
// window, the zoom that fits, and the neighbouring sizes.
#include <gtest/gtest.h>

#include <cmath>

#include "core/jeu_demarre.hpp"
#include "engine/ecran/disposition.hpp"
#include "engine/ecran/redisposition.hpp"
#include "engine/ecran/zoom_carte.hpp"

namespace {

struct Cas_zoom {
    const char* nom;
    Taille_zone ecran;
    int choix;
    Taille_zone zone;
    bool maximisee;
    double zoom;
    Taille_zone disposee;
};

// The bottom-right corner of what is drawn, in the window's pixels.
Taille_zone dessine(const Plateau& p, double zoom)
{
    const int droite = std::max(p.Boite_score.Left + p.Boite_score.Width,
                                p.carte.Left + p.carte.Width + (p.barre_v.Visible ? p.barre_v.Width : 0));
    const int bas = std::max(p.Boite_score.Top + p.Boite_score.Height,
                             p.carte.Top + p.carte.Height + (p.barre_h.Visible ? p.barre_h.Height : 0));
    return {static_cast<int>(std::ceil(droite * zoom - 1e-9)), static_cast<int>(std::ceil(bas * zoom - 1e-9))};
}

}  // namespace

using Zoom_carte = Jeu_demarre;

TEST_F(Zoom_carte, ChaqueChoixDisposeLEcranEtTientDansLaFenetre)
{
    const Cas_zoom cas[] = {
        // A maximised window at 100 %: the screen's own layout, as ever.
        {"100_maximisee", {1024, 768}, 100, {1024, 730}, true, 1.0, {1024, 768}},
        {"100_maximisee_800x600", {800, 600}, 100, {800, 560}, true, 1.0, {800, 600}},
        // A window of its own size: laid out for it.
        {"100_fenetre", {1024, 768}, 100, {900, 650}, false, 1.0, {900, 650}},
        {"75_fenetre", {1024, 768}, 75, {800, 600}, false, 0.75, {1066, 800}},
        {"150_fenetre", {1920, 1080}, 150, {1500, 1000}, false, 1.5, {1000, 666}},
        // The screen's layout at 200 % would not fit under the menu bar: the window's.
        {"200_maximisee_sur_1920x1080", {1920, 1080}, 200, {1920, 1030}, true, 2.0, {960, 540}},
        {"200_maximisee_sur_1024x768", {1024, 768}, 200, {1024, 730}, true, 1.46, {701, 500}},
        // Too small a window for the counters at the size chosen: drawn smaller.
        {"100_petite_fenetre", {1024, 768}, 100, {500, 400}, false, 0.78125, {640, 512}},
        {"ajustee_1920x1080", {1920, 1080}, taille_ajustee, {1920, 1030}, true, 1080 / 872.0, {1550, 872}},
        {"ajustee_fenetre", {1920, 1080}, taille_ajustee, {1400, 900}, false, 900 / 872.0, {1356, 872}},
    };
    for (const Cas_zoom& c : cas) {
        SCOPED_TRACE(c.nom);
        const Echelle_disposee e = echelle_disposee(jeu.plateau, c.ecran, c.choix, c.zone, c.maximisee);
        EXPECT_NEAR(e.zoom, c.zoom, 0.005);
        EXPECT_EQ(e.disposee, c.disposee);

        redisposer_ecran(jeu, e.disposee);
        const Taille_zone bord = dessine(jeu.plateau, e.zoom);
        EXPECT_LE(bord.largeur, c.zone.largeur);
        EXPECT_LE(bord.hauteur, c.zone.hauteur);
        if (c.choix == taille_ajustee) {
            EXPECT_FALSE(jeu.plateau.barre_h.Visible);
            EXPECT_FALSE(jeu.plateau.barre_v.Visible);
        }
    }
}

// The layout of a window laid out for 1024 x 768 is the screen's: the figures
// the rules give for that screen, map window, bars and panel.
TEST_F(Zoom_carte, UneFenetreDeLaTailleDeLEcranGardeSesPlaces)
{
    for (const double zoom : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(zoom);
        const Taille_zone zone{static_cast<int>(1024 * zoom), static_cast<int>(768 * zoom)};
        // Any screen: the window counts.
        const Echelle_disposee e = echelle_disposee(jeu.plateau, {4000, 4000}, static_cast<int>(zoom * 100), zone, false);
        ASSERT_EQ(e.disposee, (Taille_zone{1024, 768}));
        redisposer_ecran(jeu, e.disposee);
        const Plateau& p = jeu.plateau;
        EXPECT_EQ(p.carte.Width, 652);
        EXPECT_EQ(p.carte.Height, 614);
        EXPECT_EQ(p.carte.Top, 38);
        EXPECT_EQ(p.barre_h.Max, 146);
        EXPECT_EQ(p.barre_v.Max, 82);
        EXPECT_EQ(p.que_faire.Left, 738);
        EXPECT_EQ(p.boite_restants.Top, 352);
        EXPECT_EQ(p.Boite_score.Top, 438);
    }
}

// The fit of a maximised window is judged on the board laid out afresh for
// the screen: how the game's board is laid out now (the whole width for the
// revision, for another window) changes nothing.
TEST_F(Zoom_carte, LEcranSeJugeSurLePlateauDisposePourLui)
{
    const Taille_zone ecran{1024, 768}, zone{1024, 730};
    const Echelle_disposee concue = echelle_disposee(plateau_concu(*jeu.carte), ecran, 100, zone, true);
    ASSERT_EQ(concue, (Echelle_disposee{1.0, ecran}));

    jeu.carte_pleine_largeur = true;
    redisposer_ecran(jeu, {1920, 1030});  // its map window now reaches below the zone
    ASSERT_GT(jeu.plateau.carte.Top + jeu.plateau.carte.Height, zone.hauteur);
    EXPECT_EQ(echelle_disposee(jeu.plateau, ecran, 100, zone, true), concue);
}

TEST_F(Zoom_carte, LeZoomAjusteEstLePlusGrandSansBarres)
{
    for (const Taille_zone zone : {Taille_zone{1920, 1030}, Taille_zone{1280, 990}, Taille_zone{2560, 1400},
                                   Taille_zone{1171, 872}, Taille_zone{800, 580}}) {
        SCOPED_TRACE(std::to_string(zone.largeur) + "x" + std::to_string(zone.hauteur));
        const double z = zoom_ajuste(zone);
        const auto barres = [&](double zoom) {
            redisposer_ecran(jeu, {static_cast<int>(std::floor(zone.largeur / zoom + 1e-9)),
                                   static_cast<int>(std::floor(zone.hauteur / zoom + 1e-9))});
            return jeu.plateau.barre_h.Visible || jeu.plateau.barre_v.Visible;
        };
        EXPECT_FALSE(barres(z));
        EXPECT_TRUE(barres(z * 1.005));
    }
}

// Steps count from the size chosen, whatever the window draws: a window too
// small for 150 % drawing 120 % steps up to 200 %, never down to 125 %.
TEST(Taille_voisine, ChaqueCranPartDeLaTailleChoisie)
{
    const struct {
        int choix;
        double dessine;
        int crans;
        int attendue;
    } cas[] = {
        {100, 1.0, +1, 125},
        {100, 1.0, -1, 75},
        {150, 1.2, +1, 200},
        {150, 1.2, -1, 125},
        {200, 1.56, +1, 200},
        {200, 1.56, -1, 150},
        {75, 0.6, -1, 75},
        {100, 0.78, +2, 150},
        {125, 1.0, -3, 75},
        {200, 1.3, +5, 200},
        {150, 1.2, 0, 150},
        // Fitted to the window: from the zoom drawn.
        {taille_ajustee, 1.24, +1, 125},
        {taille_ajustee, 1.24, -1, 100},
        {taille_ajustee, 1.25, +1, 150},
        {taille_ajustee, 0.5, -1, 75},
        {taille_ajustee, 2.4, +1, 200},
        {taille_ajustee, 2.4, -1, 200},
    };
    for (const auto& c : cas)
        EXPECT_EQ(taille_voisine(c.choix, c.dessine, c.crans), c.attendue)
            << c.choix << " " << c.dessine << " " << c.crans;
    EXPECT_TRUE(taille_connue(taille_ajustee));
    EXPECT_TRUE(taille_connue(150));
    EXPECT_FALSE(taille_connue(110));
}

TEST(Libelle_taille, LaTailleDessineeSAfficheQuandLaFenetreNeMontrePasLaTailleChoisie)
{
    EXPECT_EQ(libelle_taille(200, 200, 1.5625), "200 % (156 % dans cette fenêtre)");
    EXPECT_EQ(libelle_taille(150, 150, 1.0), "150 % (100 % dans cette fenêtre)");
    EXPECT_EQ(libelle_taille(200, 200, 2.0), "200 %");
    EXPECT_EQ(libelle_taille(200, 200, 1.999), "200 %") << "the same size to the per cent";
    EXPECT_EQ(libelle_taille(125, 200, 1.5625), "125 %") << "only the size chosen names the size drawn";
    EXPECT_EQ(libelle_taille(100, taille_ajustee, 1.24), "100 %");
}

// A touchpad or a fine wheel turns a notch in parts: they add up to what the
// whole notch does, in sizes as in pixels, and nothing is lost on the way.
TEST(Molette, LesPartiesDeCranSAjoutent)
{
    Molette molette;
    int crans = 0;
    for (int k = 0; k < 7; ++k) crans += molette.crans_taille(15);
    EXPECT_EQ(crans, 0) << "seven eighths of a notch: no step yet";
    EXPECT_EQ(molette.crans_taille(15), 1);
    EXPECT_EQ(molette.crans_taille(-60), 0);
    EXPECT_EQ(molette.crans_taille(-60), -1);
    EXPECT_EQ(molette.crans_taille(-360), -3);
    EXPECT_EQ(molette.crans_taille(250), 2) << "two notches at once, a little more kept";
    EXPECT_EQ(molette.crans_taille(110), 1);

    for (const int part : {1, 3, 15, 40, 120}) {
        SCOPED_TRACE(part);
        Molette fine;
        int h = 0, v = 0;
        for (int tourne = 0; tourne < 120 * 3; tourne += part) {
            h += fine.pixels_h(part, 65);
            v += fine.pixels_v(-part, 61);
        }
        EXPECT_EQ(h, 3 * 65);
        EXPECT_EQ(v, -3 * 61);
    }
    Molette moitie;
    EXPECT_EQ(moitie.pixels_v(60, 61), 31) << "to the nearest pixel";
    EXPECT_EQ(moitie.pixels_v(60, 61), 30);
}
