/*
 * Checks the settings and scores file OSTRAL.SCE, which is read and written in 128-byte records.
 * Layout 3 holds a header string, a stage count with that many stage kinds (three are written),
 * one exclusion flag per country, then score records level by level. Layouts 1 (scores only) and 2
 * (header, flags, scores) are read and then rewritten as layout 3. A failed read restores the
 * default stages and flags, keeps the scores read so far, shows one message and leaves the file
 * alone. A failed write is reported and leaves the old file whole.
 */
#include "files/fichier_param.hpp"
#include "engine/regles/meilleurs_scores.hpp"
#include "engine/regles/fichiers_param.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

#include "core/dossier_temporaire.hpp"
#include "core/octets_fixture.hpp"
#include "core/port_factice.hpp"
#include "engine/socle/jeu.hpp"
#include "files/panne_ecriture.hpp"

using namespace fixture;

namespace {

// The text of the single message that every unreadable file gives.
const std::string interpretable = "Le fichier sélectionné n'est pas interprétable !";

class FichierParam : public ::testing::Test {
protected:
    Dossier_temporaire dossier;
    Port_factice port;
    Jeu jeu{port};

    void SetUp() override { charger_noms_pays(jeu.table_pays, *jeu.carte); }

    // A game whose settings differ from the defaults, to see what a read replaces.
    void salir()
    {
        jeu.ordre_etapes = {Etape::aucune, Etape::drapeaux, Etape::pays, Etape::aucune};
        // −1 marks a country as excluded; the defaults checked below are 0 for every country.
        for (int i = 1; i <= NB_PAYS_2001; ++i) jeu.table_pays[i].exclu = -1;
    }

    // The flags of countries 1 to NB_PAYS_2001 in order, so a whole table compares in one check.
    std::vector<std::int16_t> exclus() const
    {
        std::vector<std::int16_t> v;
        for (int i = 1; i <= NB_PAYS_2001; ++i) v.push_back(jeu.table_pays[i].exclu);
        return v;
    }

    // What a missing or unreadable file leaves: stages pays, capitales, drapeaux, and no country
    // excluded.
    void attendre_defauts()
    {
        EXPECT_EQ(jeu.ordre_etapes[1], Etape::pays);
        EXPECT_EQ(jeu.ordre_etapes[2], Etape::capitales);
        EXPECT_EQ(jeu.ordre_etapes[3], Etape::drapeaux);
        EXPECT_EQ(exclus(), std::vector<std::int16_t>(NB_PAYS_2001, 0));
    }
};

TEST_F(FichierParam, SansFichierLesDefautsSansMessageNiCreation)
{
    salir();
    jeu.nb_scores[2] = 1;
    jeu.meilleurs_scores[2][1] = {"Ancien", 5};
    // With no file, settings and scores return to their defaults, nothing is shown and no file is
    // created.
    lire_fichier_param(jeu);
    attendre_defauts();
    EXPECT_EQ(jeu.nb_scores[2], 0);
    EXPECT_EQ(jeu.meilleurs_scores[2][1].nom, "");
    EXPECT_TRUE(port.messages.empty());
    EXPECT_FALSE(std::filesystem::exists("OSTRAL.SCE"));
}

TEST_F(FichierParam, EcritDixScoresParNiveauOctetPourOctetEtLesRelit)
{
    jeu.ordre_etapes = {Etape::aucune, Etape::capitales, Etape::drapeaux, Etape::aucune};
    jeu.table_pays[2].exclu = -1;
    jeu.table_pays[45].exclu = -1;
    // Header, stage count 3, stages 2, 3 and 0 (the unused slot), then 45 flags; the 30 scores
    // below make 80 × 128 = 10240 bytes.
    std::string attendu = enr(chaine(entete)) + enr(entier(3)) + enr(entier(2)) + enr(entier(3)) + enr(entier(0));
    for (int i = 1; i <= NB_PAYS_2001; ++i) attendu += enr(entier(i == 2 || i == 45 ? -1 : 0));
    for (std::int16_t l = 1; l <= 3; ++l) {
        jeu.nb_scores[l] = 10;
        for (int r = 1; r <= 10; ++r) {
            const std::string nom = "J" + std::to_string(l) + "-" + std::to_string(r);
            // 1000000 − 1000 × level − rank, so each level's scores fall with rank; for example
            // level 2, rank 3 gives 997997.
            const std::int32_t valeur = 1000000 - 1000 * l - r;
            jeu.meilleurs_scores[l][r] = {nom, valeur};
            attendu += enr(score(nom, valeur, l));
        }
    }

    ASSERT_TRUE(ecrire_fichier_param(jeu, true));
    const std::string octets = lire("OSTRAL.SCE");
    ASSERT_EQ(octets.size(), 10240u);
    // The header record opens with its string's two-byte little-endian length, and the count in
    // record 2 is little-endian too.
    EXPECT_EQ(octets.substr(0, 9), std::string("\x1A\x00Version", 9));
    EXPECT_EQ(octets.substr(128, 2), std::string("\x03\x00", 2));
    EXPECT_TRUE(memes_octets(octets, attendu));

    // Copied before the table is cleared, so the reread can be compared with what was written.
    const auto table = jeu.meilleurs_scores;
    salir();
    jeu.meilleurs_scores = {};
    lire_fichier_param(jeu);
    EXPECT_TRUE(port.messages.empty());
    EXPECT_EQ(jeu.ordre_etapes[1], Etape::capitales);
    EXPECT_EQ(jeu.ordre_etapes[3], Etape::aucune);
    EXPECT_EQ(jeu.table_pays[2].exclu, -1);
    EXPECT_EQ(jeu.table_pays[3].exclu, 0);
    for (int l = 1; l <= 3; ++l) {
        EXPECT_EQ(jeu.nb_scores[l], 10);
        for (int r = 1; r <= 10; ++r) {
            EXPECT_EQ(jeu.meilleurs_scores[l][r].nom, table[l][r].nom);
            EXPECT_EQ(jeu.meilleurs_scores[l][r].score, table[l][r].score);
        }
    }
    EXPECT_TRUE(memes_octets(lire("OSTRAL.SCE"), attendu)) << "a layout 3 file is not rewritten on reading";
}

TEST_F(FichierParam, SansScoresCinquanteEnregistrementsRelusAvecUneTableVide)
{
    jeu.nb_scores[1] = 1;
    jeu.meilleurs_scores[1][1] = {"Gardé en mémoire", 12};
    // false leaves scores out: 1 + 1 + 3 + 45 = 50 records. The table in memory is still kept.
    ASSERT_TRUE(ecrire_fichier_param(jeu, false));
    EXPECT_EQ(lire("OSTRAL.SCE").size(), 50u * 128);
    EXPECT_EQ(jeu.nb_scores[1], 1) << "writing leaves the table in memory alone";

    lire_fichier_param(jeu);
    // A file with no score records empties the table on reading.
    EXPECT_EQ(jeu.nb_scores[1], 0);
    EXPECT_EQ(jeu.meilleurs_scores[1][1].nom, "");
    EXPECT_TRUE(port.messages.empty());
}

TEST_F(FichierParam, NombreDEtapesDuDisposition3)
{
    struct Cas {
        std::int16_t n;
        std::vector<std::int16_t> etapes;
        std::array<std::int16_t, 3> attendu;
    };
    // n = 2 reads two stages and fills the third with 0. Counts 0 and −1 read none. Counts outside
    // these are refused, as the unreadable-file test shows.
    for (const Cas& c : {Cas{2, {3, 1}, {3, 1, 0}}, Cas{0, {}, {0, 0, 0}}, Cas{-1, {}, {0, 0, 0}},
                         Cas{3, {2, 1, 3}, {2, 1, 3}}}) {
        SCOPED_TRACE(c.n);
        std::string f = enr(chaine(entete)) + enr(entier(c.n));
        for (auto e : c.etapes) f += enr(entier(e));
        // The flags come right after the n stage records, with no padding up to three, so the
        // record numbers depend on n.
        for (int i = 1; i <= NB_PAYS_2001; ++i) f += enr(entier(i == 1 || i == 45 ? -1 : 0));
        // Split so the hex escape stops at E9; this is "Léa" in Windows-1252.
        f += enr(score("L\xE9" "a", 999000, 2));
        ecrire("OSTRAL.SCE", f);
        salir();
        lire_fichier_param(jeu);
        EXPECT_TRUE(port.messages.empty());
        EXPECT_EQ(valeur(jeu.ordre_etapes[1]), c.attendu[0]);
        EXPECT_EQ(valeur(jeu.ordre_etapes[2]), c.attendu[1]);
        EXPECT_EQ(valeur(jeu.ordre_etapes[3]), c.attendu[2]);
        EXPECT_EQ(jeu.table_pays[1].exclu, -1);
        EXPECT_EQ(jeu.table_pays[2].exclu, 0);
        EXPECT_EQ(jeu.table_pays[45].exclu, -1);
        EXPECT_EQ(jeu.nb_scores[2], 1);
        EXPECT_EQ(jeu.meilleurs_scores[2][1].nom, "Léa");
        EXPECT_EQ(jeu.meilleurs_scores[2][1].score, 999000);
    }
}

TEST_F(FichierParam, EnteteVersion3SuiviDAutreChoseSeLitEnDisposition3)
{
    // Only the header differs from a written file. A header beginning "Version 3" with other text
    // after it still reads as layout 3 and is not converted.
    std::string f = enr(chaine("Version 3.99 bricolée")) + debut_param({1, 2, 3}, -1).substr(128);
    ecrire("OSTRAL.SCE", f);
    lire_fichier_param(jeu);
    EXPECT_TRUE(port.messages.empty());
    EXPECT_EQ(jeu.table_pays[2].exclu, -1);
    EXPECT_TRUE(memes_octets(lire("OSTRAL.SCE"), f));
}

TEST_F(FichierParam, Disposition1ConvertieEnDisposition3)
{
    // The legacy scores file: score records from record 1; a level 0 record is skipped.
    const std::string f = enr(score("Anne", 900000, 1)) + enr(score("Zo\xE9", 800000, 3)) +
                          enr(score("Rien", 5, 0)) + enr(score("Bob", 700000, 1));
    ecrire("OSTRAL.SCE", f);
    salir();
    lire_fichier_param(jeu);

    EXPECT_TRUE(port.messages.empty());
    attendre_defauts();
    EXPECT_EQ(jeu.nb_scores[1], 2);
    EXPECT_EQ(jeu.nb_scores[2], 0);
    EXPECT_EQ(jeu.nb_scores[3], 1);
    EXPECT_EQ(jeu.meilleurs_scores[1][2].nom, "Bob");
    EXPECT_EQ(jeu.meilleurs_scores[3][1].nom, "Zoé");

    // The conversion writes default settings, then the kept scores level by level. Bob moves ahead
    // of Zoé, and the level 0 record is gone.
    const std::string converti = debut_param({1, 2, 3}) + enr(score("Anne", 900000, 1)) +
                                 enr(score("Bob", 700000, 1)) + enr(score("Zo\xE9", 800000, 3));
    EXPECT_TRUE(memes_octets(lire("OSTRAL.SCE"), converti));
}

TEST_F(FichierParam, Disposition2ConvertieEnDisposition3)
{
    // Layout 2: a header and then the flags at once, with no stage records.
    std::string f = enr(chaine("Version 2.10 du 01/01/2000"));
    for (int i = 1; i <= NB_PAYS_2001; ++i) f += enr(entier(i <= 3 ? -1 : 0));
    f += enr(score("Marc", 600000, 2));
    ecrire("OSTRAL.SCE", f);
    salir();
    lire_fichier_param(jeu);

    EXPECT_TRUE(port.messages.empty());
    EXPECT_EQ(jeu.ordre_etapes[1], Etape::pays);
    EXPECT_EQ(jeu.ordre_etapes[2], Etape::capitales);
    EXPECT_EQ(jeu.ordre_etapes[3], Etape::drapeaux);
    EXPECT_EQ(jeu.table_pays[3].exclu, -1);
    EXPECT_EQ(jeu.table_pays[4].exclu, 0);
    EXPECT_EQ(jeu.nb_scores[2], 1);

    // The stages take their defaults 1, 2, 3 and are written with count 3.
    std::string converti = enr(chaine(entete)) + enr(entier(3)) + enr(entier(1)) + enr(entier(2)) + enr(entier(3));
    for (int i = 1; i <= NB_PAYS_2001; ++i) converti += enr(entier(i <= 3 ? -1 : 0));
    converti += enr(score("Marc", 600000, 2));
    EXPECT_TRUE(memes_octets(lire("OSTRAL.SCE"), converti));
}

TEST_F(FichierParam, FichierNonInterpretable)
{
    // A valid layout 3 start (five records, then the flags) whose stage order differs from the
    // defaults, so a failed read can be seen restoring them.
    const std::string debut = debut_param({3, 2, 1}, -1);
    std::string onze;
    // Eleven level 2 scores, the first worth 1000 − 1 = 999.
    for (int r = 1; r <= 11; ++r) onze += enr(score("N" + std::to_string(r), 1000 - r, 2));
    std::string longueur_folle = enr(chaine("Bob"));
    longueur_folle[0] = '\x7F';  // 127 bytes announced in a 128-byte record
    struct Cas {
        const char* nom;
        std::string octets;
        int scores_gardes;  // level 2 entries read before the failure
        // The level 2, rank 1 score when some are kept.
        std::int32_t premier = 0;
    };
    // debut.substr(5 * 128) keeps only the flags, so each case puts its own header, count and
    // stages in front. Counts −1, 0, 2 and 3 and stages 0 to 3 read elsewhere; 4 and −2, 4 and −1
    // fall just outside. "drapeaux tronqués" keeps 30 records, so it ends 20 flags short.
    const std::vector<Cas> cas{
        {"fichier vide", "", 0},
        {"entête qui déborde de son enregistrement", enr(entier(200) + "Version"), 0},
        {"nombre d'étapes 4", enr(chaine(entete)) + enr(entier(4)) + debut.substr(5 * 128), 0},
        {"nombre d'étapes -2", enr(chaine(entete)) + enr(entier(-2)) + debut.substr(5 * 128), 0},
        {"étape 7", enr(chaine(entete)) + enr(entier(1)) + enr(entier(7)) + debut.substr(5 * 128), 0},
        // Just past each end of the stage kinds.
        {"étape 4", enr(chaine(entete)) + enr(entier(1)) + enr(entier(4)) + debut.substr(5 * 128), 0},
        {"étape -1", enr(chaine(entete)) + enr(entier(1)) + enr(entier(-1)) + debut.substr(5 * 128), 0},
        {"drapeaux tronqués", debut.substr(0, 30 * 128), 0},
        {"niveau 4 après deux scores",
         debut + enr(score("A", 9, 2)) + enr(score("B", 8, 2)) + enr(score("C", 7, 4)), 2, 9},
        {"niveau -1", debut + enr(score("A", 9, -1)), 0},
        {"onzième score d'un niveau", debut + onze, 10, 999},
        {"nom qui déborde de son enregistrement", debut + longueur_folle, 0},
        {"score coupé par la fin du fichier", debut + score("A", 9, 2).substr(0, 5), 0},
        {"disposition 1 endommagée", enr(score("A", 9, 2)) + enr(score("B", 8, 5)), 1, 9},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ecrire("OSTRAL.SCE", c.octets);
        port.messages.clear();
        salir();
        lire_fichier_param(jeu);
        // Cleared each round, so each case must give exactly one message, and the defaults must
        // come back even after salir.
        ASSERT_EQ(port.messages.size(), 1u);
        EXPECT_EQ(port.messages[0].texte, interpretable);
        EXPECT_EQ(port.messages[0].titre, "Erreur de format");
        EXPECT_EQ(port.messages[0].icone, Icone::information);
        attendre_defauts();
        EXPECT_EQ(jeu.nb_scores[2], c.scores_gardes);
        if (c.scores_gardes > 0) {
            EXPECT_EQ(jeu.meilleurs_scores[2][1].score, c.premier);
        }
        EXPECT_TRUE(memes_octets(lire("OSTRAL.SCE"), c.octets)) << "no conversion after a failure";
    }
}

TEST_F(FichierParam, RemiseAZeroConfirmeeGardeLeParametrage)
{
    jeu.ordre_etapes = {Etape::aucune, Etape::drapeaux, Etape::capitales, Etape::aucune};
    jeu.table_pays[7].exclu = -1;
    jeu.nb_scores[1] = 2;
    jeu.meilleurs_scores[1][1] = {"A", 2};
    jeu.meilleurs_scores[1][2] = {"B", 1};
    // Two score records make 52 records.
    ASSERT_TRUE(ecrire_fichier_param(jeu, true));
    ASSERT_EQ(lire("OSTRAL.SCE").size(), 52u * 128);

    // The first confirmation is refused: the table and the file stay as they were.
    port.reponses = {Reponse::non};
    raz_scores(jeu);
    EXPECT_EQ(jeu.nb_scores[1], 2);
    EXPECT_EQ(lire("OSTRAL.SCE").size(), 52u * 128);

    port.reponses = {Reponse::oui};
    raz_scores(jeu);
    // One message for each question asked, so the second question is at index 1.
    ASSERT_EQ(port.messages.size(), 2u);
    EXPECT_EQ(port.messages[1].texte,
              "Confirmez-vous que vous voulez perdre définitivement la trace de vos performances ?");
    EXPECT_EQ(port.messages[1].titre, "Remise à zéro des meilleurs scores");
    EXPECT_EQ(port.messages[1].icone, Icone::question);
    EXPECT_EQ(port.messages[1].boutons, Boutons::oui_non);
    EXPECT_EQ(jeu.nb_scores[1], 0);
    EXPECT_EQ(jeu.meilleurs_scores[1][1].nom, "");
    // The rewrite keeps stages 3 and 2 and the flag of country 7, and drops both scores: 50
    // records.
    std::string attendu = enr(chaine(entete)) + enr(entier(3)) + enr(entier(3)) + enr(entier(2)) + enr(entier(0));
    for (int i = 1; i <= NB_PAYS_2001; ++i) attendu += enr(entier(i == 7 ? -1 : 0));
    EXPECT_TRUE(memes_octets(lire("OSTRAL.SCE"), attendu));
}

TEST_F(FichierParam, NomsAccentuesEtCaracteresHorsWindows1252)
{
    jeu.nb_scores[1] = 3;
    // Windows-1252 holds ë, Œ and €. Each character outside it becomes a single '?', whatever its
    // UTF-8 length, so Ελένη gives five.
    jeu.meilleurs_scores[1][1] = {"Zoë Œuvre €", 3};
    jeu.meilleurs_scores[1][2] = {"Ελένη", 2};
    jeu.meilleurs_scores[1][3] = {"Łukasz 李", 1};
    ASSERT_TRUE(ecrire_fichier_param(jeu, true));
    const std::string octets = lire("OSTRAL.SCE");
    // The three scores are records 51 to 53, counted from 1, after the 50 settings records.
    EXPECT_EQ(record(octets, 51), enr(score("Zo\xEB \x8Cuvre \x80", 3, 1)));
    EXPECT_EQ(record(octets, 52), enr(score("?????", 2, 1)));
    EXPECT_EQ(record(octets, 53), enr(score("?ukasz ?", 1, 1)));

    lire_fichier_param(jeu);
    EXPECT_EQ(jeu.meilleurs_scores[1][1].nom, "Zoë Œuvre €");
    // A '?' written for a lost character reads back as '?'.
    EXPECT_EQ(jeu.meilleurs_scores[1][2].nom, "?????");
    EXPECT_EQ(jeu.meilleurs_scores[1][3].nom, "?ukasz ?");
}

TEST_F(FichierParam, EcritureImpossibleSignaleeEtAncienFichierGarde)
{
    // The folder does not exist, so the write fails and says why.
    jeu.fichier_param = "dossier-absent/OSTRAL.SCE";
    EXPECT_FALSE(ecrire_fichier_param(jeu, true));
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].titre, "Ecriture impossible");
    EXPECT_EQ(port.messages[0].texte, "Le fichier « dossier-absent/OSTRAL.SCE » n'a pas pu être écrit "
                                      "(le dossier n'existe pas) ; le jeu continue sans l'enregistrer.");

    // A name too long for its record: refused, and the file on disk stays whole.
    jeu.fichier_param = "OSTRAL.SCE";
    const std::string avant = debut_param({1, 2, 3});
    ecrire("OSTRAL.SCE", avant);
    jeu.nb_scores[3] = 1;
    jeu.meilleurs_scores[3][1] = {std::string(121, 'x'), 1};
    EXPECT_FALSE(ecrire_fichier_param(jeu, true));
    ASSERT_EQ(port.messages.size(), 2u);
    EXPECT_NE(port.messages[1].texte.find("trop long"), std::string::npos);
    EXPECT_TRUE(memes_octets(lire("OSTRAL.SCE"), avant));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1)
        << "no temporary file is left behind";
}

TEST_F(FichierParam, UnDisquePleinEstDitAuJoueur)
{
    const std::string avant = debut_param({1, 2, 3});
    ecrire("OSTRAL.SCE", avant);
    {
        // Makes the write step fail with ENOSPC while it lives. The braces end it before the file
        // is read back.
        Panne_ecriture panne(Etape_ecriture::ecriture, ENOSPC);
        EXPECT_FALSE(ecrire_fichier_param(jeu, true));
    }
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].texte, "Le fichier « OSTRAL.SCE » n'a pas pu être écrit (le disque est plein) ; "
                                      "le jeu continue sans l'enregistrer.");
    // A full disk uses the exclamation icon, whereas a format error uses information.
    EXPECT_EQ(port.messages[0].icone, Icone::exclamation);
    EXPECT_TRUE(memes_octets(lire("OSTRAL.SCE"), avant));
}

}  // namespace
