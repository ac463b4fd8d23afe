#pragma once
// The game's main window for a benchmark, drawn by the port as in the game.
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QScreen>
#include <QWindow>

#include "app/fenetre_principale.hpp"
#include "engine/socle/jeu.hpp"
#include "port_bench.hpp"

struct Fenetre_bench {
    Port_bench port;
    Jeu jeu{port};
    Fenetre_principale fenetre{jeu};

    Fenetre_bench() { port.attacher(&fenetre, [this] { fenetre.afficher(); }); }

    // The whole screen, even without a window manager to maximise it; returns
    // once the window is on screen.
    void montrer_plein_ecran()
    {
        fenetre.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        fenetre.showMaximized();
        QElapsedTimer attente;
        attente.start();
        while (!fenetre.windowHandle()->isExposed() && attente.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
    }

    // An entry of a submenu of "Affichage", chosen as a player would.
    void choisir(const QString& sous_menu, const QString& libelle)
    {
        for (QAction* m : fenetre.menus->affichage->actions())
            if (m->menu() && m->text() == sous_menu)
                for (QAction* a : m->menu()->actions())
                    if (a->text() == libelle) a->trigger();
    }

    // What the event loop does next: every control that changed is painted.
    void peindre()
    {
        QEvent mise_a_jour(QEvent::UpdateRequest);
        QApplication::sendEvent(&fenetre, &mise_a_jour);
    }
};
