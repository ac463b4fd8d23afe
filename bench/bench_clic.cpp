// A click on the asked country's circle, as the map window receives it: the
// rules alone, then the rules, the board model and the main window's repaint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include "app/fenetre_principale.hpp"
#include "engine/socle/jeu.hpp"
#include "engine/regles/nouvelle_partie.hpp"
#include "engine/regles/reponse.hpp"
#include "fenetre_bench.hpp"

namespace {

struct Partie_bench : Fenetre_bench {
    Partie_bench()
    {
        montrer_plein_ecran();
        recommencer();
    }

    // A fresh countries stage, kept out of the timings.
    void recommencer()
    {
        jeu.partie_vierge = true;
        nouvelle_partie_commande(jeu);
        fenetre.afficher();
        peindre();
    }

    bool a_recommencer() const { return jeu.mode_jeu != Mode_jeu::pays || jeu.nb_restants < 2; }

    void cliquer_la_bonne_reponse()
    {
        const Image& rond = jeu.plateau.rond[jeu.pays_cherche];
        const QPointF ou(rond.Left + rond.Width / 2, rond.Top + rond.Height / 2);
        QMouseEvent pression(QEvent::MouseButtonPress, ou, fenetre.carte->mapToGlobal(ou), Qt::LeftButton,
                             Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(fenetre.carte, &pression);
        // The answer comes with the release, a click that did not move.
        QMouseEvent relache(QEvent::MouseButtonRelease, ou, fenetre.carte->mapToGlobal(ou), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(fenetre.carte, &relache);
    }

    // What the event loop does next: every control the click changed is painted.
    void peindre()
    {
        QEvent mise_a_jour(QEvent::UpdateRequest);
        QApplication::sendEvent(&fenetre, &mise_a_jour);
    }
};

// Counts the map's paintings, to show that the timed clicks were really painted.
class Compteur_peintures : public QObject {
public:
    int nombre = 0;

protected:
    bool eventFilter(QObject*, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::Paint) ++nombre;
        return false;
    }
};

void BM_clic_rond_regles(benchmark::State& etat)
{
    Partie_bench partie;
    for (auto _ : etat) {
        if (partie.a_recommencer()) {
            etat.PauseTiming();
            partie.recommencer();
            etat.ResumeTiming();
        }
        clic_rond(partie.jeu, partie.jeu.pays_cherche);
    }
}
BENCHMARK(BM_clic_rond_regles)->Unit(benchmark::kMicrosecond);

void BM_clic_rond_fenetre(benchmark::State& etat)
{
    Partie_bench partie;
    Compteur_peintures peintures;
    partie.fenetre.carte->installEventFilter(&peintures);
    for (auto _ : etat) {
        if (partie.a_recommencer()) {
            etat.PauseTiming();
            partie.recommencer();
            etat.ResumeTiming();
        }
        partie.cliquer_la_bonne_reponse();
        partie.peindre();
    }
    etat.counters["peintures_carte"] = benchmark::Counter(peintures.nombre, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_clic_rond_fenetre)->Unit(benchmark::kMicrosecond);

}  // namespace
