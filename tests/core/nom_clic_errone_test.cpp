// A wrong click names what was clicked, and changes nothing else; where the
// name goes on the map.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "core/jeu_demarre.hpp"
#include "engine/commandes/menus.hpp"
#include "engine/ecran/nom_clic_errone.hpp"

namespace {

class Nom_clic : public Jeu_demarre {};

TEST_F(Nom_clic, le_pays_ou_sa_capitale_a_chaque_clic_errone)
{
    jouer_seulement({3, 9, 17});
    jeu.ordre_etapes = {Etape::aucune, Etape::pays, Etape::capitales, Etape::aucune};
    commencer(Choix_niveau::moyen);
    const Nom_clic_errone avant = jeu.plateau.nom_clic_errone;
    bien_repondre();
    EXPECT_EQ(jeu.plateau.nom_clic_errone, avant) << "a right answer names nothing";

    const std::int16_t clique = autre_pays_a_trouver();
    const std::int32_t score = jeu.score;
    clic_rond(jeu, clique);
    EXPECT_EQ(jeu.plateau.nom_clic_errone,
              (Nom_clic_errone{clique, jeu.table_pays[clique].nom_officiel, avant.numero + 1}));
    EXPECT_EQ(jeu.score, score - 1) << "the usual penalty, no more";

    while (jeu.mode_jeu == Mode_jeu::pays) bien_repondre();
    bien_repondre();
    // At "Moyen" a country already found is a wrong answer too: its capital is named.
    std::int16_t trouve = 0;
    for (std::int16_t i : {3, 9, 17})
        if (jeu.table_pays[i].etat == -1) trouve = i;
    ASSERT_NE(trouve, 0);
    clic_rond(jeu, trouve);
    EXPECT_EQ(jeu.plateau.nom_clic_errone, (Nom_clic_errone{trouve, jeu.table_pays[trouve].capitale, avant.numero + 2}));
}

TEST_F(Nom_clic, la_revision_ne_nomme_rien)
{
    port.sur_fiche = [](Modele_fiche&) {};
    revision(jeu);
    clic_rond(jeu, 5);
    EXPECT_EQ(jeu.plateau.nom_clic_errone.numero, 0u);
}

}  // namespace

namespace {

bool se_croisent(const Rectangle& a, const Rectangle& b)
{
    return a.x < b.droite() && b.x < a.droite() && a.y < b.bas() && b.y < a.bas();
}

bool dedans(const Rectangle& r, const Rectangle& zone)
{
    return r.x >= zone.x && r.y >= zone.y && r.droite() <= zone.droite() && r.bas() <= zone.bas();
}

struct Cas_place {
    const char* nom;
    Rectangle rond;
    std::vector<Rectangle> autres;
    Rectangle zone;
    Rectangle attendu;
};

constexpr int L = 120, H = 18;  // the name's size
constexpr Rectangle carte{0, 0, 652, 614};
Rectangle rond_en(int x, int y) { return {x, y, 20, 20}; }

}  // namespace

// Beside the circle, on its right unless something is in the way; moved
// inside the map at every edge, away from the circle it would cover there.
TEST(Place_nom, a_cote_du_rond_et_dans_la_carte_a_chaque_bord)
{
    const Cas_place cas[] = {
        {"seul_au_milieu", rond_en(300, 300), {}, carte, {324, 301, L, H}},
        {"au_bord_droit", rond_en(630, 300), {}, carte, {506, 301, L, H}},
        {"coupe_par_le_bord_droit", rond_en(642, 300), {}, carte, {518, 301, L, H}},
        {"au_bord_gauche", rond_en(-6, 300), {}, carte, {18, 301, L, H}},
        {"au_bord_haut", rond_en(300, -6), {}, carte, {324, 0, L, H}},
        {"au_bord_bas", rond_en(300, 600), {}, carte, {324, 596, L, H}},
        {"au_coin_bas_droit", rond_en(640, 600), {}, carte, {516, 596, L, H}},
        {"au_coin_haut_gauche", rond_en(-4, -4), {}, carte, {20, 0, L, H}},
        {"voisin_a_droite", rond_en(300, 300), {rond_en(330, 305)}, carte, {176, 301, L, H}},
        {"voisins_des_deux_cotes", rond_en(300, 300), {rond_en(330, 300), rond_en(250, 300)}, carte, {250, 324, L, H}},
        {"voisins_partout_sauf_dessus",
         rond_en(300, 300),
         {rond_en(330, 300), rond_en(250, 300), rond_en(300, 330)},
         carte,
         {250, 278, L, H}},
        {"carte_plus_petite_que_la_fenetre", rond_en(330, 100), {}, {50, 40, 300, 200}, {206, 101, L, H}},
        {"nom_plus_large_que_la_carte", rond_en(40, 100), {}, {0, 0, 100, 300}, {0, 124, L, H}},
    };
    for (const Cas_place& c : cas) {
        SCOPED_TRACE(c.nom);
        std::vector<Rectangle> ronds = c.autres;
        ronds.push_back(c.rond);
        const Place_nom place = placer_nom_clic_errone(c.rond, ronds, L, H, c.zone);
        EXPECT_EQ(place.nom, c.attendu) << place.nom.x << "," << place.nom.y;
        EXPECT_FALSE(place.trait) << "beside the circle, no line";
    }
}

// Circles all around: the name goes farther, where it covers none, and a
// line leads from the circle's rim to it.
TEST(Place_nom, plus_loin_avec_un_trait_quand_tout_est_pris_autour)
{
    const Rectangle rond = rond_en(300, 300);
    std::vector<Rectangle> ronds;
    for (int x = 180; x <= 420; x += 30)
        for (int y = 240; y <= 360; y += 30) ronds.push_back(rond_en(x, y));
    const Place_nom place = placer_nom_clic_errone(rond, ronds, L, H, carte);
    for (const Rectangle& r : ronds) EXPECT_FALSE(se_croisent(place.nom, r)) << r.x << "," << r.y;
    EXPECT_TRUE(dedans(place.nom, carte));
    ASSERT_TRUE(place.trait);
    // From the rim of the circle clicked to the name's edge.
    EXPECT_NEAR(std::hypot(place.trait_x1 - 310, place.trait_y1 - 310), 10, 1);
    EXPECT_TRUE(place.trait_x2 >= place.nom.x && place.trait_x2 < place.nom.droite() && place.trait_y2 >= place.nom.y &&
                place.trait_y2 < place.nom.bas());
    EXPECT_TRUE(place.trait_x2 == place.nom.x || place.trait_x2 == place.nom.droite() - 1 ||
                place.trait_y2 == place.nom.y || place.trait_y2 == place.nom.bas() - 1);
}

// On the game's own map, whatever country is clicked and however the map is
// scrolled, the name covers no circle and lies inside the map window.
TEST_F(Nom_clic, sur_la_carte_du_jeu_le_nom_ne_cache_aucun_rond)
{
    for (const auto& [dx, dy] : {std::pair{0, 0}, std::pair{146, 82}}) {
        std::vector<Rectangle> ronds;
        for (int i = 1; i <= NB_PAYS_2001; ++i)
            ronds.push_back(rond_en(jeu.table_pays[i].gauche_rond - dx, jeu.table_pays[i].haut_rond - dy));
        for (const int largeur : {60, 210}) {
            for (int i = 1; i <= NB_PAYS_2001; ++i) {
                const Rectangle& rond = ronds[i - 1];
                if (!se_croisent(rond, carte)) continue;
                SCOPED_TRACE(testing::Message() << "pays " << i << ", nom de " << largeur << ", carte en " << dx);
                const Place_nom place = placer_nom_clic_errone(rond, ronds, largeur, H, carte);
                EXPECT_TRUE(dedans(place.nom, carte));
                for (const Rectangle& r : ronds) EXPECT_FALSE(se_croisent(place.nom, r)) << r.x << "," << r.y;
            }
        }
    }
}
