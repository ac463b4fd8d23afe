#include "data/etats.hpp"

#include <gtest/gtest.h>

namespace {

// A stage kind and the mode that plays it share the number saved games hold;
// any other mode plays no stage kind.
TEST(Etats, chaque_mode_d_etape_joue_sa_sorte_d_etape_et_les_autres_aucune)
{
    const struct {
        Mode_jeu mode;
        Etape etape;
    } cas[] = {
        {Mode_jeu::aucun, Etape::aucune},
        {Mode_jeu::pays, Etape::pays},
        {Mode_jeu::capitales, Etape::capitales},
        {Mode_jeu::drapeaux, Etape::drapeaux},
        {Mode_jeu::edition_parametrage, Etape::aucune},
        {Mode_jeu::affichage_parametrage, Etape::aucune},
        {Mode_jeu::revision, Etape::aucune},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(valeur(c.mode));
        EXPECT_EQ(etape_du_mode(c.mode), c.etape);
        if (c.etape != Etape::aucune) {
            EXPECT_EQ(mode_etape(c.etape), c.mode);
        }
    }
    EXPECT_EQ(mode_etape(Etape::aucune), Mode_jeu::aucun) << "an empty stage order starts no game";
}

}  // namespace
