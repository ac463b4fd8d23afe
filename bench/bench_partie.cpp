// A whole game in the real main window, every answer right, three stages at
// "Facile": the time it takes and the peak resident memory of the process.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <sys/resource.h>

#include "app/fenetre_principale.hpp"
#include "engine/jeu.hpp"
#include "engine/nouvelle_partie.hpp"
#include "engine/reponse.hpp"
#include "port_bench.hpp"

namespace {

double memoire_maximale_mo()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

void BM_partie_complete(benchmark::State& etat)
{
    Port_bench port;
    Jeu jeu(port);
    Fenetre_principale fenetre(jeu);
    port.attacher(&fenetre, [&fenetre] { fenetre.afficher(); });
    fenetre.show();
    QApplication::processEvents();
    int clics = 0;
    for (auto _ : etat) {
        nouvelle_partie_commande(jeu);
        fenetre.afficher();
        while (jeu.mode_jeu != Mode_jeu::aucun) {
            clic_rond(jeu, jeu.pays_cherche);
            fenetre.afficher();
            fenetre.carte->repaint();
            ++clics;
        }
    }
    etat.counters["clics"] = benchmark::Counter(clics, benchmark::Counter::kAvgIterations);
    etat.counters["memoire_max_Mo"] = memoire_maximale_mo();
}
BENCHMARK(BM_partie_complete)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
