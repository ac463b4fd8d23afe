#include "data/francais.hpp"

#include <gtest/gtest.h>

#include "data/etats.hpp"

namespace {

TEST(Francais, un_compte_prend_le_pluriel_a_partir_de_deux)
{
    const struct {
        std::uint64_t n;
        const char* mot;
        const char* attendu;
    } cas[] = {
        {0, "octet", "0 octet"},   {1, "erreur", "1 erreur"},       {2, "point", "2 points"},
        {646, "octet", "646 octets"}, {4294967295u, "point", "4294967295 points"},
    };
    for (const auto& c : cas) EXPECT_EQ(pluriel(c.n, c.mot), c.attendu) << c.n;
}

TEST(Francais, les_milliers_sont_groupes_par_l_espace_demande)
{
    const struct {
        std::int64_t n;
        std::string_view espace;
        const char* attendu;
    } cas[] = {
        {0, " ", "0"},
        {999, " ", "999"},
        {1000, " ", "1 000"},
        {29250, " ", "29 250"},
        {999999, " ", "999 999"},
        {1234567, " ", "1 234 567"},
        {1280, espace_insecable, "1\u00a0280"},
        {-123, " ", "-123"},
        {-1234, " ", "-1 234"},
    };
    for (const auto& c : cas) EXPECT_EQ(en_milliers(c.n, c.espace), c.attendu) << c.n;
}

TEST(Francais, chaque_etape_a_son_nom_et_son_titre)
{
    const struct {
        Etape etape;
        const char* nom;
        const char* titre;
    } cas[] = {{Etape::pays, "pays", "Pays"},
               {Etape::capitales, "capitales", "Capitales"},
               {Etape::drapeaux, "drapeaux", "Drapeaux"}};
    for (const auto& c : cas) {
        EXPECT_STREQ(nom_etape(c.etape), c.nom);
        EXPECT_EQ(majuscule_initiale(nom_etape(c.etape)), c.titre);
    }
    EXPECT_EQ(majuscule_initiale(""), "");
}

}  // namespace
