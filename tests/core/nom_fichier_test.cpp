// The name typed in a save window and the path it gives.
#include "engine/fichiers/nom_fichier.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "core/dossier_temporaire.hpp"
#include "core/port_factice.hpp"

namespace {

const std::string existe = "Un peu d'imagination... ce fichier existe déjà sur le disque !";

TEST(Joindre_chemin, ajoute_le_separateur_seulement_s_il_manque)
{
    EXPECT_EQ(joindre_chemin("/", "a.CAE"), "/a.CAE");
    EXPECT_EQ(joindre_chemin("/home/jeux", "a.CAE"), "/home/jeux/a.CAE");
    EXPECT_EQ(joindre_chemin("/home/jeux/", "a.CAE"), "/home/jeux/a.CAE");
}

struct Cas_nom {
    std::string tape;
    std::string boite_apres;
    std::string titre;  // of the message shown; empty when the path is given
};

void PrintTo(const Cas_nom& cas, std::ostream* os) { *os << "« " << cas.tape << " »"; }

class Nom_tape : public ::testing::TestWithParam<Cas_nom> {
protected:
    Dossier_temporaire dossier;
    Port_factice port;
};

TEST_P(Nom_tape, donne_un_chemin_dans_le_dossier_ou_un_message)
{
    const Cas_nom& cas = GetParam();
    std::ofstream(dossier.chemin() / "pris.CAE") << "x";
    std::filesystem::create_directory(dossier.chemin() / "dossier.CAE");
    const std::string ici = dossier.chemin().string();

    std::string boite = cas.tape;
    const std::optional<std::string> chemin = chemin_a_creer(port, boite, ici, ".CAE", existe);

    EXPECT_EQ(boite, cas.boite_apres);
    if (cas.titre.empty()) {
        ASSERT_TRUE(chemin);
        EXPECT_EQ(*chemin, ici + "/" + cas.boite_apres);
        EXPECT_TRUE(port.messages.empty());
    } else {
        EXPECT_FALSE(chemin);
        ASSERT_EQ(port.messages.size(), 1u);
        EXPECT_EQ(port.messages[0].titre, cas.titre);
        EXPECT_EQ(port.messages[0].icone, Icone::exclamation);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Nom_fichier, Nom_tape,
    ::testing::Values(
        Cas_nom{"partie", "partie.CAE", ""}, Cas_nom{"partie.old", "partie.CAE", ""},
        Cas_nom{"ma partie.1.2", "ma partie.CAE", ""}, Cas_nom{" Zoé ", " Zoé .CAE", ""},
        Cas_nom{"", ".CAE", "Courage"}, Cas_nom{"   ", "   .CAE", "Courage"},
        Cas_nom{"  .txt", "  .CAE", "Courage"},
        // Never a path: the file always lands in the folder of the lists.
        Cas_nom{".", ".CAE", "Courage"}, Cas_nom{"..", ".CAE", "Courage"},
        Cas_nom{"../evade", ".CAE", "Courage"}, Cas_nom{"sous/evade", "sous/evade.CAE", "Nom de fichier refusé"},
        Cas_nom{"/tmp/evade", "/tmp/evade.CAE", "Nom de fichier refusé"},
        Cas_nom{"sous\\evade", "sous\\evade.CAE", "Nom de fichier refusé"},
        Cas_nom{std::string(251, 'a'), std::string(251, 'a') + ".CAE", ""},
        Cas_nom{std::string(252, 'a'), std::string(252, 'a') + ".CAE", "Nom de fichier refusé"},
        // An existing entry is never replaced, a folder included.
        Cas_nom{"pris", "pris.CAE", "Pas d'accord avec vous"},
        Cas_nom{"pris.doc", "pris.CAE", "Pas d'accord avec vous"},
        Cas_nom{"dossier", "dossier.CAE", "Pas d'accord avec vous"}));

TEST(Nom_fichier, le_message_du_fichier_existant_est_celui_de_la_fenetre)
{
    Dossier_temporaire dossier;
    Port_factice port;
    std::ofstream(dossier.chemin() / "pris.SCE") << "x";
    std::string boite = "pris";
    const std::string quatre_points = "Un peu d'imagination.... ce fichier existe déjà sur le disque !";
    EXPECT_FALSE(chemin_a_creer(port, boite, dossier.chemin().string(), ".SCE", quatre_points));
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].texte, quatre_points);
    EXPECT_EQ(boite, "pris.SCE");
}

TEST(Nom_fichier, le_message_d_un_nom_vide)
{
    Port_factice port;
    std::string boite;
    EXPECT_FALSE(chemin_a_creer(port, boite, "/", ".CAE", existe));
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].texte, "La saisie d'un nom de fichier valide est obligatoire !");
}

}  // namespace
