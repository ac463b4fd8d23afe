// The players' progress counted through real games: first clicks, wrong
// clicks, the cheat, saved and resumed games, and what never counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/jeu_demarre.hpp"
#include "engine/regles/fin_partie.hpp"
#include "engine/commandes/menus.hpp"
#include "engine/commandes/partie_en_cours.hpp"
#include "engine/socle/releve.hpp"
#include "files/fichier_param.hpp"
#include "files/fichiers.hpp"
#include "engine/parametrage/commandes_param.hpp"
#include "engine/regles/fichiers_param.hpp"

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t JOUR = 86'400'000'000'000ULL;
constexpr std::uint64_t HEURE = JOUR / 24;

// Another copy of the game started in the same folder, playing the same
// countries at "Moyen".
struct Autre_jeu {
    Port_factice port;
    Jeu jeu{port};

    explicit Autre_jeu(const Jeu& modele)
    {
        port.heure = modele.port.horloge();
        port.sur_scores = [](Modele_scores& m) { m.ok(); };
        preparer_ecran_attente(jeu);
        charger_ecran_principal(jeu);
        for (int i = 1; i <= NB_PAYS_2001; ++i) jeu.table_pays[i].exclu = modele.table_pays[i].exclu;
        jeu.ordre_etapes = modele.ordre_etapes;
    }
    void commencer(const std::string& nom)
    {
        port.sur_nouvelle_partie = [nom](Modele_nouvelle_partie& m) {
            m.boite_nom_joueur = nom;
            m.niveau_moyen = true;
            m.niveau_facile = false;
            m.ok();
        };
        nouvelle_partie_commande(jeu);
    }
    void finir_etape()
    {
        const Mode_jeu etape = jeu.mode_jeu;
        while (jeu.mode_jeu == etape) clic_rond(jeu, jeu.pays_cherche);
    }
};

// A record file of these lines after its version mark.
void ecrire_releve(const std::string& lignes)
{
    ASSERT_TRUE(remplacer_fichier(carte_2001().fichier_progres, "OSTRAL PROGRES 1\n" + lignes));
}

class Progres : public Jeu_demarre {
protected:
    Progres()
    {
        jouer_seulement({3, 9, 17, 28});
        port.heure = 20000 * JOUR + 5;
    }

    // What the file says of this player, read back as the next run would.
    Progres_joueur releve_sur_disque(const std::string& nom)
    {
        Releve_progres releve;
        const auto octets = lire_fichier(carte_2001().fichier_progres, TAILLE_MAX_PROGRES);
        EXPECT_TRUE(octets);
        EXPECT_EQ(progres_depuis_octets(octets.value_or(""), releve, NB_PAYS_2001), Lecture_progres::lu);
        for (const auto& j : releve.joueurs)
            if (cle_joueur(j.nom) == cle_joueur(nom)) return j;
        ADD_FAILURE() << "pas de joueur " << nom;
        return {};
    }

    const Bilan_question& bilan(const std::string& nom, Etape etape, int pays)
    {
        const Progres_joueur* j = trouver_joueur(jeu, nom);
        EXPECT_TRUE(j);
        static const Bilan_question vide;
        return j ? j->bilans[indice(etape)][pays] : vide;
    }

    void sauver_sous(const std::string& nom)
    {
        port.sur_partie_en_cours = [nom](Modele_partie_en_cours& m) {
            m.Nom_fichier = nom;
            m.Bouton_OK_Click();
        };
        commande_enregistrer(jeu);
    }

    void reprendre(const std::string& nom)
    {
        port.sur_partie_en_cours = [nom](Modele_partie_en_cours& m) {
            m.selecteur.choisir_fichier(nom);
            m.Bouton_OK_Click();
        };
        commande_lire(jeu);
    }

    // Plays the stage to its end, right at the first click.
    void finir_etape()
    {
        const Mode_jeu etape = jeu.mode_jeu;
        while (jeu.mode_jeu == etape) bien_repondre();
    }
};

TEST_F(Progres, premier_coup_erreurs_et_date_par_pays_et_par_etape)
{
    commencer(Choix_niveau::moyen, "Alice");
    const std::int16_t rate = jeu.pays_cherche;
    mal_repondre();
    mal_repondre();
    bien_repondre();
    finir_etape();  // countries, then capitals at the first click
    ASSERT_EQ(jeu.mode_jeu, Mode_jeu::capitales);
    EXPECT_TRUE(fs::exists(carte_2001().fichier_progres)) << "written at the end of the stage";
    finir_etape();
    finir_etape();

    for (int p : {3, 9, 17, 28}) {
        SCOPED_TRACE(p);
        const Bilan_question& b = bilan("Alice", Etape::pays, p);
        EXPECT_EQ(b.posees, 1u);
        EXPECT_EQ(b.du_premier_coup, p == rate ? 0u : 1u);
        EXPECT_EQ(b.erreurs, p == rate ? 2u : 0u);
        EXPECT_EQ(b.dernier_jour, 20000u);
        EXPECT_EQ(bilan("Alice", Etape::capitales, p), (Bilan_question{1, 1, 0, 0, 20000}));
        EXPECT_EQ(bilan("Alice", Etape::drapeaux, p), (Bilan_question{1, 1, 0, 0, 20000}));
    }
    EXPECT_EQ(bilan("Alice", Etape::pays, 1), Bilan_question{}) << "out of play: never asked";

    const Progres_joueur disque = releve_sur_disque("Alice");
    EXPECT_EQ(disque, *trouver_joueur(jeu, "Alice"));
    ASSERT_EQ(disque.parties.size(), 1u);
    EXPECT_EQ(disque.parties[0], (Partie_jouee{20000, {0, 4, 4, 4}, {0, 3, 4, 4}}));
    ASSERT_EQ(disque.couteuses.size(), 1u);
    EXPECT_EQ(disque.couteuses[0], (Question_couteuse{Etape::pays, rate, 2, 0, 1 + 4}));
}

TEST_F(Progres, une_question_abandonnee_apres_neuf_erreurs_compte_une_fois_par_etape)
{
    jouer_seulement({3, 9});
    commencer(Choix_niveau::moyen, "Alice");
    const std::int16_t rate = jeu.pays_cherche;
    for (int k = 0; k < 9; ++k) mal_repondre();
    ASSERT_NE(jeu.pays_cherche, rate) << "another question after the ninth";
    bien_repondre();
    ASSERT_EQ(jeu.pays_cherche, rate) << "asked again in the same stage";
    bien_repondre();
    const Bilan_question& b = bilan("Alice", Etape::pays, rate);
    EXPECT_EQ(b.posees, 1u);
    EXPECT_EQ(b.du_premier_coup, 0u);
    EXPECT_EQ(b.erreurs, 9u);
}

TEST_F(Progres, la_lampe_est_comptee_et_ote_le_premier_coup)
{
    commencer(Choix_niveau::apprentissage, "Alice");
    const std::int16_t p = jeu.pays_cherche;
    for (int k = 0; k < 3; ++k) mal_repondre();
    ASSERT_TRUE(jeu.plateau.Bouton_gruge.Visible);
    gruger(jeu);
    bien_repondre();  // at "Facile" the country stays to be found
    while (jeu.pays_cherche != p) bien_repondre();
    bien_repondre();
    const Bilan_question& b = bilan("Alice", Etape::pays, p);
    EXPECT_EQ(b.lampes, 1u);
    EXPECT_EQ(b.erreurs, 3u);
    EXPECT_EQ(b.posees, 1u);
    EXPECT_EQ(b.du_premier_coup, 0u);
}

TEST_F(Progres, une_partie_perdue_ou_abandonnee_compte_ses_questions_ratees)
{
    commencer(Choix_niveau::difficile, "Alice");
    const std::int16_t rate = jeu.pays_cherche;
    mal_repondre();
    port.reponses = {Reponse::oui};
    revision(jeu);  // abandons the game
    EXPECT_EQ(releve_sur_disque("Alice").bilans[indice(Etape::pays)][rate], (Bilan_question{1, 0, 1, 0, 20000}));
    EXPECT_EQ(releve_sur_disque("Alice").parties.size(), 1u);
}

TEST_F(Progres, revision_et_parametrage_ne_comptent_rien)
{
    port.sur_fiche = [](Modele_fiche&) {};
    revision(jeu);
    for (int p = 1; p <= NB_PAYS_2001; ++p) clic_rond(jeu, static_cast<std::int16_t>(p));
    Menu_definir_Click(jeu);
    clic_rond(jeu, 3);
    clic_rond(jeu, 3);
    EXPECT_TRUE(jeu.progres.releve.joueurs.empty());
    EXPECT_FALSE(fs::exists(carte_2001().fichier_progres));
}

TEST_F(Progres, une_partie_sauvee_et_reprise_compte_chaque_question_une_fois)
{
    commencer(Choix_niveau::moyen, "Alice");
    bien_repondre();
    const std::int16_t en_suspens = jeu.pays_cherche;
    mal_repondre();
    sauver_sous("alice");
    ASSERT_EQ(jeu.mode_jeu, Mode_jeu::aucun);
    Progres_joueur apres_sauvegarde = releve_sur_disque("Alice");
    EXPECT_EQ(apres_sauvegarde.bilans[indice(Etape::pays)][en_suspens].posees, 0u) << "it waits for the resumed game";
    EXPECT_EQ(apres_sauvegarde.bilans[indice(Etape::pays)][en_suspens].erreurs, 1u);

    // Another run of the game resumes it, under another spelling of the name.
    port.heure += JOUR;
    Port_factice port2;
    port2.heure = port.heure;
    Jeu jeu2{port2};
    preparer_ecran_attente(jeu2);
    charger_ecran_principal(jeu2);
    port2.sur_scores = [](Modele_scores& m) { m.ok(); };
    port2.sur_partie_en_cours = [](Modele_partie_en_cours& m) {
        m.selecteur.choisir_fichier("alice.CAE");
        m.Bouton_OK_Click();
    };
    commande_lire(jeu2);
    ASSERT_EQ(jeu2.mode_jeu, Mode_jeu::pays);
    while (jeu2.mode_jeu == Mode_jeu::pays) clic_rond(jeu2, jeu2.pays_cherche);
    while (jeu2.mode_jeu != Mode_jeu::aucun) clic_rond(jeu2, jeu2.pays_cherche);

    const Progres_joueur* j = trouver_joueur(jeu2, "  ALICE ");
    ASSERT_TRUE(j);
    for (int p : {3, 9, 17, 28}) EXPECT_EQ(j->bilans[indice(Etape::pays)][p].posees, 1u) << p;
    EXPECT_EQ(j->bilans[indice(Etape::pays)][en_suspens].dernier_jour, 20001u);
    EXPECT_EQ(j->parties.size(), 2u) << "the part before the save, then the rest";
    EXPECT_EQ(j->parties[0].posees[indice(Etape::pays)] + j->parties[1].posees[indice(Etape::pays)], 4);
}

TEST_F(Progres, les_noms_se_retrouvent_sans_egard_a_la_casse_ni_aux_espaces)
{
    EXPECT_EQ(cle_joueur("  Éloïse Durand "), cle_joueur("éloïse durand"));
    EXPECT_EQ(cle_joueur("ŒDIPE"), cle_joueur("œdipe"));
    EXPECT_NE(cle_joueur("Eloise"), cle_joueur("Éloise"));
    commencer(Choix_niveau::moyen, " Zoé ");
    mal_repondre();
    bien_repondre();
    port.reponses = {Reponse::oui};
    commencer(Choix_niveau::moyen, "ZOÉ");
    mal_repondre();
    port.reponses = {Reponse::oui};
    quitter(jeu);
    ASSERT_EQ(jeu.progres.releve.joueurs.size(), 1u);
    EXPECT_EQ(jeu.progres.releve.joueurs[0].nom, "ZOÉ") << "the name as last typed";
    EXPECT_EQ(jeu.progres.releve.joueurs[0].parties.size(), 2u);
}

TEST_F(Progres, un_fichier_endommage_ou_d_une_autre_version_reste_sur_le_disque)
{
    const struct {
        std::string octets;
        std::string raison;
    } cas[] = {
        {"OSTRAL PROGRES 1\nJ Alice\nQ 1 46 1 1 0 0 3\n", "est endommagé"},
        {"OSTRAL PROGRES 7\nce que la version 7 écrit\n", "vient d'une autre version du jeu"},
        {"\x89PNG", "est endommagé"},
        {"OSTRAL PROGRES 1\n" + std::string(TAILLE_MAX_PROGRES, '#'), "est endommagé"},  // past any honest size
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.raison);
        ASSERT_TRUE(remplacer_fichier(carte_2001().fichier_progres, c.octets));
        Port_factice port2;
        Jeu jeu2{port2};
        preparer_ecran_attente(jeu2);
        charger_ecran_principal(jeu2);
        ASSERT_EQ(port2.messages.size(), 1u);
        EXPECT_EQ(port2.messages[0].texte, "Le fichier des progrès des joueurs « OSTRAL.PRG » " + c.raison +
                                               " ; il est conservé tel quel et le jeu continue sans suivre les progrès.");
        port2.sur_nouvelle_partie = [](Modele_nouvelle_partie& m) {
            m.boite_nom_joueur = "Alice";
            m.ok();
        };
        port2.sur_scores = [](Modele_scores& m) { m.ok(); };
        nouvelle_partie_commande(jeu2);
        while (jeu2.mode_jeu != Mode_jeu::aucun) clic_rond(jeu2, jeu2.pays_cherche);
        EXPECT_TRUE(lire_fichier(carte_2001().fichier_progres, 2 * TAILLE_MAX_PROGRES) == c.octets) << "kept as it was";
        int signales = 0;
        for (const auto& m : port2.messages) signales += m.titre == "Progrès des joueurs";
        EXPECT_EQ(signales, 1) << "told once, then the game goes on as ever";
    }
}

TEST_F(Progres, un_fichier_qui_ne_peut_etre_ecrit_est_signale_une_fois)
{
    fs::create_directory(carte_2001().fichier_progres);  // nothing can replace a folder
    commencer(Choix_niveau::moyen, "Alice");
    oublier();
    while (jeu.mode_jeu != Mode_jeu::aucun) bien_repondre();
    int signales = 0;
    for (const auto& m : port.messages) signales += m.titre == "Ecriture impossible";
    EXPECT_EQ(signales, 1);
}

// The recorder on its own: the calls the rules make, and what they count.
TEST_F(Progres, l_enregistreur_compte_ce_que_les_regles_lui_disent)
{
    Enregistreur_progres e(port);
    e.question_posee(Etape::pays, 3);  // no game followed: nothing
    e.clic_errone(1);
    e.trouve(3);
    EXPECT_TRUE(e.releve.joueurs.empty());

    std::string nom = " ";
    for (int k = 0; k < 41; ++k) nom += "é";
    e.partie_commencee(nom + "\t", 20000);
    e.question_posee(Etape::pays, 3);
    e.clic_errone(1);
    e.lampe();
    e.clic_errone(4);
    e.trouve(3);
    e.question_posee(Etape::pays, 9);
    e.trouve(9);
    e.question_posee(Etape::pays, 9);
    e.trouve(9);  // once per stage
    e.question_posee(Etape::capitales, 9);  // the capitals: the countries stage is over
    e.clic_errone(1);
    e.question_posee(Etape::capitales, 17);
    e.partie_finie();

    ASSERT_EQ(e.releve.joueurs.size(), 1u);
    const Progres_joueur& j = e.releve.joueurs[0];
    EXPECT_EQ(j.nom, nom.substr(1, 80)) << "cleaned, cut between two characters";
    EXPECT_EQ(j.bilans[indice(Etape::pays)][3], (Bilan_question{1, 0, 2, 1, 20000}));
    EXPECT_EQ(j.bilans[indice(Etape::pays)][9], (Bilan_question{1, 1, 0, 0, 20000}));
    EXPECT_EQ(j.bilans[indice(Etape::capitales)][9], (Bilan_question{1, 0, 1, 0, 20000}))
        << "missed when the game ends";
    EXPECT_EQ(j.bilans[indice(Etape::capitales)][17], Bilan_question{}) << "never clicked on: not counted";
    EXPECT_EQ(j.parties, (std::vector<Partie_jouee>{{20000, {0, 2, 1, 0}, {0, 1, 0, 0}}}));
    EXPECT_EQ(j.couteuses, (std::vector<Question_couteuse>{{Etape::pays, 3, 2, 1, 5}, {Etape::capitales, 9, 1, 0, 1}}));
    EXPECT_EQ(lire_fichier(carte_2001().fichier_progres, TAILLE_MAX_PROGRES), progres_vers_octets(e.releve));
}

TEST_F(Progres, un_nom_colle_avec_des_caracteres_de_controle_est_nettoye_et_le_fichier_reste_lisible)
{
    commencer(Choix_niveau::moyen, "Zoé\tMartin\n");
    mal_repondre();
    bien_repondre();
    port.reponses = {Reponse::oui};
    quitter(jeu);

    Autre_jeu suivant(jeu);
    EXPECT_TRUE(suivant.port.messages.empty()) << suivant.port.messages[0].texte;
    ASSERT_EQ(suivant.jeu.progres.releve.joueurs.size(), 1u);
    EXPECT_EQ(suivant.jeu.progres.releve.joueurs[0].nom, "Zoé Martin");
    EXPECT_TRUE(trouver_joueur(suivant.jeu, "zoé martin"));
    suivant.commencer("  ZOÉ MARTIN ");
    suivant.finir_etape();
    EXPECT_EQ(trouver_joueur(suivant.jeu, "Zoé Martin")->nom, "ZOÉ MARTIN") << "one player, as last typed";
}

TEST_F(Progres, un_compte_au_plafond_y_reste_et_le_jeu_relit_son_fichier)
{
    const std::string maxi = "10000000";
    ecrire_releve("J Alice\nQ 1 3 " + maxi + " " + maxi + " " + maxi + " 0 19000\n");
    jouer_seulement({3, 9});
    jeu.ordre_etapes = {Etape::aucune, Etape::pays, Etape::aucune, Etape::aucune};
    Autre_jeu a(jeu);
    ASSERT_TRUE(a.port.messages.empty());
    a.commencer("Alice");
    ASSERT_EQ(a.jeu.pays_cherche, 3);
    clic_rond(a.jeu, 9);
    a.finir_etape();

    Autre_jeu b(jeu);
    EXPECT_TRUE(b.port.messages.empty()) << "its own file is read again";
    const Progres_joueur* alice = trouver_joueur(b.jeu, "Alice");
    ASSERT_TRUE(alice);
    EXPECT_EQ(alice->bilans[indice(Etape::pays)][3], (Bilan_question{10000000, 10000000, 10000000, 0, 20000}));
    EXPECT_EQ(alice->bilans[indice(Etape::pays)][9], (Bilan_question{1, 1, 0, 0, 20000}));
}

TEST_F(Progres, un_nouveau_joueur_au_dela_de_mille_n_est_pas_suivi_et_les_autres_le_restent)
{
    std::string lignes;
    for (int k = 1; k <= 1000; ++k) lignes += "J Joueur " + std::to_string(k) + "\n";
    ecrire_releve(lignes);
    jeu.ordre_etapes = {Etape::aucune, Etape::pays, Etape::aucune, Etape::aucune};
    Autre_jeu a(jeu);
    ASSERT_EQ(a.jeu.progres.releve.joueurs.size(), 1000u);
    a.commencer("Nouveau");
    ASSERT_EQ(a.port.messages.size(), 1u) << "told as the game starts";
    EXPECT_EQ(a.port.messages[0].texte, "Le fichier des progrès des joueurs « OSTRAL.PRG » suit déjà 1000 joueurs : "
                                        "les progrès de « Nouveau » ne sont pas enregistrés.");
    EXPECT_FALSE(trouver_joueur(a.jeu, "Nouveau"));
    a.finir_etape();
    a.commencer("Nouvelle");
    a.finir_etape();
    int signales = 0;
    for (const auto& m : a.port.messages) signales += m.titre == "Progrès des joueurs";
    EXPECT_EQ(signales, 1);
    a.commencer("joueur 7");
    a.finir_etape();
    Autre_jeu b(jeu);
    EXPECT_TRUE(b.port.messages.empty());
    EXPECT_EQ(b.jeu.progres.releve.joueurs.size(), 1000u);
    EXPECT_FALSE(trouver_joueur(b.jeu, "Nouveau"));
    ASSERT_TRUE(trouver_joueur(b.jeu, "Joueur 7"));
    EXPECT_EQ(trouver_joueur(b.jeu, "Joueur 7")->nom, "joueur 7");
    EXPECT_EQ(trouver_joueur(b.jeu, "Joueur 7")->parties.size(), 1u);
}

TEST_F(Progres, le_millieme_joueur_ajoute_par_un_autre_jeu_ferme_la_porte_au_suivant)
{
    std::string lignes;
    for (int k = 1; k < 1000; ++k) lignes += "J Joueur " + std::to_string(k) + "\n";
    ecrire_releve(lignes);
    jeu.ordre_etapes = {Etape::aucune, Etape::pays, Etape::aucune, Etape::aucune};
    Autre_jeu a(jeu), b(jeu);
    a.commencer("Nouveau");
    b.commencer("Autre");
    b.finir_etape();
    a.finir_etape();
    const std::string plein = "Le fichier des progrès des joueurs « OSTRAL.PRG » suit déjà 1000 joueurs : "
                              "les progrès de « Nouveau » ne sont pas enregistrés.";
    EXPECT_EQ(std::count_if(a.port.messages.begin(), a.port.messages.end(),
                            [&](const Message_vu& m) { return m.texte == plein; }),
              1);
    Autre_jeu c(jeu);
    EXPECT_TRUE(c.port.messages.empty());
    EXPECT_EQ(c.jeu.progres.releve.joueurs.size(), 1000u);
    EXPECT_TRUE(trouver_joueur(c.jeu, "Autre"));
    EXPECT_FALSE(trouver_joueur(c.jeu, "Nouveau"));
    EXPECT_FALSE(trouver_joueur(a.jeu, "Nouveau")) << "the record shown is the file's";
}

TEST_F(Progres, cinquante_parties_au_plus_la_cinquante_et_unieme_chasse_la_plus_ancienne)
{
    std::string lignes = "J Alice\n";
    for (int jour = 1; jour <= 50; ++jour) lignes += "P " + std::to_string(jour) + " 4 4 0 0 0 0\n";
    ecrire_releve(lignes);
    jeu.ordre_etapes = {Etape::aucune, Etape::pays, Etape::aucune, Etape::aucune};
    Autre_jeu a(jeu);
    ASSERT_TRUE(a.port.messages.empty()) << "exactly 50 games are read";
    ASSERT_EQ(trouver_joueur(a.jeu, "Alice")->parties.size(), 50u);
    a.commencer("Alice");
    a.finir_etape();
    const Progres_joueur disque = releve_sur_disque("Alice");
    ASSERT_EQ(disque.parties.size(), 50u);
    EXPECT_EQ(disque.parties.front().jour, 2u);
    EXPECT_EQ(disque.parties[48].jour, 50u);
    EXPECT_EQ(disque.parties.back(), (Partie_jouee{20000, {0, 4, 0, 0}, {0, 4, 0, 0}}));
}

// Two copies of the game in one folder: each read the files at its start,
// both play, each writes at its stages' and games' ends.
TEST_F(Progres, deux_jeux_dans_un_dossier_ne_perdent_rien_l_un_de_l_autre)
{
    ecrire_releve("J Alice\nQ 1 3 1 0 1 0 19999\nP 19999 1 0 0 0 0 0\nJ Bob\nP 19998 4 4 0 0 0 0\n");
    jeu.ordre_etapes = {Etape::aucune, Etape::pays, Etape::capitales, Etape::aucune};
    Autre_jeu a(jeu), b(jeu);

    a.commencer("Alice");
    b.commencer("ALICE");
    const std::int16_t rate = a.jeu.pays_cherche;
    clic_rond(a.jeu, rate == 3 ? 9 : 3);
    a.finir_etape();
    b.finir_etape();
    // B ends its game while A tells its player of their best score.
    bool b_fini = false;
    a.port.sur_message = [&](const Message_vu& m) {
        if (b_fini || m.texte != "Bravo, vous figurez dans le top ten") return;
        b_fini = true;
        b.finir_etape();
    };
    a.finir_etape();
    ASSERT_TRUE(b_fini);
    ASSERT_EQ(a.jeu.mode_jeu, Mode_jeu::aucun);
    ASSERT_EQ(b.jeu.mode_jeu, Mode_jeu::aucun);
    b.commencer("Chloé");
    b.finir_etape();
    b.finir_etape();

    const Progres_joueur alice = releve_sur_disque("Alice");
    EXPECT_EQ(alice.nom, "ALICE");
    EXPECT_EQ(alice.parties.size(), 3u) << "the earlier game and one from each copy";
    for (int p : {3, 9, 17, 28}) {
        SCOPED_TRACE(p);
        const std::uint32_t avant = p == 3 ? 1 : 0;
        EXPECT_EQ(alice.bilans[indice(Etape::pays)][p].posees, avant + 2);
        EXPECT_EQ(alice.bilans[indice(Etape::pays)][p].du_premier_coup, p == rate ? 1u : 2u);
        EXPECT_EQ(alice.bilans[indice(Etape::pays)][p].erreurs, avant + (p == rate ? 1u : 0u));
        EXPECT_EQ(alice.bilans[indice(Etape::capitales)][p].posees, 2u);
    }
    EXPECT_EQ(releve_sur_disque("Bob").parties.size(), 1u);
    EXPECT_EQ(releve_sur_disque("Chloé").parties.size(), 1u);
    const auto octets = lire_fichier(carte_2001().fichier_progres, TAILLE_MAX_PROGRES);
    EXPECT_EQ(progres_vers_octets(b.jeu.progres.releve), octets) << "the last to write holds it all";

    // Each game's best score, in the one settings file.
    Jeu relu{port};
    lire_fichier_param(relu);
    ASSERT_EQ(relu.nb_scores[2], 3);
    EXPECT_EQ(relu.meilleurs_scores[2][1], (Entree_score{"ALICE", 999999}));
    EXPECT_EQ(relu.meilleurs_scores[2][2], (Entree_score{"Chloé", 999999}));
    EXPECT_EQ(relu.meilleurs_scores[2][3], (Entree_score{"Alice", 999998}));
    EXPECT_EQ(b.jeu.nb_scores[2], 3) << "the table shown is the file's";
}

TEST_F(Progres, une_question_manquee_avant_la_sauvegarde_reste_manquee_apres_la_reprise)
{
    commencer(Choix_niveau::moyen, "Alice");
    bien_repondre();
    const std::int16_t manquee = jeu.pays_cherche;
    mal_repondre();
    sauver_sous("alice");
    const Progres_joueur sauve = releve_sur_disque("Alice");
    ASSERT_EQ(sauve.en_suspens.size(), 1u);
    const Question_en_suspens attendue{Etape::pays, manquee, sauve.en_suspens[0].score};
    EXPECT_EQ(sauve.en_suspens[0], attendue);

    // A new game is not the saved one: it does not take the question.
    commencer(Choix_niveau::moyen, "Alice");
    while (jeu.mode_jeu == Mode_jeu::pays) bien_repondre();
    EXPECT_EQ(bilan("Alice", Etape::pays, manquee), (Bilan_question{1, 1, 1, 0, 20000}));
    port.reponses = {Reponse::oui};
    reprendre("alice.CAE");
    ASSERT_EQ(jeu.mode_jeu, Mode_jeu::pays);
    while (jeu.mode_jeu == Mode_jeu::pays) bien_repondre();
    EXPECT_EQ(bilan("Alice", Etape::pays, manquee), (Bilan_question{2, 1, 1, 0, 20000}))
        << "found at once, but missed before";
    EXPECT_TRUE(releve_sur_disque("Alice").en_suspens.empty());

    // Lost or abandoned before it is found, it still counts once, as missed.
    port.reponses = {Reponse::oui};
    commencer(Choix_niveau::moyen, "Alice");
    const std::int16_t encore = jeu.pays_cherche;
    mal_repondre();
    sauver_sous("encore");
    reprendre("encore.CAE");
    port.reponses = {Reponse::oui};
    quitter(jeu);
    EXPECT_EQ(bilan("Alice", Etape::pays, encore).posees - bilan("Alice", Etape::pays, encore).du_premier_coup,
              (encore == manquee ? 2u : 1u));
    EXPECT_TRUE(releve_sur_disque("Alice").en_suspens.empty());
}

TEST_F(Progres, le_jour_est_celui_du_joueur)
{
    const struct {
        std::uint64_t heure;
        std::int32_t decalage;
        std::uint32_t jour;
    } cas[] = {
        {20000 * JOUR + 23 * HEURE, 0, 20000},
        {20000 * JOUR + 23 * HEURE, 2 * 3600, 20001},     // Paris in summer: already tomorrow
        {20000 * JOUR + 1 * HEURE, -5 * 3600, 19999},     // Montréal: still yesterday
        {20000 * JOUR, -1, 19999},
        {0, -3600, 0},
    };
    for (const auto& c : cas) {
        port.heure = c.heure;
        port.decalage = c.decalage;
        EXPECT_EQ(jour_courant(jeu), c.jour) << c.heure << " " << c.decalage;
    }
    port.heure = 20000 * JOUR + 23 * HEURE;
    port.decalage = 2 * 3600;
    commencer(Choix_niveau::moyen, "Alice");
    const std::int16_t p = jeu.pays_cherche;
    bien_repondre();
    EXPECT_EQ(bilan("Alice", Etape::pays, p).dernier_jour, 20001u);
}

}  // namespace
