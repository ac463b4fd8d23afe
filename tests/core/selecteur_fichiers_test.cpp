// The drive, folder and file lists of the file windows.
#include "engine/fichiers/selecteur_fichiers.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/dossier_temporaire.hpp"
#include "core/port_factice.hpp"

namespace fs = std::filesystem;

namespace {

class Selecteur : public ::testing::Test {
protected:
    Dossier_temporaire dossier;
    Port_factice port;
    std::string ici = fs::current_path().string();

    void SetUp() override
    {
        for (const char* nom : {"b.CAE", "A.cae", "notes.txt", ".cache.CAE", "c.CAE.bak"})
            std::ofstream(dossier.chemin() / nom) << "x";
        for (const char* nom : {"zeta", "Alpha", ".cachee", "avec.CAE"}) fs::create_directory(dossier.chemin() / nom);
        std::ofstream(dossier.chemin() / "Alpha" / "dedans.CAE") << "x";
    }

    static std::vector<std::string> noms(const std::vector<Dossier_liste>& lignes)
    {
        std::vector<std::string> n;
        for (const auto& l : lignes) n.push_back(std::string(2 * l.niveau, ' ') + l.nom);
        return n;
    }
};

TEST_F(Selecteur, s_ouvre_sur_le_dossier_de_travail_avec_ses_seuls_fichiers_de_l_extension)
{
    Selecteur_fichiers s(port, ".CAE");
    EXPECT_EQ(s.dossier(), ici);
    EXPECT_EQ(s.fichiers(), (std::vector<std::string>{"A.cae", "b.CAE"}));
    EXPECT_TRUE(s.fichier().empty());

    // From the root down to the open folder, then its visible subfolders.
    std::vector<std::string> attendu{"/"};
    int niveau = 1;
    for (const auto& morceau : fs::path(ici).relative_path()) attendu.push_back(std::string(2 * niveau++, ' ') + morceau.string());
    const int ouvert = static_cast<int>(attendu.size()) - 1;
    for (const char* nom : {"Alpha", "avec.CAE", "zeta"}) attendu.push_back(std::string(2 * niveau, ' ') + nom);
    EXPECT_EQ(noms(s.dossiers()), attendu);
    EXPECT_EQ(s.dossier_ouvert(), ouvert);
    EXPECT_EQ(s.dossiers()[ouvert].chemin, ici);
}

TEST_F(Selecteur, changer_de_dossier_change_la_liste_des_fichiers_et_oublie_le_choix)
{
    Selecteur_fichiers s(port, ".CAE");
    s.choisir_fichier("b.CAE");
    EXPECT_EQ(s.fichier(), "b.CAE");
    s.choisir_fichier("inconnu.CAE");
    EXPECT_TRUE(s.fichier().empty());
    s.choisir_fichier("b.CAE");

    ASSERT_TRUE(s.changer_dossier(ici + "/Alpha"));
    EXPECT_EQ(s.dossier(), ici + "/Alpha");
    EXPECT_EQ(s.fichiers(), std::vector<std::string>{"dedans.CAE"});
    EXPECT_TRUE(s.fichier().empty());

    // Back up through a line of the folder list.
    const Dossier_liste parent = s.dossiers()[s.dossier_ouvert() - 1];
    ASSERT_TRUE(s.changer_dossier(parent.chemin));
    EXPECT_EQ(s.dossier(), ici);
    EXPECT_TRUE(port.messages.empty());
}

TEST_F(Selecteur, un_dossier_ou_un_lecteur_illisible_est_signale_et_rien_ne_change)
{
    port.volumes = {"/", "/lecteur-absent-de-ce-systeme"};
    Selecteur_fichiers s(port, ".CAE");

    EXPECT_FALSE(s.changer_dossier(ici + "/disparu"));
    EXPECT_FALSE(s.changer_lecteur(1));
    EXPECT_EQ(s.dossier(), ici);
    EXPECT_EQ(s.lecteur(), 0);
    EXPECT_EQ(s.fichiers(), (std::vector<std::string>{"A.cae", "b.CAE"}));
    ASSERT_EQ(port.messages.size(), 2u);
    EXPECT_EQ(port.messages[0].titre, "Lecture impossible");
    EXPECT_EQ(port.messages[1].texte, "Le lecteur « /lecteur-absent-de-ce-systeme » ne peut pas être lu.");
}

TEST_F(Selecteur, le_lecteur_est_le_volume_le_plus_proche_qui_contient_le_dossier)
{
    port.volumes = {"/", ici + "/Alpha", ici + "/Alph"};
    Selecteur_fichiers s(port, ".CAE");
    EXPECT_EQ(s.lecteur(), 0);

    ASSERT_TRUE(s.changer_lecteur(1));
    EXPECT_EQ(s.lecteur(), 1);
    EXPECT_EQ(s.dossier(), ici + "/Alpha");
    EXPECT_EQ(s.fichiers(), std::vector<std::string>{"dedans.CAE"});

    ASSERT_TRUE(s.changer_dossier(ici));
    EXPECT_EQ(s.lecteur(), 0);
}

}  // namespace
