// Start-up of the core and the main window, and one step of the map's scroll bar.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/fenetre_patience.hpp"
#include "app/fenetre_principale.hpp"
#include "engine/commandes/demarrage.hpp"
#include "engine/socle/jeu.hpp"
#include "engine/commandes/menus.hpp"
#include "engine/ecran/navigation.hpp"
#include "port_bench.hpp"

namespace {

// As the program starts: the splash window painted, then the main window built,
// loaded and painted.
void BM_demarrage(benchmark::State& etat)
{
    for (auto _ : etat) {
        Port_bench port;
        Jeu jeu(port);
        Fenetre_patience patience(preparer_ecran_attente(jeu));
        patience.show();
        patience.repaint();
        Fenetre_principale fenetre(jeu);
        port.attacher(&fenetre, [&fenetre] { fenetre.afficher(); });
        fenetre.show();
        fenetre.repaint();
        patience.close();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_demarrage)->Unit(benchmark::kMillisecond);

// One arrow click on the horizontal bar in revision mode, where every overlay
// and circle is on the map: the rules, the model and the repaint of the map.
void BM_pas_de_defilement(benchmark::State& etat)
{
    Port_bench port;
    Jeu jeu(port);
    Fenetre_principale fenetre(jeu);
    port.attacher(&fenetre, [&fenetre] { fenetre.afficher(); });
    fenetre.resize(1024, 768);
    fenetre.show();
    revision(jeu);
    fenetre.afficher();
    QApplication::processEvents();
    const int pas = jeu.plateau.barre_h.SmallChange;
    int valeur = 0;
    for (auto _ : etat) {
        valeur = valeur == 0 ? pas : 0;
        regler_barre_h(jeu, valeur);
        fenetre.afficher();
        QApplication::processEvents();  // the repaint the event loop would make
    }
}
BENCHMARK(BM_pas_de_defilement)->Unit(benchmark::kMicrosecond);

}  // namespace
