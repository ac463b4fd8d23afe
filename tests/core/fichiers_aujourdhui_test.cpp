// The files of the map of today, byte for byte from their documented layouts
// (those of 2001 with 47 countries and their own header), their damaged cases,
// and what each map makes of the other's files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/instantane_dossier.hpp"
#include "core/instantane_jeu.hpp"
#include "core/jeu_demarre.hpp"
#include "core/octets_fixture.hpp"
#include "data/etats.hpp"
#include "engine/commandes/partie_en_cours.hpp"
#include "engine/commandes/sauvegarde_partie.hpp"
#include "files/fichier_infos.hpp"
#include "files/fichier_ini.hpp"
#include "files/fichier_param.hpp"
#include "files/partie_sauvee.hpp"
#include "files/texte_cp1252.hpp"
#include "engine/regles/fichiers_param.hpp"

using namespace fixture;

namespace {

const Carte& aujourdhui = carte_aujourdhui();

std::string scores_fixture()
{
    return enr(score("Zo\xEB", 999990, 1)) + enr(score("L\xE9o", 999000, 1)) + enr(score("Ana", 12345, 3));
}

// The settings of the fixture: stages 3, 1, 2, even countries left out.
Parametrage parametrage_fixture()
{
    Parametrage p = parametrage_par_defaut(aujourdhui);
    p.ordre_etapes = {Etape::aucune, Etape::drapeaux, Etape::pays, Etape::capitales};
    for (int i = 2; i <= 47; i += 2) p.exclus[i] = -1;
    p.meilleurs_scores[1][1] = {"Zoë", 999990};
    p.meilleurs_scores[1][2] = {"Léo", 999000};
    p.meilleurs_scores[3][1] = {"Ana", 12345};
    p.nb_scores = {0, 2, 0, 1};
    return p;
}

TEST(FichierParamAujourdhui, QuaranteSeptDrapeauxSousSonEnteteOctetPourOctet)
{
    const std::string sans_scores = debut_param({3, 1, 2}, -1, entete_aujourdhui, 47);
    ASSERT_EQ(sans_scores.size(), 52u * 128);
    EXPECT_EQ(record(sans_scores, 1).substr(0, 43), std::string("\x29\x00", 2) + entete_aujourdhui);

    EXPECT_TRUE(memes_octets(octets_fichier_param(parametrage_fixture(), false, aujourdhui), sans_scores));
    EXPECT_TRUE(
        memes_octets(octets_fichier_param(parametrage_fixture(), true, aujourdhui), sans_scores + scores_fixture()));

    const Parametrage_lu lu = interpreter_fichier_param(sans_scores + scores_fixture(), aujourdhui);
    EXPECT_TRUE(lu.interpretable);
    EXPECT_EQ(lu.disposition, 3);
    EXPECT_EQ(lu.parametrage, parametrage_fixture());
    EXPECT_EQ(lu.parametrage.exclus.size(), 48u);
}

// What the map of today makes of settings files that are not its own or are
// damaged: the defaults, and the scores read before the damage.
TEST(FichierParamAujourdhui, FichiersEndommagesOuDeLAutreCarte)
{
    const std::string bon = debut_param({3, 1, 2}, -1, entete_aujourdhui, 47) + scores_fixture();
    std::string entete_abime = bon;
    entete_abime[2 + 40] = '5';  // "... janvier 2025"
    struct Cas {
        const char* nom;
        std::string octets;
        bool interpretable;
        int scores;
    };
    const std::vector<Cas> cas{
        {"coupé dans les drapeaux", bon.substr(0, 30 * 128), false, 0},
        {"coupé après le premier score", bon.substr(0, 53 * 128), true, 1},
        {"un octet de trop", bon + std::string(1, '\0'), false, 3},
        {"plus long que le format", bon + std::string(100 * 128, '\0'), false, 0},
        {"en-tête inconnu", entete_abime, false, 0},
        {"en-tête de 2001, 47 drapeaux", debut_param({3, 1, 2}, -1, entete, 47) + scores_fixture(), false, 0},
        {"fichier de 2001", debut_param({3, 1, 2}, -1) + scores_fixture(), false, 0},
        {"ancienne disposition 1 de 2001", scores_fixture(), false, 0},
        {"ancienne disposition 2 de 2001", enr(chaine("Version 2.10")) + bon.substr(5 * 128), false, 0},
        {"fichier vide", "", false, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const Parametrage_lu lu = interpreter_fichier_param(c.octets, aujourdhui);
        EXPECT_EQ(lu.interpretable, c.interpretable);
        EXPECT_EQ(lu.parametrage.nb_scores[1] + lu.parametrage.nb_scores[3], c.scores);
        if (!c.interpretable) {
            EXPECT_EQ(lu.parametrage.ordre_etapes, Parametrage{}.ordre_etapes);
            EXPECT_EQ(lu.parametrage.exclus, parametrage_par_defaut(aujourdhui).exclus);
        }
    }

    // And the map of 2001 reads none of today's, even one whose two last
    // flags would read as empty scores.
    for (std::int16_t exclus : {-1, 0}) {
        SCOPED_TRACE(exclus);
        const Parametrage_lu sur_2001 = interpreter_fichier_param(
            debut_param({3, 1, 2}, exclus, entete_aujourdhui, 47) + scores_fixture(), carte_2001());
        EXPECT_FALSE(sur_2001.interpretable);
        EXPECT_EQ(sur_2001.parametrage.exclus, parametrage_par_defaut(carte_2001()).exclus);
        EXPECT_EQ(sur_2001.parametrage.nb_scores[1], 0);
    }
}

// Mode, name, level, score and the pairs given, index first.
std::string fin_partie(std::int16_t mode, const std::string& nom, std::int16_t niveau, std::int32_t valeur,
                       int nb_pays, int trouves)
{
    std::string f = enr(entier(mode)) + enr(chaine(nom)) + enr(entier(niveau)) + enr(long_(valeur));
    for (std::int16_t i = 1; i <= nb_pays; ++i) f += enr(entier(i) + entier(i <= trouves ? -1 : 0));
    return f;
}

Partie_sauvee partie_fixture()
{
    Partie_sauvee p;
    p.fichier_param = "OSTRAL26.SCE";
    p.etape = Etape::capitales;
    p.nom_joueur = "Hélène";
    p.niveau = Niveau::difficile;
    p.score = 987654;
    p.etats.assign(48, 0);
    for (int i = 1; i <= 20; ++i) p.etats[i] = -1;
    return p;
}

TEST(PartieSauveeAujourdhui, QuaranteSeptPaysSousSonEnteteOctetPourOctet)
{
    const std::string attendu = enr(chaine(entete_aujourdhui)) + enr(chaine("OSTRAL26.SCE")) +
                                fin_partie(2, "H\xE9l\xE8ne", 3, 987654, 47, 20);
    ASSERT_EQ(attendu.size(), 53u * 128);
    EXPECT_TRUE(memes_octets(octets_partie_sauvee(partie_fixture(), aujourdhui), attendu));

    const Partie_lue lu = interpreter_partie_sauvee(attendu, aujourdhui);
    ASSERT_FALSE(lu.refus);
    EXPECT_EQ(lu.partie.etats, partie_fixture().etats);
    EXPECT_EQ(lu.partie.nom_joueur, "Hélène");
    EXPECT_EQ(lu.partie.score, 987654);

    // With the temporary settings, their stages and scores come first, as in 2001.
    Partie_sauvee temporaire = partie_fixture();
    temporaire.fichier_param = nom_fichier_temporaire;
    temporaire.parametrage =
        Parametrage_embarque{{Etape::aucune, Etape::capitales, Etape::drapeaux, Etape::aucune}, {}, {}};
    temporaire.parametrage->meilleurs_scores[2][1] = {"Sam", 5000};
    temporaire.parametrage->nb_scores[2] = 1;
    EXPECT_TRUE(memes_octets(octets_partie_sauvee(temporaire, aujourdhui),
                             enr(chaine(entete_aujourdhui)) + enr(chaine("~tmp.~ce")) + enr(entier(2)) +
                                 enr(entier(3)) + enr(entier(0)) + enr(entier(1)) + enr(score("Sam", 5000, 2)) +
                                 fin_partie(2, "H\xE9l\xE8ne", 3, 987654, 47, 20)));
}

TEST(PartieSauveeAujourdhui, FichiersEndommagesOuDeLAutreCarte)
{
    const std::string nomme = enr(chaine(entete_aujourdhui)) + enr(chaine("OSTRAL26.SCE"));
    const std::string bon = nomme + fin_partie(1, "Ana", 2, 4242, 47, 10);
    std::string pays_48 = bon;
    pays_48.replace(52 * 128, 2, entier(48));
    struct Cas {
        const char* nom;
        std::string octets;
        const Carte& carte;
        Refus_partie refus;
        const Carte* autre_carte;
    };
    const std::vector<Cas> cas{
        {"coupé", bon.substr(0, 40 * 128), aujourdhui, Refus_partie::endommagee, nullptr},
        {"sans ses deux derniers pays", nomme + fin_partie(1, "Ana", 2, 4242, 45, 10), aujourdhui,
         Refus_partie::endommagee, nullptr},
        {"pays 48", pays_48, aujourdhui, Refus_partie::endommagee, nullptr},
        {"plus long que le format", bon + std::string(200 * 128, '\0'), aujourdhui, Refus_partie::endommagee,
         nullptr},
        {"en-tête inconnu", enr(chaine("Version 3.00 - Europe au 1er janvier 2027")) + bon.substr(128), aujourdhui,
         Refus_partie::version, nullptr},
        {"partie de 2001", enr(chaine(entete)) + enr(chaine("OSTRAL.SCE")) + fin_partie(1, "Ana", 2, 4242, 45, 10),
         aujourdhui, Refus_partie::autre_carte, &carte_2001()},
        {"partie d'aujourd'hui sur la carte de 2001", bon, carte_2001(), Refus_partie::autre_carte, &aujourdhui},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const Partie_lue lu = interpreter_partie_sauvee(c.octets, c.carte);
        ASSERT_TRUE(lu.refus);
        EXPECT_EQ(*lu.refus, c.refus);
        EXPECT_EQ(lu.autre_carte, c.autre_carte);
    }
}

TEST(FichierInfosAujourdhui, QuaranteSeptFichesEtCellesDeLAutreCarte)
{
    Fiches_infos fiches(48);
    std::string attendu;
    for (int i = 1; i <= 47; ++i) {
        fiches[i] = {noms_pays_aujourdhui[i - 1].nom_officiel, "Ligne " + std::to_string(i) + "\nfin"};
        attendu += enr(chaine(utf8_vers_cp1252(fiches[i].nom)) + chaine("Ligne " + std::to_string(i) + "\r\nfin"),
                       650);
    }
    ASSERT_EQ(attendu.size(), taille_fichier_infos(aujourdhui));
    ASSERT_EQ(attendu.size(), 47u * 650);
    EXPECT_TRUE(memes_octets(octets_fichier_infos(fiches), attendu));
    EXPECT_EQ(record(attendu, 47, 650).substr(0, 22), chaine("R\xE9publique du Kosovo"));

    const Fiches_lues lues = interpreter_fiches_infos(attendu, aujourdhui);
    EXPECT_TRUE(lues.entier);
    EXPECT_EQ(lues.lisibles(), 47);
    EXPECT_EQ(lues.fiches[47], fiches[47]);
    EXPECT_EQ(interpreter_texte_info(attendu, 46, aujourdhui), "Ligne 46\nfin");

    // The file has no header: each map reads the records it has room for, and
    // a file of the other size is not whole.
    const std::string de_2001 = attendu.substr(0, 45 * 650);
    struct Cas {
        const char* nom;
        std::string octets;
        const Carte& carte;
        int lisibles;
    };
    const std::vector<Cas> cas{
        {"fichier de 2001 sur la carte d'aujourd'hui", de_2001, aujourdhui, 45},
        {"fichier d'aujourd'hui sur la carte de 2001", attendu, carte_2001(), 45},
        {"coupé dans la fiche 30", attendu.substr(0, 29 * 650 + 1), aujourdhui, 29},
        {"fiche 12 qui déborde", attendu.substr(0, 11 * 650) + enr(entier(700), 650) + attendu.substr(12 * 650),
         aujourdhui, 46},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const Fiches_lues l = interpreter_fiches_infos(c.octets, c.carte);
        EXPECT_FALSE(l.entier);
        EXPECT_EQ(l.lisibles(), c.lisibles);
        EXPECT_EQ(l.fiches.size(), static_cast<std::size_t>(c.carte.nb_pays()) + 1);
    }
    EXPECT_EQ(interpreter_texte_info(de_2001, 47, aujourdhui), "");
    EXPECT_EQ(interpreter_texte_info(attendu, 47, carte_2001()), "");
}

// The game started on the map of today in an empty folder: its own files, and
// none of 2001.
class Demarrage_aujourdhui : public Jeu_demarre {
protected:
    Demarrage_aujourdhui() : Jeu_demarre(carte_aujourdhui()) {}
};

TEST_F(Demarrage_aujourdhui, SesFichiersEtJamaisCeuxDe2001)
{
    EXPECT_EQ(noms(instantane(dossier.chemin())), (std::set<std::string>{"OSTRAL26.INF"}));
    const std::string infos = lire("OSTRAL26.INF");
    ASSERT_EQ(infos.size(), 47u * 650);
    EXPECT_TRUE(memes_octets(record(infos, 7, 650),
                             enr(chaine("R\xE9publique de Serbie") + chaine(utf8_vers_cp1252(texte_fiche_attente)),
                                 650)));
    EXPECT_EQ(jeu.fichier_param, "OSTRAL26.SCE");

    // The pointer file of today: one record naming the settings file, as in 2001.
    ASSERT_TRUE(ecrire_fichier_ini(jeu, "EUROPE26.SCE"));
    EXPECT_TRUE(memes_octets(lire("OSTRAL26.INI"), enr(chaine("EUROPE26.SCE"))));
    ASSERT_TRUE(ecrire_fichier_param(jeu, true));
    EXPECT_TRUE(memes_octets(lire("OSTRAL26.SCE"), debut_param({1, 2, 3}, 0, entete_aujourdhui, 47)));
    EXPECT_FALSE(std::filesystem::exists("OSTRAL.INI"));
    EXPECT_FALSE(std::filesystem::exists("OSTRAL.SCE"));
}

// Each map follows its own pointer file only; a damaged one is ignored.
TEST_F(Demarrage_aujourdhui, SonFichierDeDemarrageSeulement)
{
    ecrire("OSTRAL.INI", enr(chaine("EUROPE.SCE")));
    struct Cas {
        const char* nom;
        std::optional<std::string> pointeur;
        std::string fichier_param;
    };
    const std::vector<Cas> cas{
        {"celui de 2001 seul", std::nullopt, "OSTRAL26.SCE"},
        {"le sien", enr(chaine("EUROPE26.SCE")), "EUROPE26.SCE"},
        {"coupé", enr(chaine("EUROPE26.SCE")).substr(0, 1), "OSTRAL26.SCE"},
        {"trop long", enr(chaine("EUROPE26.SCE")) + "x", "OSTRAL26.SCE"},
        {"longueur qui déborde", enr(entier(200)), "OSTRAL26.SCE"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::filesystem::remove("OSTRAL26.INI");
        if (c.pointeur) ecrire("OSTRAL26.INI", *c.pointeur);
        initialiser_programme(jeu);
        EXPECT_EQ(jeu.fichier_param, c.fichier_param);
    }

    // And the map of 2001 never follows today's.
    std::filesystem::remove("OSTRAL.INI");
    ecrire("OSTRAL26.INI", enr(chaine("EUROPE26.SCE")));
    adopter_carte(jeu, carte_2001());
    initialiser_programme(jeu);
    EXPECT_EQ(jeu.fichier_param, "OSTRAL.SCE");
}

// A saved game of the other map is refused, its map named, the file kept and
// the game in progress untouched, both ways.
class Partie_d_une_autre_carte : public Jeu_demarre, public ::testing::WithParamInterface<bool> {};

TEST_P(Partie_d_une_autre_carte, RefuseeEnNommantSaCarte)
{
    const bool sur_2001 = GetParam();
    const Carte& carte = sur_2001 ? carte_2001() : carte_aujourdhui();
    const Carte& autre = sur_2001 ? carte_aujourdhui() : carte_2001();
    if (!sur_2001) {
        adopter_carte(jeu, carte);
        initialiser_programme(jeu);
    }
    const std::string octets = sur_2001 ? enr(chaine(entete_aujourdhui)) + enr(chaine("OSTRAL26.SCE")) +
                                              fin_partie(1, "Ana", 2, 4242, 47, 10)
                                        : enr(chaine(entete)) + enr(chaine("OSTRAL.SCE")) +
                                              fin_partie(1, "Ana", 2, 4242, 45, 10);
    ecrire("autre.CAE", octets);
    commencer(Choix_niveau::moyen, "Bob");
    bien_repondre();
    oublier();
    const std::string avant = instantane(jeu);

    EXPECT_FALSE(charger_partie(jeu, "autre.CAE"));
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].titre, "Partie d'une autre carte");
    EXPECT_EQ(port.messages[0].texte, "La partie enregistrée dans « autre.CAE » se joue sur la carte « " + autre.nom +
                                          " » ; choisissez cette carte dans le menu Affichage, Carte, pour la "
                                          "reprendre.");
    EXPECT_EQ(port.messages[0].icone, Icone::exclamation);
    EXPECT_EQ(instantane(jeu), avant);
    EXPECT_EQ(jeu.carte, &carte);
    EXPECT_TRUE(memes_octets(lire("autre.CAE"), octets)) << "the file stays as it was";

    // Through the window, once the game is given up: the window stays open
    // and the file on disk.
    port.reponses = {Reponse::oui};
    port.sur_partie_en_cours = [](Modele_partie_en_cours& m) {
        m.selecteur.choisir_fichier("autre.CAE");
        m.Bouton_OK_Click();
        EXPECT_FALSE(m.fermee);
        m.Bouton_annuler_Click();
    };
    commande_lire(jeu);
    EXPECT_EQ(port.messages.back().titre, "Partie d'une autre carte");
    EXPECT_TRUE(memes_octets(lire("autre.CAE"), octets));

    // On its own map, the same file is resumed.
    ASSERT_TRUE(changer_de_carte(jeu, autre));
    port.sur_partie_en_cours = [](Modele_partie_en_cours& m) {
        m.selecteur.choisir_fichier("autre.CAE");
        m.Bouton_OK_Click();
        EXPECT_TRUE(m.fermee);
    };
    commande_lire(jeu);
    EXPECT_EQ(jeu.nom_joueur, "Ana");
    EXPECT_EQ(jeu.nb_restants, autre.nb_pays() - 10);
    EXPECT_EQ(nb_pays(jeu.table_pays), autre.nb_pays());
}

INSTANTIATE_TEST_SUITE_P(DeuxSens, Partie_d_une_autre_carte, ::testing::Values(true, false),
                         [](const auto& cas) { return cas.param ? "sur_2001" : "sur_aujourdhui"; });

}  // namespace
