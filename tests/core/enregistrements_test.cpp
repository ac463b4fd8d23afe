// The 126-byte limit of a String: what fits is written byte for byte, one
// byte more is refused and nothing reaches the disk.
#include "files/enregistrements.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/dossier_temporaire.hpp"
#include "core/octets_fixture.hpp"
#include "core/port_factice.hpp"
#include "engine/socle/jeu.hpp"
#include "files/fichier_ini.hpp"
#include "engine/regles/fichiers_param.hpp"

using namespace fixture;

namespace {

std::string repete(const std::string& motif, int n)
{
    std::string s;
    for (int k = 0; k < n; ++k) s += motif;
    return s;
}

TEST(Enregistrements, UneChaineDe126OctetsRemplitSonEnregistrementEt127EstRefusee)
{
    struct Cas {
        std::string utf8, disque;
    };
    // The limit counts bytes on disk: "é" is two bytes in memory, one on disk.
    const Cas cas[] = {{std::string(126, 'x'), std::string(126, 'x')},
                       {repete("é", 126), std::string(126, '\xE9')}};
    for (const Cas& c : cas) {
        Ecrivain_enregistrements e;
        e.nouveau().chaine(c.utf8);
        EXPECT_TRUE(memes_octets(e.octets(), entier(126) + c.disque));
        EXPECT_THROW(Ecrivain_enregistrements().nouveau().chaine(c.utf8 + "x"), Erreur_trop_long);
    }
}

TEST(Enregistrements, UnTexteTropLongNEcritRienSurLeDisque)
{
    Dossier_temporaire dossier;
    Port_factice port;
    Jeu jeu{port};
    const std::string chemin_126 = std::string(122, 'C') + ".SCE";
    ASSERT_TRUE(ecrire_fichier_ini(jeu, chemin_126));
    EXPECT_TRUE(memes_octets(lire(carte_2001().fichier_ini), entier(126) + chemin_126));

    std::filesystem::remove(carte_2001().fichier_ini);
    EXPECT_FALSE(ecrire_fichier_ini(jeu, "C" + chemin_126));
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].texte, "Un texte est trop long pour être enregistré dans le fichier « OSTRAL.INI » ; "
                                      "rien n'a été écrit.");
    EXPECT_TRUE(std::filesystem::is_empty(dossier.chemin()));
}

}  // namespace
