// A wrong click names what was clicked, and changes nothing else.
#include <gtest/gtest.h>

#include "core/jeu_demarre.hpp"
#include "engine/menus.hpp"

namespace {

class Nom_clic : public Jeu_demarre {};

TEST_F(Nom_clic, le_pays_ou_sa_capitale_a_chaque_clic_errone)
{
    jouer_seulement({3, 9, 17});
    jeu.ordre_etapes = {0, 1, 2, 0};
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
