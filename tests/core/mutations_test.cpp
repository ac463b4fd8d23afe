// Valid files damaged at random, many times over: every reader must end in one
// of its documented outcomes and never read outside its data (these suites
// also run under AddressSanitizer and UndefinedBehaviorSanitizer). The readers
// take bytes, so no file is written.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/octets_fixture.hpp"
#include "data/carte.hpp"
#include "data/etats.hpp"
#include "data/version.hpp"
#include "files/fichier_infos.hpp"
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
    std::mt19937 alea{20011103};
};

void verifier_scores(const Table_scores& table, const Compte_scores& nb)
{
    for (int l = 1; l <= NB_NIVEAUX; ++l) {
        ASSERT_GE(nb[l], 0);
        ASSERT_LE(nb[l], NB_RANGS);
        for (int r = nb[l] + 1; r <= NB_RANGS; ++r) ASSERT_EQ(table[l][r].nom, "");
    }
}

// Every damaged settings file of `carte` is either refused for the defaults
// or read whole.
void muter_fichiers_param(const std::vector<std::string>& modeles, const Carte& carte, std::mt19937& alea)
{
    for (int essai = 0; essai < NB_ESSAIS; ++essai) {
        SCOPED_TRACE(essai);
        const std::string f = muter(modeles[essai % modeles.size()], alea, 128);
        const Parametrage_lu lu = interpreter_fichier_param(f, carte);
        const Parametrage& p = lu.parametrage;

        verifier_scores(p.meilleurs_scores, p.nb_scores);
        for (int k = 1; k <= 3; ++k) ASSERT_TRUE(valeur(p.ordre_etapes[k]) >= 0 && valeur(p.ordre_etapes[k]) <= 3);
        ASSERT_EQ(p.exclus.size(), static_cast<std::size_t>(carte.nb_pays()) + 1);
        if (!lu.interpretable) {
            ASSERT_EQ(p.ordre_etapes, Parametrage{}.ordre_etapes);
            ASSERT_EQ(p.exclus, parametrage_par_defaut(carte).exclus);
            continue;
        }
        // Read whole: the file as the game rewrites it reads back the same.
        const Parametrage_lu relu = interpreter_fichier_param(octets_fichier_param(p, true, carte), carte);
        ASSERT_TRUE(relu.interpretable);
        ASSERT_EQ(relu.disposition, 3);
        ASSERT_TRUE(relu.parametrage == p);
    }
}

std::string dix_scores()
{
    std::string scores;
    for (int r = 1; r <= 10; ++r) scores += enr(score("N\xE9" + std::to_string(r), 1000 - r, 1 + r % 3));
    return scores;
}

TEST_F(Mutations, FichierDeParametrage)
{
    const std::string scores = dix_scores();
    std::string disposition2 = enr(chaine("Version 2.10"));
    for (int i = 1; i <= NB_PAYS_2001; ++i) disposition2 += enr(entier(i % 4 == 0 ? -1 : 0));
    muter_fichiers_param({debut_param({3, 1, 2}, -1) + scores, scores, disposition2 + scores}, carte_2001(), alea);
}

// Today's own file, and one of 2001 that it never reads.
TEST_F(Mutations, FichierDeParametrageDAujourdhui)
{
    const std::string scores = dix_scores();
    muter_fichiers_param({debut_param({3, 1, 2}, -1, entete_aujourdhui, NB_PAYS_AUJOURDHUI) + scores,
                          debut_param({3, 1, 2}, -1) + scores},
                         carte_aujourdhui(), alea);
}

// Every damaged saved game of `carte` is either refused or holds only values
// the game writes.
void muter_parties(const Carte& carte, const Carte& autre, std::mt19937& alea)
{
    const int n = carte.nb_pays();
    Partie_sauvee nommee;
    nommee.fichier_param = carte.fichier_param;
    nommee.etape = Etape::drapeaux;
    nommee.niveau = Niveau::moyen;
    nommee.nom_joueur = "Frédéric";
    nommee.score = 123456;
    nommee.etats.assign(static_cast<std::size_t>(n) + 1, 0);
    for (int i = 1; i <= n; ++i) nommee.etats[i] = i % 2 ? -1 : 0;
    Partie_sauvee temporaire = nommee;
    temporaire.fichier_param = nom_fichier_temporaire;
    Parametrage_embarque& p = temporaire.parametrage.emplace();
    p.ordre_etapes = {Etape::aucune, Etape::drapeaux, Etape::capitales, Etape::pays};
    for (int l = 1; l <= NB_NIVEAUX; ++l) {
        p.nb_scores[l] = 4;
        for (int r = 1; r <= 4; ++r) p.meilleurs_scores[l][r] = {"J" + std::to_string(r), 900 - r};
    }
    Partie_sauvee de_l_autre = nommee;
    de_l_autre.etats.assign(static_cast<std::size_t>(autre.nb_pays()) + 1, 0);
    const std::vector<std::string> modeles{octets_partie_sauvee(nommee, carte), octets_partie_sauvee(temporaire, carte),
                                           octets_partie_sauvee(de_l_autre, autre)};

    for (int essai = 0; essai < NB_ESSAIS; ++essai) {
        SCOPED_TRACE(essai);
        const std::string f = muter(modeles[essai % modeles.size()], alea, 128);
        const Partie_lue lu = interpreter_partie_sauvee(f, carte);
        if (lu.refus) {
            ASSERT_EQ(lu.autre_carte, *lu.refus == Refus_partie::autre_carte ? &autre : nullptr);
            continue;
        }
        const Partie_sauvee& partie = lu.partie;
        ASSERT_TRUE(valeur(partie.etape) >= 1 && valeur(partie.etape) <= 3);
        ASSERT_TRUE(valeur(partie.niveau) >= 1 && valeur(partie.niveau) <= 3);
        ASSERT_EQ(partie.etats.size(), static_cast<std::size_t>(n) + 1);
        for (int i = 1; i <= n; ++i) ASSERT_TRUE(partie.etats[i] == 0 || partie.etats[i] == -1);
        if (partie.parametrage)
            verifier_scores(partie.parametrage->meilleurs_scores, partie.parametrage->nb_scores);
        else
            ASSERT_TRUE(chemin_parametrage_acceptable(partie.fichier_param));
    }
}

TEST_F(Mutations, PartieSauvee) { muter_parties(carte_2001(), carte_aujourdhui(), alea); }

TEST_F(Mutations, PartieSauveeDAujourdhui) { muter_parties(carte_aujourdhui(), carte_2001(), alea); }

// A damaged information file gives each country of `carte` its text or none,
// and the records the damage did not reach keep theirs.
void muter_fiches(const Carte& carte, std::mt19937& alea)
{
    Table_pays table{};
    charger_noms_pays(table, carte);
    const std::string texte = "Vous pouvez enregistrer les caractéristiques du pays";
    const std::string modele = octets_fichier_infos(table, texte);

    for (int essai = 0; essai < NB_ESSAIS; ++essai) {
        SCOPED_TRACE(essai);
        const std::string f = muter(modele, alea, TAILLE_FICHE);
        for (int k = 0; k < 3; ++k) {
            const auto i = static_cast<std::int16_t>(1 + alea() % static_cast<unsigned>(carte.nb_pays()));
            const std::string lu = interpreter_texte_info(f, i, carte);
            ASSERT_LE(utf8_vers_cp1252(lu).size(), TAILLE_FICHE - 2);
            // A record the damage did not reach keeps its text, unless the
            // file grew beyond what the format holds.
            const std::size_t debut = (i - 1) * TAILLE_FICHE;
            if (f.size() <= taille_fichier_infos(carte) && f.size() >= debut + TAILLE_FICHE &&
                f.compare(debut, TAILLE_FICHE, modele, debut, TAILLE_FICHE) == 0) {
                ASSERT_EQ(lu, texte);
            }
        }
    }
}

TEST_F(Mutations, FicheDInformation) { muter_fiches(carte_2001(), alea); }

TEST_F(Mutations, FicheDInformationDAujourdhui) { muter_fiches(carte_aujourdhui(), alea); }

TEST_F(Mutations, FichierDeDemarrage)
{
    const std::string modele = enr(chaine("C:\\JEUX\\EUROPE.SCE"));
    for (int essai = 0; essai < NB_ESSAIS; ++essai) {
        SCOPED_TRACE(essai);
        const std::string f = muter(modele, alea, 128);
        const auto chemin = interpreter_fichier_ini(f);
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
    for (int p = 1; p <= NB_PAYS_2001; p += 4) modele += "Q 2 " + std::to_string(p) + " 7 3 12 1 20433\n";
    modele += "P 20433 45 40 45 30 0 0\nC 2 5 8 1 21845\nJ Bob\nQ 1 1 1 1 0 0 20000\n";
    for (int essai = 0; essai < NB_ESSAIS; ++essai) {
        SCOPED_TRACE(essai);
        const std::string f = muter(modele, alea, 16);
        Releve_progres lu;
        if (progres_depuis_octets(f, lu, NB_PAYS_2001) != Lecture_progres::lu) {
            ASSERT_TRUE(lu.joueurs.empty()) << "nothing taken from a refused file";
            continue;
        }
        for (const Progres_joueur& j : lu.joueurs) {
            ASSERT_LE(j.parties.size(), NB_MAX_PARTIES);
            ASSERT_LE(j.couteuses.size(), NB_MAX_COUTEUSES);
            for (int s = 1; s <= NB_ETAPES; ++s)
                for (int p = 1; p <= NB_PAYS_2001; ++p) ASSERT_LE(j.bilans[s][p].du_premier_coup, j.bilans[s][p].posees);
        }
        // What is accepted is written back and read again the same.
        Releve_progres relu;
        ASSERT_EQ(progres_depuis_octets(progres_vers_octets(lu), relu, NB_PAYS_2001), Lecture_progres::lu);
        ASSERT_EQ(relu, lu);
    }
}

}  // namespace
