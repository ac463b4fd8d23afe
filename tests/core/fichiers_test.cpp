// The one writer and the bounded reader: what they do to the disk when all
// goes well, when a step fails, and when the folder holds traps.
#include "files/fichiers.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "core/dossier_temporaire.hpp"
#include "core/instantane_dossier.hpp"
#include "core/octets_fixture.hpp"
#include "files/panne_ecriture.hpp"

namespace fs = std::filesystem;

namespace {

unsigned droits(const fs::path& chemin)
{
    struct stat etat {};
    EXPECT_EQ(::stat(chemin.c_str(), &etat), 0) << chemin;
    return etat.st_mode & 07777;
}

class Fichiers : public ::testing::Test {
protected:
    Dossier_temporaire dossier;
};

TEST_F(Fichiers, une_panne_a_chaque_etape_laisse_l_ancien_fichier_seul_et_dit_pourquoi)
{
    struct Cas {
        Etape_ecriture etape;
        int code;
        const char* raison;
    };
    const Cas cas[] = {
        {Etape_ecriture::ouverture, EACCES, "l'accès est refusé"},
        {Etape_ecriture::ecriture, ENOSPC, "le disque est plein"},
        {Etape_ecriture::synchronisation, EIO, "erreur d'entrée-sortie du disque"},
        {Etape_ecriture::renommage, EROFS, "le disque est en lecture seule"},
    };
    fixture::ecrire("OSTRAL.SCE", "ancien");
    ::chmod("OSTRAL.SCE", 0640);
    const Instantane avant = instantane(dossier.chemin());
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.raison);
        {
            Panne_ecriture panne(c.etape, c.code);
            const Ecriture e = remplacer_fichier("OSTRAL.SCE", "nouveau");
            EXPECT_FALSE(e);
            EXPECT_EQ(e.raison, c.raison);
        }
        EXPECT_EQ(instantane(dossier.chemin()), avant);  // no temporary file left either
        EXPECT_EQ(droits("OSTRAL.SCE"), 0640u);
    }
    EXPECT_TRUE(remplacer_fichier("OSTRAL.SCE", "nouveau"));
    EXPECT_EQ(fixture::lire("OSTRAL.SCE"), "nouveau");
}

TEST_F(Fichiers, un_fichier_remplace_garde_ses_droits_et_un_nouveau_prend_ceux_du_dossier)
{
    fixture::ecrire("prive.CAE", "a");
    ::chmod("prive.CAE", 0600);
    ASSERT_TRUE(remplacer_fichier("prive.CAE", "b"));
    EXPECT_EQ(droits("prive.CAE"), 0600u);

    const mode_t masque = ::umask(022);
    ASSERT_TRUE(remplacer_fichier("neuf.CAE", "c"));
    ::umask(masque);
    EXPECT_EQ(droits("neuf.CAE"), 0644u);
}

TEST_F(Fichiers, un_lien_symbolique_est_ecrit_a_travers_et_reste_un_lien)
{
    fs::create_directory("ailleurs");
    fixture::ecrire("ailleurs/vrai.SCE", "ancien");
    fs::create_symlink("ailleurs/vrai.SCE", "OSTRAL.SCE");
    ASSERT_TRUE(remplacer_fichier("OSTRAL.SCE", "nouveau"));
    EXPECT_TRUE(fs::is_symlink("OSTRAL.SCE"));
    EXPECT_EQ(fixture::lire("ailleurs/vrai.SCE"), "nouveau");
}

TEST_F(Fichiers, rien_de_ce_qui_traine_dans_le_dossier_ne_gene_ni_n_est_ecrit)
{
    // What the old fixed temporary name would have followed or tripped on,
    // and what a run killed while writing leaves behind.
    fixture::ecrire("victime.TXT", "intacte");
    fs::create_symlink("victime.TXT", "OSTRAL.INI.~nouveau");
    fs::create_directory("OSTRAL.SCE.~nouveau");
    fixture::ecrire(".OSTRAL.SCE.a1b2c3", "reste d'une partie tuée");
    ASSERT_TRUE(remplacer_fichier("OSTRAL.INI", "ini"));
    ASSERT_TRUE(remplacer_fichier("OSTRAL.SCE", "sce"));
    EXPECT_EQ(fixture::lire("victime.TXT"), "intacte");
    EXPECT_EQ(fixture::lire("OSTRAL.SCE"), "sce");
}

TEST_F(Fichiers, un_chemin_que_le_systeme_lirait_autrement_est_refuse)
{
    fixture::ecrire("TEMOIN.TXT", "0123456789");
    for (const std::string& chemin : {std::string("TEMOIN.TXT\0.SCE", 15), std::string("TEMOIN.TXT\n.SCE"),
                                     std::string("TEMOIN.TXT\x7F.SCE")}) {
        EXPECT_TRUE(chemin_trompeur(chemin));
        EXPECT_FALSE(remplacer_fichier(chemin, "écrasé"));
        EXPECT_FALSE(lire_fichier(chemin, 100));
    }
    EXPECT_EQ(fixture::lire("TEMOIN.TXT"), "0123456789");
    EXPECT_FALSE(chemin_trompeur("C:\\JEUX\\Été 2001.SCE"));
}

TEST_F(Fichiers, la_lecture_s_arrete_un_octet_apres_la_borne)
{
    fixture::ecrire("court", "abc");
    EXPECT_EQ(lire_fichier("court", 3), "abc");
    EXPECT_EQ(lire_fichier("court", 2), "abc");
    EXPECT_EQ(lire_fichier("court", 1), "ab");
    EXPECT_FALSE(lire_fichier("absent", 10));

    // A huge sparse file costs only the bound.
    fixture::ecrire("enorme", "");
    fs::resize_file("enorme", std::uintmax_t{1} << 30);
    EXPECT_EQ(lire_fichier("enorme", 10)->size(), 11u);
}

TEST_F(Fichiers, seul_un_fichier_ordinaire_est_lu_et_jamais_on_n_attend)
{
    ASSERT_EQ(::mkfifo("tube", 0600), 0);
    fs::create_symlink("/dev/zero", "zero");
    fs::create_directory("dossier");
    for (const char* chemin : {"tube", "zero", "dossier"}) {
        EXPECT_FALSE(lire_fichier(chemin, 128)) << chemin;
        EXPECT_FALSE(fichier_existe(chemin)) << chemin;
    }
}

}  // namespace
