#include <gtest/gtest.h>

#include "core/jeu_demarre.hpp"
#include "engine/commandes/menus.hpp"
#include "engine/parametrage/commandes_param.hpp"

namespace {

using BulleRevision = Jeu_demarre;

// Revision is for browsing the map: each circle names its country under the
// mouse, and only there.
TEST_F(BulleRevision, LesRondsNommentLeurPaysEnRevisionSeulement)
{
    revision(jeu);
    for (int i = 1; i <= NB_PAYS_2001; ++i) EXPECT_EQ(jeu.plateau.bulle_rond[i], jeu.table_pays[i].nom_officiel) << i;

    Menu_affiche_parametres_Click(jeu);
    for (int i = 1; i <= NB_PAYS_2001; ++i) EXPECT_EQ(jeu.plateau.bulle_rond[i], "") << i;

    revision(jeu);
    commencer(Choix_niveau::apprentissage);
    for (int i = 1; i <= NB_PAYS_2001; ++i) EXPECT_EQ(jeu.plateau.bulle_rond[i], "") << "a game does not give answers away";
}

}  // namespace
