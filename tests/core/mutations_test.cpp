// Valid files damaged at random, many times over: every reader must end in one
// of its documented outcomes and never read outside its data (these suites
// also run under AddressSanitizer and UndefinedBehaviorSanitizer).
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "core/dossier_temporaire.hpp"
#include "core/instantane_jeu.hpp"
#include "core/octets_fixture.hpp"
#include "core/port_factice.hpp"
#include "engine/jeu.hpp"
#include "files/fichier_infos.hpp"
#include "engine/demarrage.hpp"
#include "engine/sauvegarde_partie.hpp"
#include "settings/fichiers_param.hpp"
#include "files/fichier_ini.hpp"
#include "files/fichier_param.hpp"
#include "files/fichier_progres.hpp"
#include "files/partie_sauvee.hpp"
#include "files/texte_cp1252.hpp"

using namespace fixture;

namespace {

constexpr int NB_ESSAIS = 600;

// A few random damages: flipped bytes, a cut, bytes added, a length or count
// overwritten at a record's start.
std::string muter(std::string f, std::mt19937& alea, std::size_t taille_enregistrement)
{
    const auto au_hasard = [&](std::size_t n) { return n == 0 ? 0 : alea() % n; };
    const int nb = 1 + static_cast<int>(au_hasard(3));
    for (int k = 0; k < nb; ++k) {
        switch (au_hasard(5)) {
        case 0:
            if (!f.empty()) f[au_hasard(f.size())] ^= static_cast<char>(1 + au_hasard(255));
            break;
        case 1:
            f.resize(au_hasard(f.size() + 1));
            break;
        case 2:
            for (std::size_t n = 1 + au_hasard(300); n > 0; --n) f += static_cast<char>(au_hasard(256));
            break;
        default: {
            const std::size_t nb_enr = f.size() / taille_enregistrement;
            if (nb_enr == 0) break;
            const std::size_t pos = au_hasard(nb_enr) * taille_enregistrement;
            const auto v = static_cast<std::int16_t>(au_hasard(2) ? au_hasard(65536) : au_hasard(60) - 5);
            f.replace(pos, 2, entier(v));
        }
        }
    }
    return f;
}

class Mutations : public ::testing::Test {
protected:
    Dossier_temporaire dossier;
    Port_factice port;
    Jeu jeu{port};
    std::mt19937 alea{20011103};

    void SetUp() override { charger_noms_pays(jeu.table_pays); }
};

TEST_F(Mutations, FichierDeParametrage)
{
    std::string scores;
    for (int r = 1; r <= 10; ++r) scores += enr(score("N\xE9" + std::to_string(r), 1000 - r, 1 + r % 3));
    std::string disposition2 = enr(chaine("Version 2.10"));
    for (int i = 1; i <= NB_PAYS; ++i) disposition2 += enr(entier(i % 4 == 0 ? -1 : 0));
    const std::vector<std::string> modeles{debut_param({3, 1, 2}, -1) + scores, scores, disposition2 + scores};

    for (int essai = 0; essai < NB_ESSAIS; ++essai) {
        SCOPED_TRACE(essai);
        const std::string f = muter(modeles[essai % modeles.size()], alea, 128);
        fixture::ecrire("OSTRAL.SCE", f);
        port.messages.clear();
        lire_fichier_param(jeu);

        for (int l = 1; l <= NB_NIVEAUX; ++l) {
            ASSERT_GE(jeu.nb_scores[l], 0);
            ASSERT_LE(jeu.nb_scores[l], 10);
            for (int r = jeu.nb_scores[l] + 1; r <= NB_RANGS; ++r) ASSERT_EQ(jeu.meilleurs_scores[l][r].nom, "");
        }
        for (int k = 1; k <= 3; ++k) ASSERT_TRUE(jeu.ordre_etapes[k] >= 0 && jeu.ordre_etapes[k] <= 3);
        if (!port.messages.empty()) {
            ASSERT_EQ(port.messages.size(), 1u);
            ASSERT_EQ(port.messages[0].titre, "Erreur de format");
            ASSERT_EQ(jeu.ordre_etapes, (std::array<std::int16_t, 4>{0, 1, 2, 3}));
            for (int i = 1; i <= NB_PAYS; ++i) ASSERT_EQ(jeu.table_pays[i].exclu, 0);
            ASSERT_TRUE(memes_octets(lire("OSTRAL.SCE"), f)) << "nothing written after a failure";
            continue;
        }
        // Read whole: a converted file, or the same one, reads back the same.
        const std::string avant = instantane(jeu);
        lire_fichier_param(jeu);
        ASSERT_TRUE(port.messages.empty());
        ASSERT_EQ(instantane(jeu), avant);
    }
}

TEST_F(Mutations, PartieSauvee)
{
    jeu.mode_jeu = Mode_jeu::drapeaux;
    jeu.niveau = 2;
    jeu.nom_joueur = "Frédéric";
    jeu.score = 123456;
    for (int i = 1; i <= NB_PAYS; ++i) jeu.table_pays[i].etat = i % 2 ? -1 : 0;
    ASSERT_TRUE(sauver_partie(jeu, "nomme.CAE"));
    jeu.fichier_param = nom_fichier_temporaire;
    jeu.ordre_etapes = {0, 3, 2, 1};
    for (int l = 1; l <= NB_NIVEAUX; ++l) {
        jeu.nb_scores[l] = 4;
        for (int r = 1; r <= 4; ++r) jeu.meilleurs_scores[l][r] = {"J" + std::to_string(r), 900 - r};
    }
    ASSERT_TRUE(sauver_partie(jeu, "temp.CAE"));
    const std::vector<std::string> modeles{lire("nomme.CAE"), lire("temp.CAE")};
    const std::set<std::string> refus{"Pas possible", "Partie illisible", "Partie refusée"};

    for (int essai = 0; essai < NB_ESSAIS; ++essai) {
        SCOPED_TRACE(essai);
        const std::string f = muter(modeles[essai % modeles.size()], alea, 128);
        fixture::ecrire("m.CAE", f);
        port.messages.clear();
        const std::string avant = instantane(jeu);
        if (!charger_partie(jeu, "m.CAE")) {
            ASSERT_EQ(port.messages.size(), 1u);
            ASSERT_TRUE(refus.count(port.messages[0].titre)) << port.messages[0].titre;
            ASSERT_EQ(instantane(jeu), avant);
            ASSERT_TRUE(memes_octets(lire("m.CAE"), f));
            continue;
        }
        ASSERT_TRUE(est_etape(jeu.mode_jeu));
        ASSERT_TRUE(jeu.niveau >= 1 && jeu.niveau <= 3);
        int a_trouver = 0;
        for (int i = 1; i <= NB_PAYS; ++i) {
            ASSERT_TRUE(jeu.table_pays[i].etat == 0 || jeu.table_pays[i].etat == -1);
            a_trouver += jeu.table_pays[i].etat == 0;
        }
        ASSERT_EQ(jeu.nb_restants, a_trouver);
        for (int l = 1; l <= NB_NIVEAUX; ++l) ASSERT_LE(jeu.nb_scores[l], 10);
        ASSERT_TRUE(chemin_parametrage_acceptable(jeu.fichier_param));
    }
}

TEST_F(Mutations, FicheDInformation)
{
    creer_fichier_infos(jeu);
    const std::string modele = lire(nom_fichier_infos);
    const std::string texte = lire_texte_info(1);
    ASSERT_FALSE(texte.empty());

    for (int essai = 0; essai < NB_ESSAIS; ++essai) {
        SCOPED_TRACE(essai);
        const std::string f = muter(modele, alea, 650);
        fixture::ecrire(nom_fichier_infos, f);
        for (int k = 0; k < 3; ++k) {
            const auto i = static_cast<std::int16_t>(1 + alea() % NB_PAYS);
            const std::string lu = lire_texte_info(i);
            ASSERT_LE(utf8_vers_cp1252(lu).size(), 648u);
            // A record the damage did not reach keeps its text, unless the
            // file grew beyond what the format holds.
            const std::size_t debut = (i - 1) * 650u;
            if (f.size() <= TAILLE_MAX_FICHIER_INFOS && f.size() >= debut + 650 && f.compare(debut, 650, modele, debut, 650) == 0) {
                ASSERT_EQ(lu, texte);
            }
        }
    }
}

TEST_F(Mutations, FichierDeDemarrage)
{
    const std::string modele = enr(chaine("C:\\JEUX\\EUROPE.SCE"));
    for (int essai = 0; essai < NB_ESSAIS; ++essai) {
        SCOPED_TRACE(essai);
        const std::string f = muter(modele, alea, 128);
        fixture::ecrire(nom_fichier_ini, f);
        const auto chemin = lire_fichier_ini();
        if (!chemin) continue;
        // Exactly the bytes its length announces, within the first record.
        const std::string octets = utf8_vers_cp1252(*chemin);
        ASSERT_LE(octets.size() + 2, 128u);
        ASSERT_EQ(f.substr(0, 2 + octets.size()), chaine(octets));
    }
}

TEST_F(Mutations, FichierDesProgres)
{
    std::string modele = "OSTRAL PROGRES 1\nJ Zoé\n";
    for (int p = 1; p <= NB_PAYS; p += 4) modele += "Q 2 " + std::to_string(p) + " 7 3 12 1 20433\n";
    modele += "P 20433 45 40 45 30 0 0\nC 2 5 8 1 21845\nJ Bob\nQ 1 1 1 1 0 0 20000\n";
    for (int essai = 0; essai < NB_ESSAIS; ++essai) {
        SCOPED_TRACE(essai);
        const std::string f = muter(modele, alea, 16);
        Releve_progres lu;
        if (progres_depuis_octets(f, lu) != Lecture_progres::lu) {
            ASSERT_TRUE(lu.joueurs.empty()) << "nothing taken from a refused file";
            continue;
        }
        for (const Progres_joueur& j : lu.joueurs) {
            ASSERT_LE(j.parties.size(), NB_MAX_PARTIES);
            ASSERT_LE(j.couteuses.size(), NB_MAX_COUTEUSES);
            for (int s = 1; s <= NB_SORTES; ++s)
                for (int p = 1; p <= NB_PAYS; ++p) ASSERT_LE(j.bilans[s][p].du_premier_coup, j.bilans[s][p].posees);
        }
        // What is accepted is written back and read again the same.
        Releve_progres relu;
        ASSERT_EQ(progres_depuis_octets(progres_vers_octets(lu), relu), Lecture_progres::lu);
        ASSERT_EQ(relu, lu);
    }
}

}  // namespace
