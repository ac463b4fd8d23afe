// Playing on the map of today: changing to it, its board of 47 circles, its
// settings mode, and a whole game that leaves every file of 2001 as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "core/instantane_dossier.hpp"
#include "core/instantane_jeu.hpp"
#include "core/jeu_demarre.hpp"
#include "core/octets_fixture.hpp"
#include "engine/commandes/partie_en_cours.hpp"
#include "files/fichier_param.hpp"
#include "engine/parametrage/commandes_param.hpp"
#include "engine/regles/fichiers_param.hpp"
#include "engine/parametrage/panneau_param.hpp"

using namespace fixture;

namespace {

class Carte_aujourdhui : public Jeu_demarre {
protected:
    std::mt19937 generateur{2026};

    void tirages_au_hasard()
    {
        std::uniform_real_distribution<double> uniforme(0.0, 1.0);
        port.tirages.clear();
        for (int k = 0; k < 200; ++k) port.tirages.push_back(uniforme(generateur));
    }

    // The files of 2001 a player of that map has: settings with scores, a
    // pointer to them, the sheets (written at start-up) and a progress record.
    Instantane fichiers_2001()
    {
        ecrire("OSTRAL.SCE", debut_param({2, 1, 3}, -1) + enr(score("Alice", 999000, 1)));
        ecrire("OSTRAL.INI", enr(chaine("OSTRAL.SCE")));
        ecrire("OSTRAL.PRG", "OSTRAL PROGRES 1\nJ Alice\nQ 1 12 3 2 0 1 20433\n");
        Instantane f = instantane(dossier.chemin());
        std::erase_if(f, [](const auto& e) { return e.first.find("26.") != std::string::npos; });
        return f;
    }
};

// "Affichage > Carte" during a game asks first; "Non" changes nothing.
TEST_F(Carte_aujourdhui, ChangerDeCarteDemandeDAbandonnerLaPartie)
{
    commencer(Choix_niveau::facile);
    bien_repondre();
    oublier();
    port.cartes_des_images.clear();
    const std::string avant = instantane(jeu);
    const Instantane fichiers_avant = instantane(dossier.chemin());

    port.reponses = {Reponse::non};
    EXPECT_FALSE(changer_de_carte(jeu, carte_aujourdhui()));
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].texte, "Confirmez-vous l'abandon de la partie en cours ?");
    EXPECT_EQ(port.messages[0].boutons, Boutons::oui_non);
    EXPECT_EQ(jeu.carte, &carte_2001());
    EXPECT_EQ(instantane(jeu), avant);
    EXPECT_EQ(jeu.plateau.rond.size(), 46u);
    EXPECT_EQ(instantane(dossier.chemin()), fichiers_avant);
    EXPECT_TRUE(port.cartes_des_images.empty()) << "the pictures stay those of 2001";

    oublier();
    port.reponses = {Reponse::oui};
    EXPECT_TRUE(changer_de_carte(jeu, carte_aujourdhui()));
    EXPECT_TRUE(port.reponses.empty());
    EXPECT_EQ(jeu.carte, &carte_aujourdhui());
    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::aucun);
    EXPECT_EQ(port.cartes_des_images, std::vector<const Carte*>{&carte_aujourdhui()});

    // The same map again: nothing asked, nothing done.
    oublier();
    EXPECT_FALSE(changer_de_carte(jeu, carte_aujourdhui()));
    EXPECT_TRUE(port.messages.empty());
}

// After the change, 47 circles at the places of today's table, and the
// settings mode works on all of them.
TEST_F(Carte_aujourdhui, QuaranteSeptRondsEtLeParametrage)
{
    ASSERT_TRUE(changer_de_carte(jeu, carte_aujourdhui()));
    ASSERT_EQ(nb_pays(jeu.table_pays), 47);
    ASSERT_EQ(jeu.plateau.rond.size(), 48u);
    EXPECT_EQ(jeu.table_pays[7].nom_officiel, "République de Serbie");
    EXPECT_EQ(jeu.table_pays[47].capitale, "Pristina");
    for (int i = 1; i <= 47; ++i) {
        SCOPED_TRACE(i);
        const Geometrie_pays& g = geometrie_pays_aujourdhui[i];
        const Controle& r = jeu.plateau.rond[i];
        EXPECT_EQ((std::array{r.Top, r.Left, r.Width, r.Height}), (std::array{g.haut_rond, g.gauche_rond, 20, 20}));
        EXPECT_EQ((std::array<int, 2>{jeu.table_pays[i].haut_rond, jeu.table_pays[i].gauche_rond}),
                  (std::array{g.haut_rond, g.gauche_rond}));
    }

    Menu_definir_Click(jeu);
    ASSERT_EQ(jeu.mode_jeu, Mode_jeu::edition_parametrage);
    EXPECT_EQ(visibles(jeu.plateau.rond), 47);
    for (std::int16_t i : {7, 46, 47}) clic_rond(jeu, i);
    EXPECT_EQ(jeu.table_pays[46].etat, -1);
    EXPECT_EQ(jeu.plateau.rond[47].Picture.sorte, Sorte_image::Rondrouge);
    // OK under temporary settings: the flags are written with no scores.
    if (jeu.plateau.Bouton[10].Value != 0) cliquer_bouton(jeu, 10);
    port.reponses = {Reponse::oui};
    BTN_Click(jeu, 1);
    ASSERT_EQ(jeu.mode_jeu, Mode_jeu::aucun);
    for (int i = 1; i <= 47; ++i) EXPECT_EQ(jeu.table_pays[i].exclu, i == 7 || i >= 46 ? -1 : 0) << i;

    // Written with 47 flags, under today's header, and read back.
    std::string attendu = debut_param({1, 2, 3}, 0, entete_aujourdhui, 47);
    for (int i : {7, 46, 47}) attendu.replace(static_cast<std::size_t>(4 + i) * 128, 2, entier(-1));
    EXPECT_TRUE(memes_octets(lire(nom_fichier_temporaire), attendu));
    for (int i = 1; i <= 47; ++i) jeu.table_pays[i].exclu = 0;
    lire_fichier_param(jeu);
    EXPECT_EQ(jeu.table_pays[47].exclu, -1);
    EXPECT_EQ(jeu.table_pays[45].exclu, 0);
}

// A whole game on the map of today, every question answered, its best score
// written, a game saved and resumed: the files of 2001 keep every byte.
TEST_F(Carte_aujourdhui, UnePartieEntiereLaisseLesFichiersDe2001)
{
    const Instantane de_2001 = fichiers_2001();
    ASSERT_EQ(noms(de_2001), (std::set<std::string>{"OSTRAL.INF", "OSTRAL.INI", "OSTRAL.PRG", "OSTRAL.SCE"}));
    ASSERT_TRUE(changer_de_carte(jeu, carte_aujourdhui()));
    EXPECT_EQ(jeu.fichier_param, "OSTRAL26.SCE");

    tirages_au_hasard();
    commencer(Choix_niveau::moyen, "Zoé");
    int questions = 0;
    bool sauvee = false;
    while (jeu.mode_jeu != Mode_jeu::aucun) {
        if (port.tirages.size() < 50) tirages_au_hasard();
        ASSERT_LT(++questions, 1000);
        if (jeu.nb_restants % 8 == 0 && jeu.nb_erreurs == 0 && jeu.nb_restants > 1) mal_repondre();
        bien_repondre();
        if (!sauvee && jeu.mode_jeu == Mode_jeu::capitales && jeu.nb_restants == 30) {
            // Put away through the window, then resumed through it.
            std::string avant;
            port.sur_partie_en_cours = [&](Modele_partie_en_cours& m) {
                avant = instantane(jeu);
                m.Nom_fichier = "zoe";
                m.Bouton_OK_Click();
                ASSERT_TRUE(m.fermee);
            };
            commande_enregistrer(jeu);
            ASSERT_EQ(jeu.mode_jeu, Mode_jeu::aucun);
            EXPECT_EQ(lire("zoe.CAE").substr(2, 41), entete_aujourdhui);
            EXPECT_EQ(lire("zoe.CAE").size(), 53u * 128);
            port.sur_partie_en_cours = [](Modele_partie_en_cours& m) {
                m.selecteur.choisir_fichier("zoe.CAE");
                m.Bouton_OK_Click();
                ASSERT_TRUE(m.fermee);
            };
            commande_lire(jeu);
            EXPECT_EQ(instantane(jeu), avant);
            sauvee = true;
        }
    }
    EXPECT_TRUE(sauvee);
    EXPECT_EQ(questions, 3 * 47);
    EXPECT_TRUE(jeu.partie_terminee);
    EXPECT_EQ(jeu.meilleurs_scores[2][1].nom, "Zoé");

    Instantane apres = instantane(dossier.chemin());
    for (const auto& [nom, octets] : de_2001) {
        SCOPED_TRACE(nom);
        EXPECT_TRUE(memes_octets(apres[nom], octets));
    }
    const Parametrage_lu lu = interpreter_fichier_param(apres["OSTRAL26.SCE"], carte_aujourdhui());
    EXPECT_TRUE(lu.interpretable);
    EXPECT_EQ(lu.parametrage.meilleurs_scores[2][1].nom, "Zoé");
    EXPECT_EQ(lu.parametrage.meilleurs_scores[2][1].score, jeu.score);
    EXPECT_EQ(apres["OSTRAL26.INF"].size(), 47u * 650);
    EXPECT_FALSE(apres.contains("zoe.CAE")) << "a resumed game is deleted";

    // Back on the map of 2001, its settings and scores are as they were.
    ASSERT_TRUE(changer_de_carte(jeu, carte_2001()));
    EXPECT_EQ(jeu.fichier_param, "OSTRAL.SCE");
    EXPECT_EQ(jeu.ordre_etapes, (Ordre_etapes{Etape::aucune, Etape::capitales, Etape::pays, Etape::drapeaux}));
    EXPECT_EQ(jeu.meilleurs_scores[1][1].nom, "Alice");
    EXPECT_EQ(jeu.table_pays[2].exclu, -1);
    EXPECT_EQ(nb_pays(jeu.table_pays), 45);
}

// A settings file of the other map, chosen in the settings window or named by
// the start-up pointer, is neither taken nor written over: the map's own
// default settings are used, and a whole game leaves the other file as it was.
TEST_F(Carte_aujourdhui, UnParametrageDeLAutreCarteNEstNiPrisNiEcrase)
{
    fichiers_2001();
    struct Cas {
        const char* nom;
        const Carte& carte;
        std::string autre_fichier;
        bool par_le_pointeur;
    };
    const Cas cas[] = {
        {"2001 désigné par OSTRAL26.INI", carte_aujourdhui(), "OSTRAL.SCE", true},
        {"2001 ouvert sur la carte d'aujourd'hui", carte_aujourdhui(), "OSTRAL.SCE", false},
        {"aujourd'hui ouvert sur la carte de 2001", carte_2001(), "OSTRAL26.SCE", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        if (c.par_le_pointeur) ecrire("OSTRAL26.INI", enr(chaine("OSTRAL.SCE")));
        if (jeu.carte != &c.carte) {
            ASSERT_TRUE(changer_de_carte(jeu, c.carte));
        }
        if (!c.par_le_pointeur) {
            oublier();
            charger_param(jeu, c.autre_fichier);
        }
        const Carte& autre = &c.carte == &carte_2001() ? carte_aujourdhui() : carte_2001();
        std::erase_if(port.messages, [](const Message_vu& m) { return m.titre == "Création du fichier Info"; });
        ASSERT_EQ(port.messages.size(), 1u);
        EXPECT_EQ(port.messages[0].titre, "Paramétrage d'une autre carte");
        EXPECT_EQ(port.messages[0].icone, Icone::exclamation);
        EXPECT_EQ(port.messages[0].texte, "Le fichier « " + c.autre_fichier + " » est un paramétrage de la carte « " +
                                              autre.nom + " » ; le paramétrage par défaut de la carte « " +
                                              c.carte.nom + " » est utilisé.");
        EXPECT_EQ(jeu.fichier_param, c.carte.fichier_param);
        const std::string avant = lire(c.autre_fichier);

        tirages_au_hasard();
        commencer(Choix_niveau::moyen, "Zoé");
        while (jeu.mode_jeu != Mode_jeu::aucun) {
            if (port.tirages.size() < 50) tirages_au_hasard();
            bien_repondre();
        }
        EXPECT_TRUE(memes_octets(lire(c.autre_fichier), avant));
        EXPECT_EQ(interpreter_fichier_param(lire(c.carte.fichier_param), c.carte).parametrage.meilleurs_scores[2][1].nom,
                  "Zoé");
        oublier();
    }
}

}  // namespace
