// The progress file, byte for byte: its layout, the round trip and the files
// it refuses.
#include <gtest/gtest.h>

#include "files/fichier_progres.hpp"

#include <string_view>

namespace {

// One player with a result in each stage kind, two games and two costly questions, plus a second
// player with nothing. Together they give every line kind except S.
Releve_progres exemple()
{
    Releve_progres r;
    Progres_joueur& a = r.joueurs.emplace_back();
    a.nom = "Zoé Martin";
    // The five numbers follow the stage and country in this result's Q line.
    a.bilans[indice(Etape::pays)][3] = {4, 3, 2, 0, 20433};
    a.bilans[indice(Etape::drapeaux)][45] = {1, 0, 9, 1, 20434};
    a.bilans[indice(Etape::capitales)][16] = {0, 0, 2, 0, 20434};  // answered wrongly before a save
    // Each game is its day, then the asked and answered counts for stages 1 to 3; slot 0 is not
    // written.
    a.parties = {{20433, {0, 45, 0, 0}, {0, 40, 0, 0}}, {20434, {0, 45, 45, 45}, {0, 44, 30, 20}}};
    // Costly questions keep their given order in the file, while Q lines come out in stage order,
    // whatever order they were set in.
    a.couteuses = {{Etape::drapeaux, 45, 9, 1, 87381}, {Etape::pays, 3, 2, 0, 5}};
    r.joueurs.emplace_back().nom = "Bob";
    return r;
}

// A header line, then for each player a J line followed by that player's Q, P and C lines, every
// line ending in \n.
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
    ASSERT_EQ(progres_depuis_octets(octets_exemple, lu, NB_PAYS_2001), Lecture_progres::lu);
    EXPECT_EQ(lu, exemple());
    Releve_progres vide;
    // A header alone is a valid file with no players.
    ASSERT_EQ(progres_depuis_octets("OSTRAL PROGRES 1\n", vide, NB_PAYS_2001), Lecture_progres::lu);
    EXPECT_TRUE(vide.joueurs.empty());
}

TEST(Fichier_progres, fichiers_refuses)
{
    // A header and one player, so each case below tests the one line that follows.
    const std::string debut = "OSTRAL PROGRES 1\nJ A\n";
    // The cases show these rules: the header must be exactly that line ending in \n; a Q line
    // needs a player first; stage 1 to 3 and country 1 to the given count; first clicks no more
    // than asked, answered no more than asked; no all-zero or repeated Q; exact field count,
    // single spaces, plain digits with no leading zero or sign; and a name that is not empty, has
    // no extra space or tab and is at most 80 bytes.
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
    // Each case starts from the example, so a refused read must change nothing it was given.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.octets);
        Releve_progres lu = exemple();
        EXPECT_EQ(progres_depuis_octets(c.octets, lu, NB_PAYS_2001), c.attendu);
        EXPECT_EQ(lu, exemple()) << "left as it was";
    }
}

TEST(Fichier_progres, l_historique_et_les_questions_couteuses_ont_leurs_limites)
{
    std::string f = "OSTRAL PROGRES 1\nJ A\n";
    // Exactly NB_MAX_PARTIES games and NB_MAX_COUTEUSES costly questions read; one more of either
    // is refused.
    for (std::size_t k = 0; k < NB_MAX_PARTIES; ++k) f += "P 1 1 1 0 0 0 0\n";
    for (std::size_t k = 0; k < NB_MAX_COUTEUSES; ++k) f += "C 1 3 1 0 1\n";
    Releve_progres lu;
    EXPECT_EQ(progres_depuis_octets(f, lu, NB_PAYS_2001), Lecture_progres::lu);
    EXPECT_EQ(progres_depuis_octets(f + "P 1 1 1 0 0 0 0\n", lu, NB_PAYS_2001), Lecture_progres::endommage);
    EXPECT_EQ(progres_depuis_octets(f + "C 1 3 1 0 1\n", lu, NB_PAYS_2001), Lecture_progres::endommage);
}

TEST(Fichier_progres, cinquante_parties_se_relisent_pas_cinquante_et_une)
{
    std::string f = "OSTRAL PROGRES 1\nJ A\n";
    // Days 1 to 50, one game each, kept in file order; writing them back gives the same bytes.
    for (int jour = 1; jour <= 50; ++jour) f += "P " + std::to_string(jour) + " 1 1 0 0 0 0\n";
    Releve_progres lu;
    ASSERT_EQ(progres_depuis_octets(f, lu, NB_PAYS_2001), Lecture_progres::lu);
    ASSERT_EQ(lu.joueurs[0].parties.size(), 50u);
    EXPECT_EQ(lu.joueurs[0].parties.back().jour, 50u);
    EXPECT_EQ(progres_vers_octets(lu), f);
    EXPECT_EQ(progres_depuis_octets(f + "P 51 1 1 0 0 0 0\n", lu, NB_PAYS_2001), Lecture_progres::endommage);
}

TEST(Fichier_progres, les_questions_laissees_par_une_sauvegarde_vont_et_reviennent)
{
    Releve_progres r = exemple();
    // S lines hold a stage, a country and a number below 1000000. They come right after their
    // player's J line, in the order given.
    r.joueurs[1].en_suspens = {{Etape::pays, 16, 999996}, {Etape::pays, 3, 999996}, {Etape::drapeaux, 45, 12}};
    const std::string octets = progres_vers_octets(r);
    EXPECT_NE(octets.find("J Bob\nS 1 16 999996\nS 1 3 999996\nS 3 45 12\n"), std::string::npos) << octets;
    Releve_progres lu;
    ASSERT_EQ(progres_depuis_octets(octets, lu, NB_PAYS_2001), Lecture_progres::lu);
    EXPECT_EQ(lu, r);
    EXPECT_EQ(progres_vers_octets(exemple()), octets_exemple) << "a file without them keeps its bytes";

    const std::string debut = "OSTRAL PROGRES 1\nJ A\n";
    // Refused: stage 0, country 46, the number 1000000, a missing field and an extra field.
    for (const std::string ligne : {"S 0 3 5\n", "S 1 46 5\n", "S 1 3 1000000\n", "S 1 3\n", "S 1 3 5 5\n"}) {
        SCOPED_TRACE(ligne);
        EXPECT_EQ(progres_depuis_octets(debut + ligne, lu, NB_PAYS_2001), Lecture_progres::endommage);
    }
    std::string plein = debut;
    // 135 lines for stage 2, country 7 read; adding a 136th, a copy of the first, is refused.
    for (int k = 0; k < 135; ++k) plein += "S 2 7 " + std::to_string(k + 1) + "\n";
    EXPECT_EQ(progres_depuis_octets(plein, lu, NB_PAYS_2001), Lecture_progres::lu);
    EXPECT_EQ(progres_depuis_octets(plein + "S 2 7 1\n", lu, NB_PAYS_2001), Lecture_progres::endommage);
}

// What no game writes, and what a file must not make the game hold or
// compute: too many players, two spellings of one player, counts that would
// wrap or overflow a percentage.
TEST(Fichier_progres, les_bornes_du_fichier)
{
    // The largest count a Q or C line accepts, and one more. The day in Q and P goes up to
    // 4294967295.
    const std::string maxi = "10000000", trop = "10000001";
    const std::string debut = "OSTRAL PROGRES 1\nJ A\n";
    const struct {
        std::string octets;
        Lecture_progres attendu;
    } cas[] = {
        {debut + "Q 1 3 " + maxi + " " + maxi + " " + maxi + " " + maxi + " 4294967295\n", Lecture_progres::lu},
        {debut + "C 1 3 " + maxi + " " + maxi + " " + maxi + "\n", Lecture_progres::lu},
        {debut + "P 4294967295 45 45 45 45 45 45\n", Lecture_progres::lu},
        {debut + "Q 1 3 " + trop + " 1 0 0 1\n", Lecture_progres::endommage},
        {debut + "Q 1 3 2147483648 1 0 0 1\n", Lecture_progres::endommage},
        {debut + "Q 1 3 4294967295 1 0 0 1\n", Lecture_progres::endommage},
        {debut + "Q 1 3 1 1 " + trop + " 0 1\n", Lecture_progres::endommage},
        {debut + "Q 1 3 1 1 0 " + trop + " 1\n", Lecture_progres::endommage},
        {debut + "C 1 3 " + trop + " 0 1\n", Lecture_progres::endommage},
        {debut + "C 1 3 1 " + trop + " 1\n", Lecture_progres::endommage},
        {debut + "C 1 3 1 0 " + trop + "\n", Lecture_progres::endommage},
        {"OSTRAL PROGRES 1\nJ Zoé\nJ Bob\nJ  zoé\n", Lecture_progres::endommage},
        {"OSTRAL PROGRES 1\nJ Zoé\nJ Bob\nJ ZOÉ\n", Lecture_progres::endommage},
        {"OSTRAL PROGRES 1\nJ Zoé\nJ Zoe\n", Lecture_progres::lu},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.octets);
        Releve_progres lu;
        EXPECT_EQ(progres_depuis_octets(c.octets, lu, NB_PAYS_2001), c.attendu);
    }

    // 4 MiB of tiny player lines would have the game hold a million players.
    std::string joueurs = "OSTRAL PROGRES 1\n";
    // 1000 players read; a 1001st is refused.
    for (int k = 0; k < 1000; ++k) joueurs += "J " + std::to_string(k) + "\n";
    Releve_progres lu;
    ASSERT_EQ(progres_depuis_octets(joueurs, lu, NB_PAYS_2001), Lecture_progres::lu);
    EXPECT_EQ(lu.joueurs.size(), 1000u);
    EXPECT_EQ(progres_depuis_octets(joueurs + "J encore un\n", lu, NB_PAYS_2001), Lecture_progres::endommage);
}

TEST(Fichier_progres, un_nom_est_nettoye_comme_le_lecteur_l_exige)
{
    const std::string e = "é";  // two bytes
    std::string quarante_e, quarante_et_un_e;
    for (int k = 0; k < 40; ++k) quarante_e += e;
    quarante_et_un_e = quarante_e + e;
    const struct {
        std::string saisi;
        std::string nom;
    } cas[] = {
        {"Zoé Martin", "Zoé Martin"},
        {"  Zoé\tMartin\n", "Zoé Martin"},
        {"\x01Zoé\r\n", "Zoé"},
        {"A\x7F" "B", "A B"},
        {"\t \n", ""},
        {"", ""},
        {quarante_e, quarante_e},                                        // 80 bytes
        {quarante_et_un_e, quarante_e},                                  // 82 bytes, cut between two characters
        {std::string(79, 'a') + e, std::string(79, 'a')},                // not inside the last one
        {std::string(78, 'a') + " " + e + "b", std::string(78, 'a')},    // nor with a space left at the end
        {" " + std::string(80, 'b') + " ", std::string(80, 'b')},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.saisi);
        EXPECT_EQ(nom_de_joueur(c.saisi), c.nom);
        if (c.nom.empty()) continue;
        // What the cleaning leaves, the reader takes; what it changes, the reader refuses.
        Releve_progres lu;
        EXPECT_EQ(progres_depuis_octets("OSTRAL PROGRES 1\nJ " + c.nom + "\n", lu, NB_PAYS_2001), Lecture_progres::lu);
        const bool inchange = c.saisi == c.nom;
        // A raw name with a newline would split its J line, so only changed inputs without one are
        // expected to be refused.
        const bool lisible = c.saisi.find('\n') == std::string::npos;
        if (!inchange && lisible) {
            EXPECT_EQ(progres_depuis_octets("OSTRAL PROGRES 1\nJ " + c.saisi + "\n", lu, NB_PAYS_2001), Lecture_progres::endommage);
        }
    }
}

// Characters of a UTF-8 text, one by one.
std::vector<std::string> caracteres(std::string_view texte)
{
    std::vector<std::string> liste;
    // Each character is its first byte plus the continuation bytes (10xxxxxx) after it, so é gives
    // one two-byte string.
    for (std::size_t k = 0; k < texte.size();) {
        std::size_t n = 1;
        while (k + n < texte.size() && (static_cast<unsigned char>(texte[k + n]) & 0xC0) == 0x80) ++n;
        liste.emplace_back(texte.substr(k, n));
        k += n;
    }
    return liste;
}

TEST(Fichier_progres, chaque_capitale_de_windows_1252_vaut_sa_minuscule)
{
    const auto capitales = caracteres("ABCDEFGHIJKLMNOPQRSTUVWXYZŠŒŽŸÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞ");
    const auto minuscules = caracteres("abcdefghijklmnopqrstuvwxyzšœžÿàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþ");
    // Capitals and lowercase letters pair by position, so both lists must hold the same number of
    // characters.
    ASSERT_EQ(capitales.size(), minuscules.size());
    for (std::size_t k = 0; k < capitales.size(); ++k) {
        const std::string& grande = capitales[k];
        const std::string& petite = minuscules[k];
        SCOPED_TRACE(grande + " " + petite);
        // Folding applies to every letter of the key, so cases are mixed around the pair under
        // test.
        EXPECT_EQ(cle_joueur("Zo" + grande + "é"), cle_joueur("zo" + petite + "É"));
        // A key made of lowercase letters is the text itself.
        EXPECT_EQ(cle_joueur(petite), petite);
        Releve_progres lu;
        EXPECT_EQ(progres_depuis_octets("OSTRAL PROGRES 1\nJ " + grande + "\nJ " + petite + "\n", lu, NB_PAYS_2001),
                  Lecture_progres::endommage)
            << "one player twice";
    }
    // Neither letters with no other case, nor signs, nor other letters meet.
    const std::pair<std::string, std::string> distincts[] = {
        {"×", "÷"}, {"ß", "ss"}, {"E", "É"}, {"µ", "u"}, {"ÿ", "y"}, {"Œ", "oe"},
    };
    for (const auto& [a, b] : distincts) EXPECT_NE(cle_joueur(a), cle_joueur(b)) << a << " " << b;
}

}  // namespace
