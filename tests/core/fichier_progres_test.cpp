// The progress file, byte for byte: its layout, the round trip and the files
// it refuses.
#include <gtest/gtest.h>

#include "files/fichier_progres.hpp"

namespace {

Releve_progres exemple()
{
    Releve_progres r;
    Progres_joueur& a = r.joueurs.emplace_back();
    a.nom = "Zoé Martin";
    a.bilans[1][3] = {4, 3, 2, 0, 20433};
    a.bilans[3][45] = {1, 0, 9, 1, 20434};
    a.bilans[2][16] = {0, 0, 2, 0, 20434};  // answered wrongly before a save
    a.parties = {{20433, {0, 45, 0, 0}, {0, 40, 0, 0}}, {20434, {0, 45, 45, 45}, {0, 44, 30, 20}}};
    a.couteuses = {{3, 45, 9, 1, 87381}, {1, 3, 2, 0, 5}};
    r.joueurs.emplace_back().nom = "Bob";
    return r;
}

const std::string octets_exemple =
    "OSTRAL PROGRES 1\n"
    "J Zoé Martin\n"
    "Q 1 3 4 3 2 0 20433\n"
    "Q 2 16 0 0 2 0 20434\n"
    "Q 3 45 1 0 9 1 20434\n"
    "P 20433 45 40 0 0 0 0\n"
    "P 20434 45 44 45 30 45 20\n"
    "C 3 45 9 1 87381\n"
    "C 1 3 2 0 5\n"
    "J Bob\n";

TEST(Fichier_progres, disposition_documentee_et_aller_retour)
{
    EXPECT_EQ(progres_vers_octets(exemple()), octets_exemple);
    Releve_progres lu;
    ASSERT_EQ(progres_depuis_octets(octets_exemple, lu), Lecture_progres::lu);
    EXPECT_EQ(lu, exemple());
    Releve_progres vide;
    ASSERT_EQ(progres_depuis_octets("OSTRAL PROGRES 1\n", vide), Lecture_progres::lu);
    EXPECT_TRUE(vide.joueurs.empty());
}

TEST(Fichier_progres, fichiers_refuses)
{
    const std::string debut = "OSTRAL PROGRES 1\nJ A\n";
    const struct {
        std::string octets;
        Lecture_progres attendu;
    } cas[] = {
        {"", Lecture_progres::endommage},
        {"OSTRAL PROGRES 1", Lecture_progres::endommage},           // no end of line
        {"OSTRAL PROGRES 2\n", Lecture_progres::version_inconnue},
        {"OSTRAL PROGRES 1\r\n", Lecture_progres::endommage},
        {"OSTRAL PROGRES 1\nQ 1 3 1 1 0 0 1\n", Lecture_progres::endommage},  // no player yet
        {debut + "Q 1 3 1 1 0 0 1", Lecture_progres::endommage},               // cut short
        {debut + "Q 0 3 1 1 0 0 1\n", Lecture_progres::endommage},
        {debut + "Q 4 3 1 1 0 0 1\n", Lecture_progres::endommage},
        {debut + "Q 1 0 1 1 0 0 1\n", Lecture_progres::endommage},
        {debut + "Q 1 46 1 1 0 0 1\n", Lecture_progres::endommage},
        {debut + "Q 1 3 1 2 0 0 1\n", Lecture_progres::endommage},             // more first clicks than asked
        {debut + "Q 1 3 0 0 0 0 0\n", Lecture_progres::endommage},             // never written empty
        {debut + "Q 1 3 1 1 0 0 1\nQ 1 3 1 1 0 0 1\n", Lecture_progres::endommage},
        {debut + "Q 1 3 1 1 0 0\n", Lecture_progres::endommage},
        {debut + "Q 1 3 1 1 0 0 1 7\n", Lecture_progres::endommage},
        {debut + "Q 1 3 1 1 0 0  1\n", Lecture_progres::endommage},
        {debut + "Q 1 3 01 1 0 0 1\n", Lecture_progres::endommage},
        {debut + "Q 1 3 +1 1 0 0 1\n", Lecture_progres::endommage},
        {debut + "Q 1 3 4294967296 1 0 0 1\n", Lecture_progres::endommage},
        {debut + "P 1 46 0 0 0 0 0\n", Lecture_progres::endommage},
        {debut + "P 1 4 5 0 0 0 0\n", Lecture_progres::endommage},
        {debut + "C 1 3 1 0\n", Lecture_progres::endommage},
        {debut + "X 1\n", Lecture_progres::endommage},
        {"OSTRAL PROGRES 1\nJ \n", Lecture_progres::endommage},
        {"OSTRAL PROGRES 1\nJ  A\n", Lecture_progres::endommage},
        {"OSTRAL PROGRES 1\nJ A\tB\n", Lecture_progres::endommage},
        {"OSTRAL PROGRES 1\nJ " + std::string(81, 'a') + "\n", Lecture_progres::endommage},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.octets);
        Releve_progres lu = exemple();
        EXPECT_EQ(progres_depuis_octets(c.octets, lu), c.attendu);
        EXPECT_EQ(lu, exemple()) << "left as it was";
    }
}

TEST(Fichier_progres, l_historique_et_les_questions_couteuses_ont_leurs_limites)
{
    std::string f = "OSTRAL PROGRES 1\nJ A\n";
    for (std::size_t k = 0; k < NB_MAX_PARTIES; ++k) f += "P 1 1 1 0 0 0 0\n";
    for (std::size_t k = 0; k < NB_MAX_COUTEUSES; ++k) f += "C 1 3 1 0 1\n";
    Releve_progres lu;
    EXPECT_EQ(progres_depuis_octets(f, lu), Lecture_progres::lu);
    EXPECT_EQ(progres_depuis_octets(f + "P 1 1 1 0 0 0 0\n", lu), Lecture_progres::endommage);
    EXPECT_EQ(progres_depuis_octets(f + "C 1 3 1 0 1\n", lu), Lecture_progres::endommage);
}

}  // namespace
