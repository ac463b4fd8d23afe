// Start-up in the game folder, with each start-up file present or not.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "data/geometrie.hpp"
#include "core/dossier_temporaire.hpp"
#include "engine/commandes/demarrage.hpp"
#include "engine/socle/jeu.hpp"
#include "files/enregistrements.hpp"
#include "engine/regles/fichiers_param.hpp"
#include "files/fichier_ini.hpp"
#include "files/fichier_param.hpp"
#include "files/fichiers.hpp"
#include "core/octets_fixture.hpp"
#include "core/port_factice.hpp"

namespace fs = std::filesystem;

namespace {

// Each test runs in the fresh folder that dossier makes its working directory. Members are built
// in declaration order, so dossier changes the folder before jeu exists, and port is declared
// before jeu, which is built from it.
class Demarrage : public ::testing::Test {
protected:
    // Runs the two start-up stages in this order. FichierDeDemarrage calls the same pair by hand
    // on its own game.
    void demarrer()
    {
        preparer_ecran_attente(jeu);
        charger_ecran_principal(jeu);
    }

    // A best-scores file of the oldest kind: score records only.
    static void ecrire_ancien_fichier(const std::string& nom, const std::string& joueur)
    {
        // Writes one record of the old layout: the player's name, the score 999000, then 1.
        // AncienFichierSeulRepris reads back the name and the score. If the write fails,
        // ASSERT_TRUE leaves only this helper, so the calling test goes on and fails later.
        Ecrivain_enregistrements e;
        e.nouveau().chaine(joueur).long_(999000).entier(1);
        ASSERT_TRUE(remplacer_fichier(nom, e.octets()));
    }

    Dossier_temporaire dossier;
    Port_factice port;
    Jeu jeu{port};
};

}  // namespace

// In an empty folder only the info file is created, at 29250 bytes, which is 45 records of 650 as
// in the sheet editor tests. The settings and ini files stay unwritten, and the player gets
// exactly one message.
TEST_F(Demarrage, PremierLancementDansUnDossierVide)
{
    demarrer();
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].titre, "Création du fichier Info");
    EXPECT_EQ(fs::file_size("OSTRAL.INF"), 29250u);
    EXPECT_EQ(jeu.fichier_param, "OSTRAL.SCE");
    EXPECT_EQ(jeu.ordre_etapes, (Ordre_etapes{Etape::aucune, Etape::pays, Etape::capitales, Etape::drapeaux}));
    EXPECT_EQ(jeu.nb_scores, (std::array<std::int16_t, 4>{0, 0, 0, 0}));
    EXPECT_FALSE(fichier_existe("OSTRAL.SCE"));
    EXPECT_FALSE(fichier_existe("OSTRAL.INI"));

    EXPECT_EQ(jeu.fichier_aide, "OSTRAL.HLP");
    EXPECT_EQ(jeu.table_pays[36].nom_officiel, "Royaume Uni de Grande Bretagne et d'Irlande du Nord");
    EXPECT_EQ(jeu.table_pays[39].capitale, "Andorre la Vieille");
    // Slot 0 of the country table holds no country; countries are numbered from 1.
    EXPECT_TRUE(jeu.table_pays[0].nom_officiel.empty());
    EXPECT_EQ(jeu.hauteur_cadre, 188);
    EXPECT_EQ(jeu.largeur_cadre, 200);
    EXPECT_EQ(port.graine, 123456789u);
    // Each country from 1 to NB_PAYS_2001 takes its positions from the geometry table, and all
    // three of its controls start hidden.
    for (int i = 1; i <= NB_PAYS_2001; ++i) {
        const Donnees_pays& d = jeu.table_pays[i];
        const Geometrie_pays& g = geometrie_pays_2001[i];
        EXPECT_EQ(d.haut_pays, g.haut_pays);
        EXPECT_EQ(d.gauche_pays, g.gauche_pays);
        EXPECT_EQ(d.haut_rond, g.haut_rond);
        EXPECT_EQ(d.gauche_rond, g.gauche_rond);
        EXPECT_FALSE(jeu.plateau.rond[i].Visible || jeu.plateau.pays[i].Visible || jeu.plateau.inv[i].Visible);
    }
    // A negative top is kept as given. disposition_test also puts country 29 back to -2.
    EXPECT_EQ(jeu.table_pays[29].haut_pays, -2);

    // Sound paths are absolute: the working folder, a slash, then the file name.
    const std::string dossier_jeu = fs::current_path().string() + "/";
    EXPECT_EQ(jeu.sons[1], dossier_jeu + "carte_er.wav");
    EXPECT_EQ(jeu.sons[5], dossier_jeu + "carte_hl.wav");
    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::aucun);
    EXPECT_EQ(jeu.niveau, Niveau::aucun);
    EXPECT_TRUE(jeu.partie_vierge);
    EXPECT_FALSE(jeu.partie_terminee);
    EXPECT_FALSE(jeu.plateau.que_faire.Visible);
    EXPECT_FALSE(jeu.plateau.Boite_score.Visible);
}

TEST_F(Demarrage, AncienFichierDesScores)
{
    // Beside a current file, the old one is deleted unread.
    ecrire_ancien_fichier("OSTRAL.SCO", "Ancien");
    ecrire_ancien_fichier("OSTRAL.SCE", "Actuel");
    demarrer();
    EXPECT_FALSE(fichier_existe("OSTRAL.SCO"));
    ASSERT_EQ(jeu.nb_scores[1], 1);
    EXPECT_EQ(jeu.meilleurs_scores[1][1].nom, "Actuel");
}

TEST_F(Demarrage, AncienFichierSeulRepris)
{
    ecrire_ancien_fichier("OSTRAL.SCO", "Ancien");
    demarrer();
    EXPECT_FALSE(fichier_existe("OSTRAL.SCO"));
    ASSERT_EQ(jeu.nb_scores[1], 1);
    EXPECT_EQ(jeu.meilleurs_scores[1][1].nom, "Ancien");
    EXPECT_EQ(jeu.meilleurs_scores[1][1].score, 999000);
    // The old file is rewritten as 51 records of 128 bytes, the same size as a settings file saved
    // with its scores in dialogue_parametrage_test.
    EXPECT_EQ(fs::file_size("OSTRAL.SCE"), 51u * 128u);  // converted to the current layout
}

TEST_F(Demarrage, FichierDeDemarrage)
{
    struct Cas {
        std::string pointe;
        std::string attendu;
        bool message;
    };
    // In each case, pointe is the name written into the ini file and attendu is the settings name
    // the game ends with. message says whether "Fichier de démarrage ignoré" must appear.
    const Cas cas[] = {
        {"absent.SCE", "absent.SCE", false},          // named but missing: defaults, pointer kept
        {"/etc/passwd", "OSTRAL.SCE", true},          // not a settings file: ignored, with a message
        {"~tmp.~ce", "~tmp.~ce", false},
        // The system would open "TEMOIN.TXT" and the conversion would rewrite it.
        {std::string("TEMOIN.TXT\0.SCE", 15), "OSTRAL.SCE", true},
    };
    // The witness file must still hold its ten digits after every case.
    fixture::ecrire("TEMOIN.TXT", "0123456789");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.pointe);
        // A new port and a new game for each case, so messages and state never carry over from one
        // case to the next.
        Port_factice port_cas;
        Jeu jeu_cas(port_cas);
        ASSERT_TRUE(ecrire_fichier_ini(jeu_cas, c.pointe));
        // The ini bytes are taken before start-up and compared after it. Start-up must leave the
        // ini as it is, even when it ignores the name it holds.
        const auto avant = lire_fichier(carte_2001().fichier_ini, TAILLE_ENREGISTREMENT);
        port_cas.ecran = {1024, 768, 32};
        preparer_ecran_attente(jeu_cas);
        charger_ecran_principal(jeu_cas);
        EXPECT_EQ(jeu_cas.fichier_param, c.attendu);
        EXPECT_EQ(jeu_cas.ordre_etapes, (Ordre_etapes{Etape::aucune, Etape::pays, Etape::capitales, Etape::drapeaux}));
        EXPECT_EQ(lire_fichier(carte_2001().fichier_ini, TAILLE_ENREGISTREMENT), avant);
        bool message_vu = false;
        // OR over every message, so other messages shown during start-up do not change the result.
        for (const auto& m : port_cas.messages) message_vu |= m.titre == "Fichier de démarrage ignoré";
        EXPECT_EQ(message_vu, c.message);
    }
    EXPECT_EQ(fixture::lire("TEMOIN.TXT"), "0123456789");
}

TEST_F(Demarrage, FichiersQuiNeSontPasDesFichiersOuTropGros)
{
    // A pipe would hold start-up forever, a device would fill the memory.
    ASSERT_EQ(::mkfifo("OSTRAL.INI", 0600), 0);
    demarrer();
    EXPECT_EQ(jeu.fichier_param, "OSTRAL.SCE");
    fs::remove("OSTRAL.INI");
    // A link to /dev/zero reads without end. Start-up falls back to OSTRAL.SCE and shows no
    // message.
    fs::create_symlink("/dev/zero", "OSTRAL.INI");
    // The same game is started a second time. Clearing the messages counts only those of this
    // start-up.
    port.messages.clear();
    demarrer();
    EXPECT_EQ(jeu.fichier_param, "OSTRAL.SCE");
    EXPECT_TRUE(port.messages.empty());

    // A settings file far beyond thirty scores is damaged, read only that far.
    fixture::ecrire("OSTRAL.SCE", fixture::debut_param({1, 2, 3}));
    // The valid header from debut_param({1, 2, 3}) is extended with zeros to 2^30 bytes. Start-up
    // must show one "not interpretable" message and leave every score count at zero.
    fs::resize_file("OSTRAL.SCE", std::uintmax_t{1} << 30);
    demarrer();
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].texte, "Le fichier sélectionné n'est pas interprétable !");
    EXPECT_EQ(jeu.nb_scores, (std::array<std::int16_t, 4>{0, 0, 0, 0}));
}
