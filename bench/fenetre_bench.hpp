#pragma once
// The game's main window for a benchmark, drawn by the port as in the game.
#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QWindow>

#include "app/fenetre_principale.hpp"
#include "engine/jeu.hpp"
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
};
