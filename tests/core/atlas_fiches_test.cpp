#include "engine/fiches/atlas_fiches.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/dossier_temporaire.hpp"
#include "core/octets_fixture.hpp"
#include "core/port_factice.hpp"
#include "engine/socle/jeu.hpp"
#include "files/atlas.hpp"
#include "files/fichier_infos.hpp"
#include "files/texte_cp1252.hpp"

using namespace fixture;

namespace {

class CompleterFiches : public ::testing::Test {
protected:
    Dossier_temporaire dossier;
    Port_factice port;
    Jeu jeu{port};
    Atlas atlas;

    void SetUp() override
    {
        charger_noms_pays(jeu.table_pays, *jeu.carte);
        atlas = lire_atlas(*port.ressource(carte_2001().atlas), NB_PAYS_2001);
    }

    // The file as the game creates it at its first start.
    void fichier_neuf()
    {
        port.messages.clear();
        std::string octets;
        for (int i = 1; i <= NB_PAYS_2001; ++i)
            octets += enr(chaine(utf8_vers_cp1252(jeu.table_pays[i].nom_officiel)) +
                              chaine(utf8_vers_cp1252(texte_fiche_attente)),
                          650);
        ecrire(carte_2001().fichier_infos, octets);
    }

    // Record i with its name and a text already in Windows-1252.
    void remplacer_fiche(int i, const std::string& texte_cp1252)
    {
        std::string octets = lire(carte_2001().fichier_infos);
        octets.replace((i - 1) * 650, 650,
                       enr(chaine(utf8_vers_cp1252(jeu.table_pays[i].nom_officiel)) + chaine(texte_cp1252), 650));
        ecrire(carte_2001().fichier_infos, octets);
    }
};

TEST_F(CompleterFiches, AttenteEtVidesRemplisTextesDuJoueurGardesOuRemplacesSelonLaReponse)
{
    for (Reponse reponse : {Reponse::non, Reponse::oui}) {
        SCOPED_TRACE(reponse == Reponse::oui ? "Oui" : "Non");
        fichier_neuf();
        remplacer_fiche(2, "");                                      // empty
        remplacer_fiche(3, " \r\n ");                                // blanks only
        remplacer_fiche(5, "Mes notes\r\nsur Minsk \xE0 revoir");     // the player's
        remplacer_fiche(7, "Ma fiche");                              // the player's
        remplacer_fiche(11, "Notes\nsans CR");                       // the player's, filler not zero
        std::string octets_joueur = lire(carte_2001().fichier_infos);
        std::fill(octets_joueur.begin() + 10 * 650 + 40, octets_joueur.begin() + 11 * 650, 'Z');
        ecrire(carte_2001().fichier_infos, octets_joueur);
        const std::string fiche_joueur = record(octets_joueur, 5, 650);
        const std::string fiche_espagne = record(octets_joueur, 11, 650);
        port.reponses = {reponse};

        completer_fiches(jeu);

        ASSERT_EQ(port.messages.size(), 2u);
        EXPECT_EQ(port.messages[0].texte, "3 fiches portent déjà des textes à vous : Biélorussie, Espagne, "
                                          "Yougoslavie.\nVoulez-vous les remplacer aussi par ceux de l'atlas de "
                                          "2001 ?");
        EXPECT_EQ(port.messages[0].boutons, Boutons::oui_non_defaut_non) << "the default answer keeps them";
        EXPECT_EQ(port.messages[1].titre, "Compléter les fiches");
        EXPECT_EQ(port.messages[1].texte, std::to_string(reponse == Reponse::oui ? 45 : 42) +
                                              " fiches ont reçu le texte de l'atlas de 2001.");

        const std::string octets = lire(carte_2001().fichier_infos);
        ASSERT_EQ(octets.size(), 29250u);
        for (int i : {1, 2, 3, 45})
            EXPECT_EQ(lire_texte_info(static_cast<std::int16_t>(i), carte_2001()), atlas.textes[i]) << i;
        if (reponse == Reponse::non) {
            EXPECT_EQ(record(octets, 5, 650), fiche_joueur) << "the player's record is left as it was";
            EXPECT_EQ(lire_texte_info(7, carte_2001()), "Ma fiche");
            EXPECT_TRUE(memes_octets(record(octets, 11, 650), fiche_espagne)) << "byte for byte";
        } else {
            EXPECT_EQ(lire_texte_info(5, carte_2001()), atlas.textes[5]);
            EXPECT_EQ(lire_texte_info(7, carte_2001()), atlas.textes[7]);
        }
        // Written as the game writes a record: official name, then CR LF line breaks.
        EXPECT_NE(record(octets, 1, 650).find("km\xB2\r\nPopulation"), std::string::npos);
        EXPECT_EQ(record(octets, 1, 650).substr(0, 22), chaine(utf8_vers_cp1252(jeu.table_pays[1].nom_officiel)));
    }
}

TEST_F(CompleterFiches, UneSeuleFicheDuJoueurEstNommee)
{
    fichier_neuf();
    remplacer_fiche(14, "Mes notes");
    port.reponses = {Reponse::non};
    completer_fiches(jeu);
    ASSERT_EQ(port.messages.size(), 2u);
    EXPECT_EQ(port.messages[0].texte, "Une fiche porte déjà un texte à vous : France.\nVoulez-vous le remplacer "
                                      "aussi par celui de l'atlas de 2001 ?");
    EXPECT_EQ(port.messages[0].boutons, Boutons::oui_non_defaut_non);
    EXPECT_EQ(lire_texte_info(14, carte_2001()), "Mes notes");
}

TEST_F(CompleterFiches, UnSecondPassageNeChangeRienNiNeDemande)
{
    fichier_neuf();
    completer_fiches(jeu);
    const std::string apres = lire(carte_2001().fichier_infos);
    port.messages.clear();
    completer_fiches(jeu);
    ASSERT_EQ(port.messages.size(), 1u) << "the atlas's own texts are not the player's";
    EXPECT_EQ(port.messages[0].texte,
              "Aucune fiche n'a été modifiée : chacune porte déjà le texte de l'atlas de 2001 ou le vôtre.");
    EXPECT_EQ(lire(carte_2001().fichier_infos), apres);
}

TEST_F(CompleterFiches, FichierAbimeReconstruitSeulementSurUnOui)
{
    struct Cas {
        const char* nom;
        int longueur;  // bytes kept of the whole file; -1: record 3 spoilt instead
        const char* etat;
    };
    const std::vector<Cas> cas{
        {"coupé dans la fiche 11", 10 * 650 + 20, "seules 10 de ses 45 fiches peuvent être lues"},
        {"fiche 3 illisible", -1, "seules 44 de ses 45 fiches peuvent être lues"},
        {"octets en trop", 29250 + 7, "ses 45 fiches se lisent, mais il n'a pas la taille de 45 fiches (29 250 octets)"},
    };
    for (const Cas& c : cas) {
        for (Reponse reponse : {Reponse::non, Reponse::oui}) {
            SCOPED_TRACE(std::string(c.nom) + (reponse == Reponse::oui ? ", Oui" : ", Non"));
            fichier_neuf();
            remplacer_fiche(1, "Notes");
            std::string octets = lire(carte_2001().fichier_infos);
            if (c.longueur < 0)
                octets.replace(2 * 650, 2, entier(700));  // the name runs past its record
            else
                octets.resize(static_cast<std::size_t>(c.longueur), 'x');
            ecrire(carte_2001().fichier_infos, octets);
            port.reponses = {reponse, Reponse::non};

            completer_fiches(jeu);

            ASSERT_FALSE(port.messages.empty());
            EXPECT_EQ(port.messages[0].titre, "Fichier des fiches abîmé");
            EXPECT_EQ(port.messages[0].texte, std::string("Le fichier « OSTRAL.INF » est abîmé : ") + c.etat +
                                                  ".\nVoulez-vous le reconstruire autour des fiches lisibles ? "
                                                  "Les autres reprendront le texte d'attente.");
            if (reponse == Reponse::non) {
                EXPECT_EQ(port.messages.size(), 1u);
                EXPECT_EQ(lire(carte_2001().fichier_infos), octets) << "never rebuilt silently";
                continue;
            }
            const std::string apres = lire(carte_2001().fichier_infos);
            EXPECT_EQ(apres.size(), 29250u);
            EXPECT_EQ(lire_texte_info(1, carte_2001()), "Notes") << "a readable record of the player's is kept";
            for (int i : {3, 30, 45}) EXPECT_EQ(lire_texte_info(static_cast<std::int16_t>(i), carte_2001()), atlas.textes[i]) << i;
        }
    }
}

TEST_F(CompleterFiches, SansFichierIlEstCreeRempli)
{
    port.messages.clear();
    completer_fiches(jeu);
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].texte, "45 fiches ont reçu le texte de l'atlas de 2001.");
    EXPECT_EQ(lire(carte_2001().fichier_infos).size(), 29250u);
    EXPECT_EQ(lire_texte_info(36, carte_2001()), atlas.textes[36]);
}

TEST_F(CompleterFiches, AtlasIntrouvableOuIllisibleRienNEstEcrit)
{
    for (const std::optional<std::string>& source : {std::optional<std::string>(), std::optional<std::string>("[1] X\n")}) {
        fichier_neuf();
        const std::string avant = lire(carte_2001().fichier_infos);
        port.ressources[carte_2001().atlas] = source;
        completer_fiches(jeu);
        ASSERT_EQ(port.messages.size(), 1u);
        EXPECT_EQ(port.messages[0].icone, Icone::exclamation);
        EXPECT_EQ(lire(carte_2001().fichier_infos), avant);
    }
}

}  // namespace
