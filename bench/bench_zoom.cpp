// The map at other sizes than 100 %: a wheel step at 200 %, a change of the
// map's size, and one step of a window being resized.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMenuBar>
#include <QWheelEvent>

#include "app/fenetre_principale.hpp"
#include "engine/socle/jeu.hpp"
#include "engine/commandes/menus.hpp"
#include "fenetre_bench.hpp"

namespace {

// The main window in revision mode, where every circle is on the map, with an
// inner size of 1600 x 1000.
struct Fenetre_revision : Fenetre_bench {
    Fenetre_revision()
    {
        fenetre.resize(1600, 1000 + fenetre.menuBar()->sizeHint().height());
        fenetre.show();
        revision(jeu);
        fenetre.afficher();
        QApplication::processEvents();
    }

    void choisir(const QString& libelle) { Fenetre_bench::choisir(QStringLiteral("Taille de la carte"), libelle); }
};

void BM_cran_de_molette_a_200(benchmark::State& etat)
{
    Fenetre_revision f;
    f.choisir(QStringLiteral("200 %"));
    f.peindre();
    const QPointF ou(200, 200);
    const Barre& barre = f.jeu.plateau.barre_v;
    int sens = -120;  // towards the player: down
    int immobiles = 0;
    for (auto _ : etat) {
        // Down to the bottom, then up to the top, one notch at a time.
        if ((sens < 0 && barre.Value == barre.Max) || (sens > 0 && barre.Value == 0)) sens = -sens;
        const int avant = barre.Value;
        QWheelEvent cran(ou, f.fenetre.carte->mapToGlobal(ou), {}, {0, sens}, Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(f.fenetre.carte, &cran);
        f.peindre();
        immobiles += barre.Value == avant;
    }
    if (immobiles > 0) etat.SkipWithError("un cran de molette n'a rien fait");
}
BENCHMARK(BM_cran_de_molette_a_200)->Unit(benchmark::kMillisecond);

void BM_changement_de_taille_de_carte(benchmark::State& etat)
{
    Fenetre_revision f;
    f.peindre();
    bool grande = false;
    for (auto _ : etat) {
        grande = !grande;
        f.choisir(grande ? QStringLiteral("150 %") : QStringLiteral("100 %"));
        f.peindre();
    }
}
BENCHMARK(BM_changement_de_taille_de_carte)->Unit(benchmark::kMillisecond);

// A window edge dragged: one step of 8 pixels, at 100 % and fitted to the window.
void BM_pas_de_redimensionnement(benchmark::State& etat)
{
    Fenetre_revision f;
    if (etat.range(0) == 0) f.choisir(QStringLiteral("Ajuster à la fenêtre"));
    f.peindre();
    const QSize depart = f.fenetre.size();
    int pas = 0;
    for (auto _ : etat) {
        pas = (pas + 1) % 20;
        f.fenetre.resize(depart - QSize(8 * pas, 6 * pas));
        QApplication::processEvents();  // the resize and the paints it brings
    }
}
BENCHMARK(BM_pas_de_redimensionnement)->Arg(100)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
