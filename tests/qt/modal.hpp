#pragma once
// Answering modal windows in widget tests. A handler is armed before the call
// that opens the window; it polls QApplication::activeModalWidget() and gives
// the window to the handler. A window that never opens, or that the handler
// leaves open, fails the test after the timeout instead of hanging it (the
// window left open is then closed).
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class Reponse_modale {
public:
    // `repondre` receives the modal window and should close it (click a button).
    explicit Reponse_modale(std::function<void(QWidget*)> repondre, int delai_ms = 5000)
        : etat_(std::make_shared<Etat>())
    {
        etat_->repondre = std::move(repondre);
        etat_->delai_ms = delai_ms;
        etat_->chrono.start();
        sonder(etat_);
    }
    ~Reponse_modale() { etat_->fini = true; }
    Reponse_modale(const Reponse_modale&) = delete;
    Reponse_modale& operator=(const Reponse_modale&) = delete;

    bool a_repondu() const { return etat_->repondu; }

private:
    struct Etat {
        std::function<void(QWidget*)> repondre;
        int delai_ms = 0;
        QElapsedTimer chrono;
        QPointer<QWidget> fenetre;
        bool repondu = false;
        bool fini = false;
    };

    static void sonder(const std::shared_ptr<Etat>& etat)
    {
        QTimer::singleShot(10, qApp, [etat] {
            if (etat->fini) return;
            if (!etat->repondu) {
                if (QWidget* modal = QApplication::activeModalWidget()) {
                    etat->repondu = true;
                    etat->fenetre = modal;
                    etat->chrono.restart();
                    etat->repondre(modal);
                } else if (etat->chrono.elapsed() > etat->delai_ms) {
                    etat->fini = true;
                    ADD_FAILURE() << "aucune fenêtre modale ne s'est ouverte à temps";
                    return;
                }
            } else if (!etat->fenetre || !etat->fenetre->isVisible()) {
                etat->fini = true;
                return;
            } else if (etat->chrono.elapsed() > etat->delai_ms) {
                etat->fini = true;
                ADD_FAILURE() << "la fenêtre « " << etat->fenetre->windowTitle().toStdString()
                              << " » est restée ouverte après la réponse";
                etat->fenetre->close();
                return;
            }
            sonder(etat);
        });
    }

    std::shared_ptr<Etat> etat_;
};
