// "Affichage > Carte": the map of 2001 changed for the map of today and back
// through the main window, everything reloaded from the chosen map's files and
// the window painted again.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMenuBar>

#include "app/fenetre_principale.hpp"
#include "data/carte.hpp"
#include "engine/socle/jeu.hpp"
#include "fenetre_bench.hpp"
#include "memoire_bench.hpp"

namespace {

// The main window on its main screen with an inner size of 1600 x 1000.
struct Fenetre_carte : Fenetre_bench {
    Fenetre_carte()
    {
        fenetre.resize(1600, 1000 + fenetre.menuBar()->sizeHint().height());
        fenetre.show();
        QApplication::processEvents();
        peindre();
    }

    // False when the menu left the game on another map.
    bool passer_a(const Carte& carte)
    {
        choisir(QStringLiteral("Carte"), QString::fromStdString(carte.nom));
        peindre();
        return jeu.carte == &carte;
    }
};

// The first change of a run: the map of today's pictures are read from the
// resources then, only because it was chosen, and stay for the way back.
// Registered first, so that no other benchmark of the program has read them.
void BM_premier_changement_de_carte(benchmark::State& etat)
{
    Fenetre_carte f;
    const double avant = memoire_maximale_mo();
    for (auto _ : etat)
        if (!f.passer_a(carte_aujourdhui())) etat.SkipWithError("la carte n'a pas changé");
    etat.counters["memoire_ajoutee_Mo"] = memoire_maximale_mo() - avant;
}
BENCHMARK(BM_premier_changement_de_carte)->Iterations(1)->Unit(benchmark::kMillisecond);

// Once both maps have been drawn: one change, either way.
void BM_changement_de_carte(benchmark::State& etat)
{
    Fenetre_carte f;
    bool aujourdhui = false;
    for (auto _ : etat) {
        aujourdhui = !aujourdhui;
        if (!f.passer_a(aujourdhui ? carte_aujourdhui() : carte_2001()))
            etat.SkipWithError("la carte n'a pas changé");
    }
}
BENCHMARK(BM_changement_de_carte)->Unit(benchmark::kMillisecond);

}  // namespace
