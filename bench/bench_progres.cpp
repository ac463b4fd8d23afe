// The players' progress: the window opened on a record of 1,000 games (20
// players of 50 games each, every country asked in every stage kind), the
// record file's size and its reading, and a wrong click through the map window
// with its counting and the name shown beside the circle.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "app/fenetre_principale.hpp"
#include "dialogs/dialogues.hpp"
#include "engine/progres/fenetre_progres.hpp"
#include "engine/socle/jeu.hpp"
#include "engine/regles/nouvelle_partie.hpp"
#include "engine/socle/releve.hpp"
#include "files/fichier_progres.hpp"
#include "fenetre_bench.hpp"

namespace {

constexpr int NB_JOUEURS = 20;

// A record as full as 20 players make it in that many games each: every
// question of every stage kind asked in every game.
Releve_progres releve_plein(std::size_t parties_par_joueur)
{
    Releve_progres releve;
    for (int j = 0; j < NB_JOUEURS; ++j) {
        Progres_joueur& joueur = releve.joueurs.emplace_back();
        joueur.nom = "Joueur numéro " + std::to_string(j + 1);
        for (int s = 1; s <= NB_ETAPES; ++s)
            for (int p = 1; p <= NB_PAYS_2001; ++p) {
                const auto n = static_cast<std::uint32_t>(parties_par_joueur);
                joueur.bilans[s][p] = {n, (p * 7u + s * 3u + j) % (n + 1), 10u + (p * 13u) % 90, p % 4u,
                                       20433u + (p % 30)};
            }
        for (std::size_t k = 0; k < parties_par_joueur; ++k)
            joueur.parties.push_back({20000u + static_cast<std::uint32_t>(k), {0, 45, 45, 45},
                                      {0, static_cast<std::uint16_t>(20 + k % 25), 31, 40}});
        for (int k = 0; k < 5; ++k)
            joueur.couteuses.push_back({Etape::capitales, static_cast<std::int16_t>(10 + k), 8, 1, 87381});
    }
    return releve;
}

void BM_taille_fichier_progres(benchmark::State& etat)
{
    const Releve_progres releve = releve_plein(static_cast<std::size_t>(etat.range(0)));
    std::string octets;
    for (auto _ : etat) benchmark::DoNotOptimize(octets = progres_vers_octets(releve));
    etat.counters["octets_20_joueurs"] = static_cast<double>(octets.size());
}
BENCHMARK(BM_taille_fichier_progres)->Arg(NB_MAX_PARTIES)->Unit(benchmark::kMicrosecond);

void BM_lecture_fichier_progres(benchmark::State& etat)
{
    const std::string octets = progres_vers_octets(releve_plein(50));
    for (auto _ : etat) {
        Releve_progres lu;
        benchmark::DoNotOptimize(progres_depuis_octets(octets, lu, NB_PAYS_2001));
    }
}
BENCHMARK(BM_lecture_fichier_progres)->Unit(benchmark::kMicrosecond);

struct Fenetre_plein_ecran : Fenetre_bench {
    Fenetre_plein_ecran() { montrer_plein_ecran(); }
};

// From the command to the window drawn, its map tinted; then it is closed.
void BM_ouvrir_fenetre_progres(benchmark::State& etat)
{
    Fenetre_plein_ecran f;
    f.jeu.progres.releve = releve_plein(50);
    f.jeu.nom_joueur = "Joueur numéro 7";
    int dessinees = 0;
    for (auto _ : etat) {
        QTimer::singleShot(0, [&] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                // Drawn whole, its map composed, as the screen would show it.
                w->grab();
                ++dessinees;
                static_cast<QDialog*>(w)->reject();
            }
        });
        Modele_progres modele(f.jeu);
        executer_progres_joueurs(&f.fenetre, modele);
    }
    etat.counters["fenetres_dessinees"] = benchmark::Counter(dessinees, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ouvrir_fenetre_progres)->Unit(benchmark::kMillisecond);

// A wrong click, as the map receives it, then painted: the rules, the
// counting for the record and the name beside the circle.
void BM_clic_errone_fenetre(benchmark::State& etat)
{
    Fenetre_plein_ecran f;
    const auto recommencer = [&] {
        f.jeu.partie_vierge = true;
        nouvelle_partie_commande(f.jeu);
        f.fenetre.afficher();
    };
    recommencer();
    for (auto _ : etat) {
        if (f.jeu.mode_jeu != Mode_jeu::pays || f.jeu.nb_erreurs >= 7 || f.jeu.nb_restants < 2) {
            etat.PauseTiming();
            recommencer();
            etat.ResumeTiming();
        }
        const std::int16_t faux = f.jeu.pays_cherche == 1 ? 2 : 1;
        const Image& rond = f.jeu.plateau.rond[faux];
        const QPointF ou(rond.Left + rond.Width / 2, rond.Top + rond.Height / 2);
        QMouseEvent pression(QEvent::MouseButtonPress, ou, f.fenetre.carte->mapToGlobal(ou), Qt::LeftButton,
                             Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.fenetre.carte, &pression);
        QMouseEvent relache(QEvent::MouseButtonRelease, ou, f.fenetre.carte->mapToGlobal(ou), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(f.fenetre.carte, &relache);
        QEvent mise_a_jour(QEvent::UpdateRequest);
        QApplication::sendEvent(&f.fenetre, &mise_a_jour);
    }
    const Progres_joueur* joueur = trouver_joueur(f.jeu, f.jeu.nom_joueur);
    etat.counters["erreurs_comptees"] = static_cast<double>(joueur ? joueur->bilans[1][f.jeu.pays_cherche].erreurs : 0);
}
BENCHMARK(BM_clic_errone_fenetre)->Unit(benchmark::kMicrosecond);

}  // namespace
