/*
 * Checks the saved-game file written by sauver_partie and read by charger_partie. The file is a
 * run of 128-byte records, built here with the fixture helpers: a version header and the settings
 * file name come first. Temporary settings alone then add the stage order and score tables, and
 * the game part built by fin_partie comes last. SetUp puts a capitals game at level 3 into jeu,
 * with every third country found and one excluded, and each test saves it and compares bytes, or
 * reloads it after jeu was changed. A damaged or refused file must fail whole: one stop message,
 * jeu unchanged and the file left on disk.
 */
#include "files/partie_sauvee.hpp"
#include "engine/commandes/sauvegarde_partie.hpp"
#include "engine/regles/fichiers_param.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "core/dossier_temporaire.hpp"
#include "core/instantane_jeu.hpp"
#include "core/octets_fixture.hpp"
#include "core/port_factice.hpp"
#include "engine/socle/jeu.hpp"
#include "files/fichier_param.hpp"

using namespace fixture;

namespace {

// The game part of a saved game, from record s on: mode, name (Windows-1252),
// level, score, then the pairs given, index first.
std::string fin_partie(std::int16_t mode, const std::string& nom, std::int16_t niveau, std::int32_t valeur,
                       const std::vector<std::pair<std::int16_t, std::int16_t>>& paires)
{
    // Mode, name, level and the score each take one record. Each pair then fills a record with two
    // 16-bit values.
    std::string f = enr(entier(mode)) + enr(chaine(nom)) + enr(entier(niveau)) + enr(long_(valeur));
    for (auto [i, etat] : paires) f += enr(entier(i) + entier(etat));
    return f;
}

// Countries 1..45 in order, the first `trouves` found.
std::vector<std::pair<std::int16_t, std::int16_t>> paires_dans_l_ordre(int trouves)
{
    std::vector<std::pair<std::int16_t, std::int16_t>> p;
    // Pairs for countries 1 to 45 in index order: -1 for found, 0 otherwise.
    for (std::int16_t i = 1; i <= 45; ++i) p.emplace_back(i, i <= trouves ? -1 : 0);
    return p;
}

class PartieSauvee : public ::testing::Test {
protected:
    Dossier_temporaire dossier;
    Port_factice port;
    Jeu jeu{port};

    void SetUp() override
    {
        // Country names are loaded so that the table is filled as in the game.
        charger_noms_pays(jeu.table_pays, *jeu.carte);
        // A game in progress: stage 2 at level 3, a few countries found.
        jeu.mode_jeu = Mode_jeu::capitales;
        jeu.niveau = Niveau::difficile;
        jeu.nom_joueur = "Hélène";
        jeu.score = 987654;
        jeu.ordre_etapes = {Etape::aucune, Etape::capitales, Etape::pays, Etape::aucune};
        jeu.table_pays[9].exclu = -1;
        // Every third country is found, 15 of 45, which leaves the 30 remaining.
        for (int i = 1; i <= NB_PAYS_2001; ++i) jeu.table_pays[i].etat = (i % 3 == 0) ? -1 : 0;
        jeu.nb_restants = 30;
        // One level-2 score, which only temporary settings carry into the file.
        jeu.nb_scores[2] = 1;
        jeu.meilleurs_scores[2][1] = {"Sam", 5000};
    }

    std::vector<std::int16_t> etats() const
    {
        std::vector<std::int16_t> v;
        for (int i = 1; i <= NB_PAYS_2001; ++i) v.push_back(jeu.table_pays[i].etat);
        return v;
    }
};

TEST_F(PartieSauvee, ParametrageNommeCinquanteEtUnEnregistrements)
{
    ASSERT_TRUE(sauver_partie(jeu, "p.CAE"));
    std::vector<std::pair<std::int16_t, std::int16_t>> paires;
    // Named settings give 2 records before the game part, then 4 game records and 45 pairs: 51
    // records, or 6528 bytes.
    for (std::int16_t i = 1; i <= 45; ++i) paires.emplace_back(i, i % 3 == 0 ? -1 : 0);
    const std::string attendu = enr(chaine(entete)) + enr(chaine("OSTRAL.SCE")) +
                                fin_partie(2, "H\xE9l\xE8ne", 3, 987654, paires);
    const std::string octets = lire("p.CAE");
    EXPECT_EQ(octets.size(), 6528u);
    // The text record begins with a two-byte length, 10 for OSTRAL.SCE, then the text.
    EXPECT_EQ(record(octets, 2).substr(0, 12), std::string("\x0A\x00OSTRAL.SCE", 12));
    // The capitals mode is written as 2.
    EXPECT_EQ(record(octets, 3).substr(0, 2), std::string("\x02\x00", 2));
    EXPECT_TRUE(memes_octets(octets, attendu));
}

TEST_F(PartieSauvee, ParametrageTemporaireEmporteOrdreEtScores)
{
    jeu.fichier_param = nom_fichier_temporaire;
    // With no scores, the file holds header, settings name, three stage records, a zero score
    // count and 49 game records: 55 in all.
    vider_meilleurs_scores(jeu);
    ASSERT_TRUE(sauver_partie(jeu, "vide.CAE"));
    const std::string vide = lire("vide.CAE");
    EXPECT_EQ(vide.size(), 55u * 128);
    // Records count from 1: record 3 is the first stage (capitales as 2), record 5 the empty third
    // stage, and record 6 the score count.
    EXPECT_EQ(record(vide, 3), enr(entier(2)));
    EXPECT_EQ(record(vide, 5), enr(entier(0)));
    EXPECT_EQ(record(vide, 6), enr(entier(0)));
    EXPECT_EQ(record(vide, 7), enr(entier(2))) << "mode_jeu";

    // Twelve entries: 5 of level 1, none of level 2, 7 of level 3, level by level.
    std::string attendu = enr(chaine(entete)) + enr(chaine("~tmp.~ce")) + enr(entier(2)) + enr(entier(1)) +
                          enr(entier(0)) + enr(entier(12));
    // Score records follow level order, each carrying its level. 100 * l - r gives 99 to 95 for
    // level 1 and 299 to 293 for level 3.
    for (std::int16_t l : {1, 3}) {
        const int n = l == 1 ? 5 : 7;
        jeu.nb_scores[l] = static_cast<std::int16_t>(n);
        for (int r = 1; r <= n; ++r) {
            jeu.meilleurs_scores[l][r] = {"N" + std::to_string(r), 100 * l - r};
            attendu += enr(score("N" + std::to_string(r), 100 * l - r, l));
        }
    }
    std::vector<std::pair<std::int16_t, std::int16_t>> paires;
    for (std::int16_t i = 1; i <= 45; ++i) paires.emplace_back(i, i % 3 == 0 ? -1 : 0);
    attendu += fin_partie(2, "H\xE9l\xE8ne", 3, 987654, paires);
    ASSERT_TRUE(sauver_partie(jeu, "douze.CAE"));
    const std::string douze = lire("douze.CAE");
    // 55 records plus 12 score records make 67.
    EXPECT_EQ(douze.size(), 67u * 128);
    EXPECT_TRUE(memes_octets(douze, attendu));
}

TEST_F(PartieSauvee, AllerRetourAvecLeParametrageTemporaire)
{
    jeu.fichier_param = nom_fichier_temporaire;
    // Œ and € exist in Windows-1252, so the name must survive the round trip.
    jeu.nom_joueur = "Zoë Œil €";
    jeu.apprentissage = true;
    jeu.aide_utilisee = true;
    ASSERT_TRUE(sauver_partie(jeu, "a.CAE"));
    const auto etats_sauves = etats();

    // Another game meanwhile, under other settings.
    jeu.fichier_param = "AUTRE.SCE";
    jeu.mode_jeu = Mode_jeu::pays;
    jeu.niveau = Niveau::facile;
    jeu.nom_joueur = "X";
    jeu.score = 1;
    jeu.ordre_etapes = {Etape::aucune, Etape::drapeaux, Etape::aucune, Etape::aucune};
    jeu.apprentissage = false;
    jeu.nb_scores[2] = 0;
    jeu.nb_scores[1] = 1;
    jeu.meilleurs_scores[1][1] = {"Autre", 7};
    for (int i = 1; i <= NB_PAYS_2001; ++i) jeu.table_pays[i].etat = 0;

    // Temporary settings come back from the file itself: the stage order and every level's scores,
    // as well as mode, level, name and score.
    ASSERT_TRUE(charger_partie(jeu, "a.CAE"));
    EXPECT_TRUE(port.messages.empty());
    EXPECT_EQ(jeu.fichier_param, "~tmp.~ce");
    EXPECT_EQ(jeu.ordre_etapes[1], Etape::capitales);
    EXPECT_EQ(jeu.ordre_etapes[2], Etape::pays);
    EXPECT_EQ(jeu.ordre_etapes[3], Etape::aucune);
    EXPECT_EQ(jeu.nb_scores[1], 0);
    EXPECT_EQ(jeu.meilleurs_scores[1][1].nom, "");
    EXPECT_EQ(jeu.nb_scores[2], 1);
    EXPECT_EQ(jeu.meilleurs_scores[2][1].nom, "Sam");
    EXPECT_EQ(jeu.meilleurs_scores[2][1].score, 5000);
    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::capitales);
    EXPECT_EQ(jeu.niveau, Niveau::difficile);
    EXPECT_EQ(jeu.nom_joueur, "Zoë Œil €");
    EXPECT_EQ(jeu.score, 987654);
    EXPECT_EQ(etats(), etats_sauves) << "the stage set-up ran before the states were restored";
    EXPECT_EQ(jeu.nb_restants, 30);
    // 45 countries less the one excluded gives 44.
    EXPECT_EQ(jeu.nb_pays_jeu, 44) << "counted by the stage set-up from the exclusions kept";
    EXPECT_EQ(jeu.table_pays[9].exclu, -1) << "the temporary settings' flags stay as they were";
    EXPECT_FALSE(jeu.apprentissage) << "not part of a saved game";
    EXPECT_TRUE(std::filesystem::exists("a.CAE")) << "deleting a resumed game is the dialog's business";
}

TEST_F(PartieSauvee, ParametrageNommeSupprimeDepuisLaSauvegarde)
{
    jeu.fichier_param = "MONDE.SCE";
    // Writes MONDE.SCE with country 9 excluded and the level-2 score.
    ASSERT_TRUE(ecrire_fichier_param(jeu, true));
    ASSERT_TRUE(sauver_partie(jeu, "b.CAE"));
    const auto etats_sauves = etats();

    // While the settings file exists, the load takes them from it.
    jeu.table_pays[9].exclu = 0;
    jeu.nb_scores[2] = 0;
    ASSERT_TRUE(charger_partie(jeu, "b.CAE"));
    EXPECT_EQ(jeu.table_pays[9].exclu, -1);
    EXPECT_EQ(jeu.nb_scores[2], 1);
    EXPECT_EQ(jeu.ordre_etapes[1], Etape::capitales);

    std::filesystem::remove("MONDE.SCE");
    // With the settings file gone, loading still succeeds without a message. It falls back to the
    // default order with no scores and no exclusions, while the game part is restored.
    ASSERT_TRUE(charger_partie(jeu, "b.CAE"));
    EXPECT_TRUE(port.messages.empty());
    EXPECT_EQ(jeu.fichier_param, "MONDE.SCE");
    EXPECT_EQ(jeu.ordre_etapes[1], Etape::pays);
    EXPECT_EQ(jeu.ordre_etapes[2], Etape::capitales);
    EXPECT_EQ(jeu.ordre_etapes[3], Etape::drapeaux);
    for (int i = 1; i <= NB_PAYS_2001; ++i) EXPECT_EQ(jeu.table_pays[i].exclu, 0);
    for (int l = 1; l <= 3; ++l) EXPECT_EQ(jeu.nb_scores[l], 0);
    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::capitales);
    EXPECT_EQ(jeu.niveau, Niveau::difficile);
    EXPECT_EQ(jeu.nom_joueur, "Hélène");
    EXPECT_EQ(jeu.score, 987654);
    EXPECT_EQ(etats(), etats_sauves);
    EXPECT_EQ(jeu.nb_restants, 30);
}

TEST_F(PartieSauvee, LIndexDeChaquePaireDesigneLePays)
{
    // Thirty countries found, given in reverse order of their indexes.
    std::vector<std::pair<std::int16_t, std::int16_t>> paires;
    // Indexes run from 45 down to 1, and those above 15 are found: 30 found leaves 15.
    for (std::int16_t i = 45; i >= 1; --i) paires.emplace_back(i, i > 15 ? -1 : 0);
    // Stage order 1, 2, 3 and no scores, then a game in mode 1 at level 2.
    fixture::ecrire("c.CAE", enr(chaine(entete)) + enr(chaine("~tmp.~ce")) + enr(entier(1)) + enr(entier(2)) +
                                 enr(entier(3)) + enr(entier(0)) + fin_partie(1, "Ana", 2, 4242, paires));
    ASSERT_TRUE(charger_partie(jeu, "c.CAE"));
    EXPECT_EQ(jeu.nb_restants, 15);
    EXPECT_EQ(jeu.table_pays[1].etat, 0);
    EXPECT_EQ(jeu.table_pays[15].etat, 0);
    EXPECT_EQ(jeu.table_pays[16].etat, -1);
    EXPECT_EQ(jeu.table_pays[45].etat, -1);
    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::pays);
    EXPECT_EQ(jeu.niveau, Niveau::moyen);
    EXPECT_EQ(jeu.score, 4242);
}

TEST_F(PartieSauvee, UnFichierEndommageEstRefuseEnEntier)
{
    // Opening records for named and temporary settings, reused to build the damaged files.
    const std::string nomme = enr(chaine(entete)) + enr(chaine("OSTRAL.SCE"));
    const std::string temp = enr(chaine(entete)) + enr(chaine("~tmp.~ce")) + enr(entier(1)) + enr(entier(2)) +
                             enr(entier(3));
    const std::string jeu_ok = fin_partie(1, "Ana", 2, 4242, paires_dans_l_ordre(10));
    // Replaces the pair at a position counted from 1 with the given index and state.
    auto paires_avec = [](int position, std::int16_t i, std::int16_t etat) {
        auto p = paires_dans_l_ordre(10);
        p[position - 1] = {i, etat};
        return p;
    };
    std::string onze;
    // Eleven level-3 scores, one more than the ten a level may hold.
    for (int r = 1; r <= 11; ++r) onze += enr(score("N", 10 - r, 3));
    std::string nom_debordant = enr(chaine("Ana"));
    // Raises the name's length to 127, more than the 126 bytes left in a record after the two
    // length bytes.
    nom_debordant[0] = '\x7F';

    const std::string endommagee = "Partie illisible";
    struct Cas {
        const char* nom;
        std::string octets;
        std::string titre;
    };
    // Each case gives the damage, the bytes on disk and the title expected. A bad, empty or
    // overflowing header gives Pas possible, and a settings path outside the game or without an
    // extension gives Partie refusée. Every other case gives Partie illisible.
    const std::vector<Cas> cas{
        {"ancien entête", enr(chaine("Version 2.10 du 01/01/2000")) + nomme.substr(128) + jeu_ok, "Pas possible"},
        {"fichier vide", "", "Pas possible"},
        {"entête qui déborde", enr(entier(300)), "Pas possible"},
        {"chemin de paramétrage qui déborde", enr(chaine(entete)) + enr(entier(200)) + jeu_ok, endommagee},
        {"étape 0", nomme + fin_partie(0, "Ana", 2, 1, paires_dans_l_ordre(0)), endommagee},
        {"étape 4", nomme + fin_partie(4, "Ana", 2, 1, paires_dans_l_ordre(0)), endommagee},
        {"niveau de jeu 0", nomme + fin_partie(1, "Ana", 0, 1, paires_dans_l_ordre(0)), endommagee},
        {"niveau de jeu 4", nomme + fin_partie(1, "Ana", 4, 1, paires_dans_l_ordre(0)), endommagee},
        {"nom qui déborde", nomme + enr(entier(1)) + nom_debordant + jeu_ok.substr(2 * 128), endommagee},
        {"index 0", nomme + fin_partie(1, "Ana", 2, 1, paires_avec(7, 0, 0)), endommagee},
        {"index 46", nomme + fin_partie(1, "Ana", 2, 1, paires_avec(45, 46, 0)), endommagee},
        {"pays donné deux fois", nomme + fin_partie(1, "Ana", 2, 1, paires_avec(2, 1, 0)), endommagee},
        {"état 1", nomme + fin_partie(1, "Ana", 2, 1, paires_avec(3, 3, 1)), endommagee},
        {"fichier tronqué", (nomme + jeu_ok).substr(0, 50 * 128), endommagee},
        {"paire coupée", (nomme + jeu_ok).substr(0, 50 * 128 + 3), endommagee},
        {"étape embarquée 9", enr(chaine(entete)) + enr(chaine("~tmp.~ce")) + enr(entier(9)) + enr(entier(0)) +
                                   enr(entier(0)) + enr(entier(0)) + jeu_ok,
         endommagee},
        {"nombre de scores négatif", temp + enr(entier(-1)) + jeu_ok, endommagee},
        {"score de niveau 4", temp + enr(entier(1)) + enr(score("N", 1, 4)) + jeu_ok, endommagee},
        {"onzième score d'un niveau", temp + enr(entier(11)) + onze + jeu_ok, endommagee},
        {"scores annoncés mais absents", temp + enr(entier(3)) + enr(score("N", 1, 1)) + jeu_ok, endommagee},
        {"paramétrage hors du jeu", enr(chaine(entete)) + enr(chaine("/home/moi/.bashrc")) + jeu_ok,
         "Partie refusée"},
        {"paramétrage sans extension", enr(chaine(entete)) + enr(chaine("OSTRAL")) + jeu_ok, "Partie refusée"},
    };
    // Each case starts from a fresh message list and the same jeu, so a refusal must leave no
    // partial change behind.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        fixture::ecrire("d.CAE", c.octets);
        port.messages.clear();
        const std::string avant = instantane(jeu);
        EXPECT_FALSE(charger_partie(jeu, "d.CAE"));
        ASSERT_EQ(port.messages.size(), 1u);
        EXPECT_EQ(port.messages[0].titre, c.titre);
        EXPECT_EQ(port.messages[0].icone, Icone::arret);
        EXPECT_EQ(instantane(jeu), avant);
        EXPECT_TRUE(memes_octets(lire("d.CAE"), c.octets)) << "a refused game stays on disk";
    }
    EXPECT_EQ(port.messages.size(), 1u);
}

TEST_F(PartieSauvee, MessageDeLAncienneVersion)
{
    fixture::ecrire("v.CAE", enr(chaine("Version 2.00 du 01/06/1999")));
    EXPECT_FALSE(charger_partie(jeu, "v.CAE"));
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].texte,
              "Impossible de reprendre avec le jeu en version Version 3.00 du 03/11/2001 une parte "
              "interrompue avec une version antérieure du jeu !");
    EXPECT_EQ(port.messages[0].titre, "Pas possible");
    EXPECT_EQ(port.messages[0].icone, Icone::arret);
}

TEST_F(PartieSauvee, EcritureImpossibleOuTexteTropLong)
{
    // The missing folder makes the write fail.
    EXPECT_FALSE(sauver_partie(jeu, "absent/p.CAE"));
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].titre, "Ecriture impossible");

    // 134 characters cannot fit in a 128-byte record, so the save is refused before any file is
    // created.
    jeu.fichier_param = std::string(130, 'd') + ".SCE";
    EXPECT_FALSE(sauver_partie(jeu, "long.CAE"));
    ASSERT_EQ(port.messages.size(), 2u);
    EXPECT_NE(port.messages[1].texte.find("trop long"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists("long.CAE"));
}

TEST_F(PartieSauvee, FichierIllisible)
{
    // A file that does not exist cannot be read.
    EXPECT_FALSE(charger_partie(jeu, "absent.CAE"));
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].titre, "Lecture impossible");
}

}  // namespace
