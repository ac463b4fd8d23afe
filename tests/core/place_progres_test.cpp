// The progress window's place on the free part of a screen, from 800 x 600
// upwards at 100 % and at 200 % (where Qt counts half as many pixels), and
// its map reduced to the room it has.
#include <gtest/gtest.h>

#include <array>

#include "engine/progres/fenetre_progres.hpp"

namespace {

// Left, top, width, height.
using Place = std::array<int, 4>;

Place place_de(const Controle& c) { return {c.Left, c.Top, c.Width, c.Height}; }

TEST(Place_progres, la_fenetre_tient_dans_la_partie_libre_de_l_ecran)
{
    const struct {
        const char* ecran;
        Zone_ecran zone;
        Place attendu;
    } cas[] = {
        {"1920 x 1080", {0, 0, 1920, 1080}, {500, 240, 920, 600}},
        {"1024 x 768 under a panel", {0, 32, 1024, 736}, {52, 100, 920, 600}},
        // Every part whole without scrolling: the window as large as the frame leaves.
        {"800 x 600", {0, 0, 800, 600}, {4, 24, 792, 552}},
        {"1024 x 600", {0, 0, 1024, 600}, {52, 24, 920, 552}},
        // Too short for the lists: a bar down the side, the width of the content kept.
        {"1920 x 1080 at 200 %", {0, 0, 960, 540}, {10, 24, 940, 492}},
        // Too small both ways: both bars, and the window no larger than the area.
        {"800 x 600 at 200 %", {0, 0, 400, 300}, {4, 24, 392, 252}},
        {"1280 x 720 at 200 %", {0, 0, 640, 360}, {4, 24, 632, 312}},
        // Too narrow only: a bar across, under the content's whole height.
        {"768 x 1024, upright", {0, 0, 768, 1024}, {4, 202, 760, 620}},
        // Wide enough, yet the bar across takes the height the content needed.
        {"1024 x 576", {0, 0, 1024, 576}, {42, 24, 940, 528}},
        {"a second screen", {1920, 0, 1280, 1024}, {1920 + 180, 212, 920, 600}},
    };
    for (const auto& c : cas) {
        const Controle place = place_progres(c.zone);
        EXPECT_EQ(place_de(place), c.attendu) << c.ecran;
        // The frame's edges and title bar stay on the free part.
        EXPECT_GE(place.Left - BORDS_PROGRES / 2, c.zone.gauche) << c.ecran;
        EXPECT_LE(place.Left + place.Width + BORDS_PROGRES / 2, c.zone.gauche + c.zone.largeur) << c.ecran;
        EXPECT_GE(place.Top - MARGE_ECRAN_PROGRES / 2, c.zone.haut) << c.ecran;
        EXPECT_LE(place.Top + place.Height + MARGE_ECRAN_PROGRES / 2, c.zone.haut + c.zone.hauteur) << c.ecran;
    }
}

TEST(Place_progres, la_carte_garde_ses_proportions_dans_la_place_qu_elle_a)
{
    const Taille carte{LARGEUR_CARTE, HAUTEUR_CARTE};
    const struct {
        Taille place;
        double echelle;
        Taille attendue;
    } cas[] = {
        {{479, 418}, 479.0 / 798, {479, 417}},   // the width decides
        {{1000, 348}, 0.5, {399, 348}},           // the height decides
        {{3000, 2000}, 1.0, {798, 696}},          // never larger than the picture
        {{0, 400}, 0.0, {0, 0}},
    };
    for (const auto& c : cas) {
        const Carte_reduite r = reduire_carte(carte, c.place);
        EXPECT_DOUBLE_EQ(r.echelle, c.echelle) << c.place.largeur << "x" << c.place.hauteur;
        EXPECT_EQ(r.taille.largeur, c.attendue.largeur) << c.place.largeur << "x" << c.place.hauteur;
        EXPECT_EQ(r.taille.hauteur, c.attendue.hauteur) << c.place.largeur << "x" << c.place.hauteur;
    }
}

}  // namespace
