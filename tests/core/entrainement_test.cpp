// From the record to practice: the knowledge steps, the weakest countries of
// a set of scripted games and their exact order, the progress window's model
// and its chart, the practice settings, which leave every named file as it
// was, and the way back to the usual settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "core/instantane_dossier.hpp"
#include "core/jeu_demarre.hpp"
#include "engine/progres/entrainement.hpp"
#include "engine/progres/fenetre_progres.hpp"
#include "engine/socle/releve.hpp"
#include "files/fichier_ini.hpp"
#include "files/fichier_param.hpp"
#include "files/fichiers.hpp"
#include "engine/parametrage/commandes_param.hpp"
#include "engine/regles/fichiers_param.hpp"
#include "engine/parametrage/panneau_param.hpp"

namespace fs = std::filesystem;

namespace {

TEST(Connaissance, cinq_marches)
{
    const struct {
        std::uint32_t posees, premier;
        Connaissance attendu;
    } cas[] = {
        {0, 0, Connaissance::jamais_posee}, {1, 0, Connaissance::faible},     {5, 2, Connaissance::faible},
        {2, 1, Connaissance::en_progres},   {4, 2, Connaissance::en_progres}, {4, 3, Connaissance::connue},
        {1, 1, Connaissance::connue},       {2, 2, Connaissance::connue},     {3, 3, Connaissance::maitrisee},
        {10, 9, Connaissance::maitrisee},   {11, 9, Connaissance::connue},
    };
    for (const auto& c : cas)
        EXPECT_EQ(connaissance({c.posees, c.premier, 0, 0, 1}), c.attendu) << c.posees << " " << c.premier;
}

class Entrainer : public Jeu_demarre {
protected:
    // Three games of the countries stage alone at "Difficile": Léa clicks
    // wrongly twice before finding 5, 12 and 30 each time, and once before
    // finding 7 in the first game only.
    void trois_parties()
    {
        jeu.ordre_etapes = {Etape::aucune, Etape::pays, Etape::aucune, Etape::aucune};
        for (int partie = 0; partie < 3; ++partie) {
            commencer(Choix_niveau::difficile, partie == 1 ? "LÉA " : "Léa");
            while (jeu.mode_jeu != Mode_jeu::aucun) {
                const std::int16_t p = jeu.pays_cherche;
                const int fautes = (p == 5 || p == 12 || p == 30) ? 2 : (p == 7 && partie == 0) ? 1 : 0;
                for (int k = 0; k < fautes; ++k) mal_repondre();
                bien_repondre();
            }
        }
    }

    Modele_progres ouvrir_fenetre()
    {
        std::optional<Modele_progres> vu;
        port.sur_progres = [&](Modele_progres& m) {
            vu.emplace(m);
            m.Bouton_fermer_Click();
        };
        progres_joueurs_commande(jeu);
        EXPECT_TRUE(vu);
        return *vu;
    }
};

TEST_F(Entrainer, des_parties_scriptees_donnent_les_pays_les_plus_faibles)
{
    trois_parties();
    const Progres_joueur* lea = trouver_joueur(jeu, "léa");
    ASSERT_TRUE(lea);
    const std::vector<std::int16_t> ordre = pays_du_plus_faible(*lea, Etape::pays, NB_PAYS_2001);
    EXPECT_EQ(std::vector<std::int16_t>(ordre.begin(), ordre.begin() + 6), (std::vector<std::int16_t>{5, 12, 30, 7, 1, 2}));
    EXPECT_EQ(lea->bilans[indice(Etape::pays)][5].posees, 3u);
    EXPECT_EQ(lea->bilans[indice(Etape::pays)][5].erreurs, 6u);

    const Modele_progres m = ouvrir_fenetre();
    EXPECT_EQ(m.joueurs, (std::vector<std::string>{"Léa"}));
    EXPECT_EQ(m.joueur, 0) << "the player of the last game first";
    EXPECT_EQ(m.etape, Etape::pays);
    EXPECT_TRUE(m.avertissement.empty());
    ASSERT_EQ(m.plus_faibles.size(), 4u) << "the 41 others are mastered: asked 3 times, found at once each time";
    EXPECT_EQ(m.nb_a_maitriser, 4u);
    EXPECT_EQ(m.plus_faibles[0].pays, 5);
    EXPECT_EQ(m.plus_faibles[0].nom, jeu.table_pays[5].nom_officiel);
    EXPECT_EQ(m.plus_faibles[0].reussite, "0 sur 3 (0 %)");
    EXPECT_EQ(m.plus_faibles[3].reussite, "2 sur 3 (67 %)");
    EXPECT_EQ(m.teintes[5], Connaissance::faible);
    EXPECT_EQ(m.teintes[7], Connaissance::en_progres);
    EXPECT_EQ(m.teintes[1], Connaissance::maitrisee);
    EXPECT_EQ(m.courbe, (std::vector<Point_courbe>{{100 * 41 / 45, false}, {100 * 42 / 45, false}, {100 * 42 / 45, false}}));
    ASSERT_EQ(m.couteuses.size(), 3u);
    EXPECT_EQ(m.couteuses[0], "Pays : " + jeu.table_pays[5].nom_officiel + " — 2 erreurs, 5 points");

    // Another stage kind: nothing asked there yet.
    Modele_progres autre = m;
    autre.choisir_etape(Etape::capitales);
    EXPECT_EQ(autre.teintes[5], Connaissance::jamais_posee);
    EXPECT_EQ(autre.plus_faibles[0].reussite, "jamais posé");
    EXPECT_EQ(autre.plus_faibles.size(), NB_PLUS_FAIBLES) << "never asked is not mastered";
    EXPECT_EQ(autre.plus_faibles[0].nom, jeu.table_pays[1].capitale + " (" + jeu.table_pays[1].nom_officiel + ")");
    EXPECT_TRUE(autre.courbe.empty());
}

TEST_F(Entrainer, entrainer_ces_pays_ne_touche_a_aucun_fichier_nomme)
{
    trois_parties();
    ASSERT_TRUE(remplacer_fichier("EUROPE.SCE", "ancien"));
    ASSERT_TRUE(ecrire_fichier_ini(jeu, "EUROPE.SCE"));
    ASSERT_TRUE(fs::exists("OSTRAL.SCE")) << "the best scores of the three games";
    const auto sce = lire_fichier("OSTRAL.SCE", 1 << 20);
    const auto europe = lire_fichier("EUROPE.SCE", 1 << 20);
    const auto ini = lire_fichier(carte_2001().fichier_ini, 1 << 20);

    port.sur_progres = [](Modele_progres& m) {
        m.choisir_nb_a_entrainer(3);
        EXPECT_EQ(m.nb_a_entrainer, 5) << "five at least";
        m.choisir_nb_a_entrainer(99);
        EXPECT_EQ(m.nb_a_entrainer, 45);
        m.choisir_nb_a_entrainer(5);
        m.Bouton_entrainer_Click();
        EXPECT_TRUE(m.fermee);
    };
    oublier();
    port.reponses = {Reponse::oui};
    port.sur_nouvelle_partie = [](Modele_nouvelle_partie& m) { m.ok(); };
    progres_joueurs_commande(jeu);

    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].titre, "Entraînement");
    EXPECT_TRUE(port.messages[0].texte.starts_with(
        "Le jeu est paramétré pour entraîner Léa sur les 4 pays qui lui restent à maîtriser, à la seule étape des "
        "pays : 5 étaient demandés, mais les 41 autres sont déjà maîtrisés"))
        << port.messages[0].texte;
    EXPECT_EQ(jeu.fichier_param, nom_fichier_temporaire);
    EXPECT_EQ(jeu.ordre_etapes, (Ordre_etapes{Etape::aucune, Etape::pays, Etape::aucune, Etape::aucune}));
    std::set<int> en_jeu;
    for (int i = 1; i <= NB_PAYS_2001; ++i)
        if (jeu.table_pays[i].exclu == 0) en_jeu.insert(i);
    EXPECT_EQ(en_jeu, (std::set<int>{5, 7, 12, 30})) << "the weakest not yet mastered, fewer than asked";
    EXPECT_EQ(lire_fichier("OSTRAL.SCE", 1 << 20), sce);
    EXPECT_EQ(lire_fichier("EUROPE.SCE", 1 << 20), europe);
    EXPECT_EQ(lire_fichier(carte_2001().fichier_ini, 1 << 20), ini);
    EXPECT_TRUE(fs::exists(nom_fichier_temporaire));
    EXPECT_EQ(jeu.nb_scores[3], 0) << "the practice settings start their own best scores";

    // The new game offered plays those countries, in that stage alone.
    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::pays);
    EXPECT_EQ(jeu.nb_restants, 4);
    EXPECT_TRUE(en_jeu.count(jeu.pays_cherche));
}

TEST_F(Entrainer, la_partie_en_cours_gardee_rien_ne_change)
{
    trois_parties();
    commencer(Choix_niveau::moyen, "Léa");
    mal_repondre();
    const std::int32_t score = jeu.score;
    port.sur_progres = [](Modele_progres& m) { m.Bouton_entrainer_Click(); };
    port.reponses = {Reponse::non};
    progres_joueurs_commande(jeu);
    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::pays);
    EXPECT_EQ(jeu.score, score);
    EXPECT_EQ(jeu.fichier_param, "OSTRAL.SCE");
    EXPECT_EQ(jeu.ordre_etapes, (Ordre_etapes{Etape::aucune, Etape::pays, Etape::aucune, Etape::aucune}));
}

TEST_F(Entrainer, sans_releve_la_fenetre_le_dit_et_n_entraine_pas)
{
    Modele_progres m = ouvrir_fenetre();
    EXPECT_EQ(m.joueur, -1);
    EXPECT_FALSE(m.entrainement_possible());
    EXPECT_TRUE(m.avertissement.starts_with("Aucune partie n'a encore été jouée"));
    m.Bouton_entrainer_Click();
    EXPECT_FALSE(m.entrainement_demande);
    EXPECT_EQ(m.fenetre.Left, (1024 - LARGEUR_PROGRES) / 2);
    EXPECT_EQ(m.fenetre.Top, (768 - HAUTEUR_PROGRES) / 2);
}

// 1920 x 1080 at 200 %: the window as large as the screen holds, with room
// for the scroll bar of its content.
TEST_F(Entrainer, la_fenetre_tient_dans_l_ecran_a_200_pour_cent)
{
    demarrer(960, 540);
    const Controle petit = ouvrir_fenetre().fenetre;
    EXPECT_EQ(petit.Width, LARGEUR_PROGRES + LARGEUR_BARRE_PROGRES) << "the scroll bar beside the content";
    EXPECT_EQ(petit.Left, (960 - petit.Width) / 2);
    EXPECT_EQ(petit.Height, 540 - MARGE_ECRAN_PROGRES);
    EXPECT_EQ(petit.Top, MARGE_ECRAN_PROGRES / 2);
}

// Countries tied on first-click success, told apart by wrong clicks per time
// asked, then lamp uses, then the oldest last day, then the table's order.
TEST(Pays_du_plus_faible, les_egalites_de_reussite_se_departagent_dans_l_ordre)
{
    Progres_joueur j;
    const auto bilan = [&](int pays, std::uint32_t posees, std::uint32_t premier, std::uint32_t erreurs,
                           std::uint32_t lampes, std::uint32_t jour) {
        j.bilans[indice(Etape::drapeaux)][pays] = {posees, premier, erreurs, lampes, jour};
    };
    bilan(30, 3, 0, 0, 0, 9);    // 1/5: weaker than all the ties below
    bilan(40, 2, 0, 9, 0, 50);   // 1/4, 3 wrong clicks per time asked (+1)
    bilan(3, 6, 1, 14, 2, 50);   // 1/4 too, 2 per time: more wrong clicks in all than 40, fewer per time
    bilan(44, 2, 0, 6, 1, 10);   // 2 per time, fewer lamps than 3
    bilan(7, 2, 0, 6, 1, 30);    // as 44, asked more lately
    bilan(8, 2, 0, 6, 1, 30);    // as 7 in every way: the table's order
    const std::vector<std::int16_t> ordre = pays_du_plus_faible(j, Etape::drapeaux, NB_PAYS_2001);
    EXPECT_EQ(std::vector<std::int16_t>(ordre.begin(), ordre.begin() + 8),
              (std::vector<std::int16_t>{30, 40, 3, 44, 7, 8, 1, 2}));

    // Another stage kind has its own record: nothing asked there.
    const std::vector<std::int16_t> pays = pays_du_plus_faible(j, Etape::pays, NB_PAYS_2001);
    EXPECT_TRUE(std::is_sorted(pays.begin(), pays.end()));
}

// A record written as the game writes it, read as at start-up.
void poser_releve(Jeu& jeu, const Releve_progres& releve)
{
    ASSERT_TRUE(remplacer_fichier(carte_2001().fichier_progres, progres_vers_octets(releve)));
    jeu.progres.charger(*jeu.carte);
}

// A player whose every country is mastered at every stage kind but `faibles[etape]`,
// weakest first.
Progres_joueur joueur_a_entrainer(const std::string& nom, const std::array<std::vector<std::int16_t>, 4>& faibles)
{
    Progres_joueur j;
    j.nom = nom;
    for (const Etape etape : ETAPES) {
        auto& bilans = j.bilans[indice(etape)];
        for (int p = 1; p <= NB_PAYS_2001; ++p) bilans[p] = {3, 3, 0, 0, 20000};
        std::uint32_t erreurs = 20;
        for (std::int16_t p : faibles[indice(etape)]) bilans[p] = {2, 0, erreurs--, 0, 20000};
    }
    j.parties.push_back({20000, {0, 45, 45, 45}, {0, 40, 40, 40}});
    return j;
}

class Entrainer_joueur : public Jeu_demarre {
protected:
    const std::array<std::vector<std::int16_t>, 4> faibles_zoe{{{}, {1, 2, 3, 4, 5}, {11, 12, 13, 14, 15}, {21, 22, 23, 24, 25}}};

    Entrainer_joueur()
    {
        Releve_progres releve;
        releve.joueurs.push_back(joueur_a_entrainer("Zoé", faibles_zoe));
        releve.joueurs.push_back(joueur_a_entrainer("Léa", {{{}, {40, 41}, {40, 41}, {40, 41}}}));
        poser_releve(jeu, releve);
        jeu.nom_joueur = "Léa";  // the last one who played
    }

    // "Progrès des joueurs…", that player and stage kind, `nombre` countries,
    // "Entraîner ces pays", Yes to the new game, and OK in its window.
    std::string entrainer(const std::string& joueur, Etape etape, int nombre)
    {
        port.sur_progres = [&](Modele_progres& m) {
            const auto it = std::find(m.joueurs.begin(), m.joueurs.end(), joueur);
            ASSERT_NE(it, m.joueurs.end());
            m.choisir_joueur(static_cast<int>(it - m.joueurs.begin()));
            m.choisir_etape(etape);
            m.choisir_nb_a_entrainer(nombre);
            m.Bouton_entrainer_Click();
        };
        std::string nom_propose;
        port.sur_nouvelle_partie = [&](Modele_nouvelle_partie& m) {
            nom_propose = m.boite_nom_joueur;
            m.ok();
        };
        port.reponses.push_back(Reponse::oui);
        progres_joueurs_commande(jeu);
        return nom_propose;
    }

    std::set<int> en_jeu() const
    {
        std::set<int> pays;
        for (int i = 1; i <= NB_PAYS_2001; ++i)
            if (jeu.table_pays[i].exclu == 0) pays.insert(i);
        return pays;
    }

    void finir_partie()
    {
        while (jeu.mode_jeu != Mode_jeu::aucun) bien_repondre();
    }
};

// Each stage kind practises its own weakest countries, in that stage alone;
// the new game's window offers the player chosen in the progress window.
TEST_F(Entrainer_joueur, chaque_etape_entraine_ses_propres_pays_au_joueur_choisi)
{
    const char* etapes[] = {"", "étape des pays", "étape des capitales", "étape des drapeaux"};
    for (const Etape etape : ETAPES) {
        SCOPED_TRACE(valeur(etape));
        jeu.nom_joueur = "Léa";
        EXPECT_EQ(entrainer("Zoé", etape, 5), "Zoé");
        EXPECT_EQ(jeu.ordre_etapes, (Ordre_etapes{Etape::aucune, etape, Etape::aucune, Etape::aucune}));
        EXPECT_EQ(en_jeu(), std::set<int>(faibles_zoe[indice(etape)].begin(), faibles_zoe[indice(etape)].end()));
        EXPECT_EQ(jeu.mode_jeu, mode_etape(etape));
        EXPECT_EQ(jeu.nom_joueur, "Zoé");
        EXPECT_EQ(jeu.plateau.Caption,
                  std::string("Les pays d'Ostral — Entraînement : 5 pays, ") + etapes[indice(etape)] + " (Zoé)");

        // What is played counts for Zoé, not for the last one who played.
        const std::int16_t pays = jeu.pays_cherche;
        const std::uint32_t avant = trouver_joueur(jeu, "Zoé")->bilans[indice(etape)][pays].posees;
        bien_repondre();
        EXPECT_EQ(trouver_joueur(jeu, "Zoé")->bilans[indice(etape)][pays].posees, avant + 1);
        EXPECT_EQ(trouver_joueur(jeu, "Léa")->bilans[indice(etape)][pays].posees, 3u);
        finir_partie();
        oublier();
    }
}

// Fewer countries left to master than asked for: a smaller practice, and the
// player told how many and why; none left: nothing to practise.
TEST_F(Entrainer_joueur, moins_de_pays_a_maitriser_que_demandes)
{
    port.sur_progres = [](Modele_progres& m) {
        m.choisir_joueur(1);
        EXPECT_EQ(m.joueurs[1], "Léa");
        EXPECT_EQ(m.nb_a_maitriser, 2u);
        ASSERT_EQ(m.plus_faibles.size(), 2u) << "the mastered countries stay out of the list";
        EXPECT_EQ(m.plus_faibles[0].pays, 40);
        EXPECT_EQ(m.note_maitrise,
                  "Maîtrisé : posé au moins 3 fois et trouvé du premier coup au moins 9 fois sur 10. L'entraînement "
                  "ne prend que les pays non maîtrisés : il en reste 2 à cette étape.");
        m.Bouton_entrainer_Click();
    };
    port.reponses = {Reponse::non};
    progres_joueurs_commande(jeu);
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].texte,
              "Le jeu est paramétré pour entraîner Léa sur les 2 pays qui lui restent à maîtriser, à la seule étape "
              "des pays : 10 étaient demandés, mais les 43 autres sont déjà maîtrisés (posés au moins 3 fois et "
              "trouvés du premier coup au moins 9 fois sur 10). Ce paramétrage n'est pas sauvegardé sous un nom et "
              "garde ses propres meilleurs scores ; vos fichiers de paramétrage sont inchangés, et « Paramétrer > "
              "Revenir au paramétrage habituel » vous rend le vôtre.\nVoulez-vous commencer une nouvelle partie ?");
    EXPECT_EQ(en_jeu(), (std::set<int>{40, 41}));
    EXPECT_EQ(jeu.plateau.Caption, "Les pays d'Ostral — Entraînement : 2 pays, étape des pays (Léa)");

    // Every country mastered: the window says so and offers no practice.
    Releve_progres releve;
    releve.joueurs.push_back(joueur_a_entrainer("Zoé", {}));
    poser_releve(jeu, releve);
    port.sur_progres = [](Modele_progres& m) {
        EXPECT_EQ(m.nb_a_maitriser, 0u);
        EXPECT_TRUE(m.plus_faibles.empty());
        EXPECT_FALSE(m.entrainement_possible());
        EXPECT_TRUE(m.note_maitrise.ends_with("Tous les pays de cette étape sont maîtrisés : il n'y a rien à entraîner."));
        m.Bouton_entrainer_Click();
        EXPECT_FALSE(m.entrainement_demande);
        m.Bouton_fermer_Click();
    };
    progres_joueurs_commande(jeu);
}

// The practice ends by its own command: the settings, their file and their
// best scores as they were; the named files and the pointer never written.
TEST_F(Entrainer_joueur, revenir_rend_le_parametrage_habituel_tel_quel)
{
    jouer_seulement({3, 9, 17, 28, 30, 31});
    jeu.ordre_etapes = {Etape::aucune, Etape::capitales, Etape::pays, Etape::aucune};
    commencer(Choix_niveau::moyen, "Alice");
    finir_partie();
    ASSERT_EQ(jeu.nb_scores[2], 1) << "a best score in OSTRAL.SCE";
    ASSERT_TRUE(ecrire_fichier_ini(jeu, "OSTRAL.SCE"));
    const Instantane avant = instantane(dossier.chemin());
    const Table_scores scores = jeu.meilleurs_scores;
    const Compte_scores nb_scores = jeu.nb_scores;
    std::array<std::int16_t, NB_PAYS_2001 + 1> exclus{};
    for (int i = 1; i <= NB_PAYS_2001; ++i) exclus[i] = jeu.table_pays[i].exclu;
    EXPECT_FALSE(jeu.plateau.menus.Menu_habituel);

    entrainer("Zoé", Etape::drapeaux, 5);
    EXPECT_TRUE(jeu.plateau.menus.Menu_habituel);
    finir_partie();
    EXPECT_EQ(jeu.nb_scores[2], 1) << "the practice's own best scores";
    // A second practice still leads back to the settings before the first.
    entrainer("Zoé", Etape::capitales, 5);
    EXPECT_EQ(jeu.plateau.Caption, "Les pays d'Ostral — Entraînement : 5 pays, étape des capitales (Zoé)");

    // A game in progress is given up only if the player agrees.
    bien_repondre();
    oublier();
    port.reponses = {Reponse::non};
    revenir_au_parametrage_habituel(jeu);
    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::capitales);
    EXPECT_TRUE(jeu.plateau.menus.Menu_habituel);

    port.reponses = {Reponse::oui};
    revenir_au_parametrage_habituel(jeu);
    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::aucun);
    EXPECT_EQ(dernier_message(),
              "Fin de l'entraînement : le jeu reprend votre paramétrage habituel (« OSTRAL.SCE ») et ses meilleurs "
              "scores.");
    EXPECT_EQ(jeu.plateau.Caption, "Les pays d'Ostral");
    EXPECT_FALSE(jeu.plateau.menus.Menu_habituel);
    EXPECT_EQ(jeu.fichier_param, "OSTRAL.SCE");
    EXPECT_EQ(jeu.ordre_etapes, (Ordre_etapes{Etape::aucune, Etape::capitales, Etape::pays, Etape::aucune}));
    for (int i = 1; i <= NB_PAYS_2001; ++i) EXPECT_EQ(jeu.table_pays[i].exclu, exclus[i]) << i;
    EXPECT_EQ(jeu.meilleurs_scores, scores);
    EXPECT_EQ(jeu.nb_scores, nb_scores);
    const Instantane ecrits = ecrits_depuis(avant, instantane(dossier.chemin()));
    EXPECT_EQ(noms(ecrits), (std::set<std::string>{carte_2001().fichier_progres, nom_fichier_temporaire}));

    // The next game plays the usual settings.
    commencer(Choix_niveau::facile, "Alice");
    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::capitales);
    EXPECT_EQ(jeu.nb_pays_jeu, 6);
}

// Usual settings that were themselves the temporary ones come back in memory
// and in the temporary file the practice wrote over.
TEST_F(Entrainer_joueur, revenir_a_un_parametrage_non_nomme)
{
    for (int i = 1; i <= NB_PAYS_2001; ++i) jeu.table_pays[i].etat = i <= 20 ? 0 : -1;
    jeu.ordre_etapes = {Etape::aucune, Etape::drapeaux, Etape::capitales, Etape::aucune};
    enregistrer_param_temporaire(jeu, true);
    const auto lu_avant = interpreter_fichier_param(*lire_fichier(nom_fichier_temporaire, taille_max_fichier_param(carte_2001())), carte_2001());

    entrainer("Zoé", Etape::pays, 5);
    finir_partie();
    ASSERT_EQ(jeu.nb_scores[1], 1) << "a best score of the practice, in the temporary file";
    revenir_au_parametrage_habituel(jeu);

    EXPECT_EQ(dernier_message(),
              "Fin de l'entraînement : le jeu reprend votre paramétrage habituel, non sauvegardé sous un nom, et ses "
              "meilleurs scores.");
    EXPECT_EQ(jeu.fichier_param, nom_fichier_temporaire);
    EXPECT_EQ(jeu.ordre_etapes, (Ordre_etapes{Etape::aucune, Etape::drapeaux, Etape::capitales, Etape::aucune}));
    EXPECT_EQ(jeu.nb_scores[1], 0);
    const auto lu = interpreter_fichier_param(*lire_fichier(nom_fichier_temporaire, taille_max_fichier_param(carte_2001())), carte_2001());
    EXPECT_EQ(lu.parametrage.ordre_etapes, lu_avant.parametrage.ordre_etapes);
    EXPECT_EQ(lu.parametrage.exclus, lu_avant.parametrage.exclus);
    EXPECT_EQ(lu.parametrage.nb_scores, lu_avant.parametrage.nb_scores);
}

// Settings changed another way end the practice: the title and the command
// follow; the program's next start has the usual settings, as it always had.
TEST_F(Entrainer_joueur, d_autres_reglages_mettent_fin_a_l_entrainement)
{
    ASSERT_TRUE(ecrire_fichier_param(jeu, true));
    ASSERT_TRUE(ecrire_fichier_ini(jeu, "OSTRAL.SCE"));
    entrainer("Zoé", Etape::pays, 5);
    finir_partie();

    // The settings mode left without a change keeps the practice.
    Menu_definir_Click(jeu);
    BTN_Click(jeu, 2);
    EXPECT_TRUE(jeu.plateau.menus.Menu_habituel);

    // A country added and OK without saving: other settings.
    Menu_definir_Click(jeu);
    clic_rond(jeu, 30);
    ASSERT_EQ(jeu.plateau.Bouton[10].Value, 1);
    cliquer_bouton(jeu, 10);
    port.reponses = {Reponse::oui};
    BTN_Click(jeu, 1);
    ASSERT_EQ(jeu.table_pays[30].exclu, 0);
    EXPECT_EQ(jeu.plateau.Caption, "Les pays d'Ostral");
    EXPECT_FALSE(jeu.plateau.menus.Menu_habituel);
    EXPECT_FALSE(jeu.entrainement);
    oublier();
    revenir_au_parametrage_habituel(jeu);
    EXPECT_TRUE(port.messages.empty());
    EXPECT_EQ(jeu.table_pays[30].exclu, 0);

    Port_factice port2;
    Jeu relance{port2};
    port2.ecran = {1024, 768, 32};
    preparer_ecran_attente(relance);
    charger_ecran_principal(relance);
    EXPECT_EQ(relance.fichier_param, "OSTRAL.SCE");
    EXPECT_EQ(relance.plateau.Caption, "Les pays d'Ostral");
}

// The chart shows apart (hollow) the short games, the stages left before
// their end, and the game being played, which counts on the chart as it
// already does on the map and in the list.
TEST_F(Entrainer_joueur, la_courbe_met_a_part_les_parties_courtes_quittees_ou_en_cours)
{
    Releve_progres releve;
    Progres_joueur zoe = joueur_a_entrainer("Zoé", faibles_zoe);
    zoe.parties = {
        {20000, {0, 45, 45, 45}, {0, 40, 30, 20}},  // a whole game of three stages
        {20001, {0, 3, 0, 0}, {0, 3, 0, 0}},        // three questions, then given up
        {20002, {0, 45, 20, 0}, {0, 45, 10, 0}},    // the capitals stage left after 20
        {20003, {0, 10, 0, 0}, {0, 5, 0, 0}},       // a whole practice of ten
    };
    releve.joueurs.push_back(zoe);
    poser_releve(jeu, releve);

    const auto courbe = [&](Etape etape) {
        std::vector<Point_courbe> vue;
        port.sur_progres = [&](Modele_progres& m) {
            m.choisir_etape(etape);
            vue = m.courbe;
            m.Bouton_fermer_Click();
        };
        progres_joueurs_commande(jeu);
        return vue;
    };
    EXPECT_EQ(courbe(Etape::pays), (std::vector<Point_courbe>{{89, false}, {100, true}, {100, false}, {50, false}}));
    EXPECT_EQ(courbe(Etape::capitales), (std::vector<Point_courbe>{{67, false}, {50, true}}));
    EXPECT_EQ(courbe(Etape::drapeaux), (std::vector<Point_courbe>{{44, false}}));

    // Zoé plays: two found at once, one after a wrong click.
    jouer_seulement({1, 2, 3, 30, 31, 32});
    jeu.ordre_etapes = {Etape::aucune, Etape::pays, Etape::aucune, Etape::aucune};
    commencer(Choix_niveau::moyen, "Zoé");
    const std::int16_t rate = jeu.pays_cherche;
    mal_repondre();
    bien_repondre();
    bien_repondre();
    bien_repondre();
    port.sur_progres = [&](Modele_progres& m) {
        ASSERT_EQ(m.courbe.size(), 5u);
        EXPECT_EQ(m.courbe.back(), (Point_courbe{67, true}));
        const Bilan_question& b = trouver_joueur(jeu, "Zoé")->bilans[indice(Etape::pays)][rate];
        EXPECT_EQ(m.teintes[rate], connaissance(b));
        EXPECT_EQ(b.posees, rate <= 3 ? 3u : 4u) << "counted on the map as on the chart";
        m.Bouton_fermer_Click();
    };
    progres_joueurs_commande(jeu);
    finir_partie();
    // Over, the game joins the history, whole: six questions, one missed.
    EXPECT_EQ(courbe(Etape::pays).back(), (Point_courbe{83, false}));
    EXPECT_EQ(courbe(Etape::pays).size(), 5u);
}
}  // namespace
