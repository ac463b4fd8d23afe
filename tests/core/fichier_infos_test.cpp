/*
 * Checks the optional country info file. When it is absent it is created with one information
 * message and one 650-byte record per country. A country's text is read back from its record. Each
 * record holds the official name and then the text, each as a 2-byte length followed by
 * Windows-1252 bytes. Any text that cannot be read gives an empty string and no message.
 */
#include "files/fichier_infos.hpp"
#include "engine/commandes/demarrage.hpp"

#include <gtest/gtest.h>

#include "core/dossier_temporaire.hpp"
#include "core/octets_fixture.hpp"
#include "core/port_factice.hpp"
#include "engine/socle/jeu.hpp"
#include "files/texte_cp1252.hpp"

using namespace fixture;

namespace {

// The default text that creation puts in every record.
const std::string texte_attendu =
    "Vous pouvez enregistrer les caractéristiques du pays par la commande 'Outils' du menu du jeu";

class FichierInfos : public ::testing::Test {
protected:
    Dossier_temporaire dossier;
    Port_factice port;
    Jeu jeu{port};

    void SetUp() override { charger_noms_pays(jeu.table_pays, *jeu.carte); }
};

TEST_F(FichierInfos, CreationAvecSonMessageEtQuaranteCinqFiches)
{
    creer_fichier_infos(jeu);
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].titre, "Création du fichier Info");
    EXPECT_EQ(port.messages[0].texte,
              "Apparamment, le fichier facultatif d'information sur les pays n'existe pas ; j'en recrée "
              "un, que vous pourrez compléter par la commande Outils du jeu");
    EXPECT_EQ(port.messages[0].icone, Icone::information);

    const std::string octets = lire(carte_2001().fichier_infos);
    // 45 countries × 650 bytes.
    ASSERT_EQ(octets.size(), 29250u);
    const std::string premier = utf8_vers_cp1252(jeu.table_pays[1].nom_officiel);
    EXPECT_TRUE(memes_octets(record(octets, 1, 650),
                             enr(chaine(premier) + chaine(utf8_vers_cp1252(texte_attendu)), 650)));
    const std::string dernier = utf8_vers_cp1252(jeu.table_pays[45].nom_officiel);
    // Only the name is compared here; the reads below check the text of this last record.
    EXPECT_EQ(record(octets, 45, 650).substr(0, 2 + dernier.size()), chaine(dernier));

    for (std::int16_t i : {1, 23, 45}) EXPECT_EQ(lire_texte_info(i, carte_2001()), texte_attendu);
}

TEST_F(FichierInfos, TexteAbsentOuIllisibleDonneUnTexteVide)
{
    EXPECT_EQ(lire_texte_info(1, carte_2001()), "") << "no file";

    // entier(3) + "Nom" forms the name. The text then announces 700 bytes, more than a 650-byte
    // record can hold.
    std::string debordant = entier(3) + "Nom" + entier(700) + "texte";  // runs past its record
    ecrire(carte_2001().fichier_infos, enr(chaine("Albanie") + chaine("Ligne 1\r\nLigne 2 \xE9t\xE9"), 650) +
                                  enr(chaine("Allemagne"), 650) + enr(debordant, 650) +
                                  enr(chaine("Belgique") + chaine("Coup"), 650).substr(0, 15));
    // CR LF becomes a single \n, and the Windows-1252 é comes back as UTF-8.
    EXPECT_EQ(lire_texte_info(1, carte_2001()), "Ligne 1\nLigne 2 été");
    EXPECT_EQ(lire_texte_info(2, carte_2001()), "") << "empty text";
    EXPECT_EQ(lire_texte_info(3, carte_2001()), "") << "text running past its record";
    EXPECT_EQ(lire_texte_info(4, carte_2001()), "") << "record cut by the end of the file";
    EXPECT_EQ(lire_texte_info(5, carte_2001()), "") << "fewer records than countries";
    EXPECT_TRUE(port.messages.empty());
}

}  // namespace
