// A whole game in the real main window, every answer right, three stages at
// "Facile", on the map of 2001 (0) or the map of today (1): the time it takes
// and the peak resident memory of the process. That peak counts whatever ran
// before in the process: run one benchmark per process (--benchmark_filter).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/fenetre_principale.hpp"
#include "data/carte.hpp"
#include "engine/commandes/choix_carte.hpp"
#include "engine/socle/jeu.hpp"
#include "engine/regles/nouvelle_partie.hpp"
#include "engine/regles/reponse.hpp"
#include "fenetre_bench.hpp"
#include "memoire_bench.hpp"
#include "port_bench.hpp"

namespace {

// Returns the number of clicks.
int jouer_partie(Jeu& jeu, Fenetre_principale& fenetre)
{
    int clics = 0;
    nouvelle_partie_commande(jeu);
    fenetre.afficher();
    while (jeu.mode_jeu != Mode_jeu::aucun) {
        clic_rond(jeu, jeu.pays_cherche);
        fenetre.afficher();
        fenetre.carte->repaint();
        ++clics;
    }
    return clics;
}

void BM_partie_complete(benchmark::State& etat)
{
    Port_bench port;
    Jeu jeu(port);
    adopter_carte(jeu, carte_de(static_cast<int>(etat.range(0))));
    Fenetre_principale fenetre(jeu);
    port.attacher(&fenetre, [&fenetre] { fenetre.afficher(); });
    fenetre.show();
    QApplication::processEvents();
    int clics = 0;
    for (auto _ : etat) clics += jouer_partie(jeu, fenetre);
    etat.counters["clics"] = benchmark::Counter(clics, benchmark::Counter::kAvgIterations);
    etat.counters["memoire_max_Mo"] = memoire_maximale_mo();
}
BENCHMARK(BM_partie_complete)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// A game on the map of 2001, then "Affichage > Carte" and a game on the map of
// today in the same window: both maps' pictures drawn in one run.
void BM_parties_sur_les_deux_cartes(benchmark::State& etat)
{
    Fenetre_bench f;
    f.fenetre.show();
    QApplication::processEvents();
    for (auto _ : etat) {
        jouer_partie(f.jeu, f.fenetre);
        f.choisir(QStringLiteral("Carte"), QString::fromStdString(carte_aujourdhui().nom));
        if (f.jeu.carte != &carte_aujourdhui()) etat.SkipWithError("la carte n'a pas changé");
        jouer_partie(f.jeu, f.fenetre);
    }
    etat.counters["memoire_max_Mo"] = memoire_maximale_mo();
}
BENCHMARK(BM_parties_sur_les_deux_cartes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
