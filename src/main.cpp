// Les pays d'Ostral: the splash window first, drawn before the long loading of
// the main window, which closes it when it first becomes active.
#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QWindow>

#include "app/fenetre_patience.hpp"
#include "app/fenetre_principale.hpp"
#include "app/port_qt.hpp"
#include "app/traduction.hpp"
#include "engine/demarrage.hpp"
#include "engine/jeu.hpp"
#include "engine/progres.hpp"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    installer_traduction_francaise(application);

    Port_qt port;
    Jeu jeu(port);

    Fenetre_patience patience(preparer_ecran_attente(jeu));
    patience.show();
    // A window manager maps the window a little later: wait for it (briefly) so
    // that the splash is really on screen before the long loading starts.
    QElapsedTimer attente;
    attente.start();
    while (!patience.windowHandle()->isExposed() && attente.elapsed() < 300)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    patience.repaint();
    QApplication::processEvents();

    Fenetre_principale fenetre(jeu);
    port.attacher(&fenetre, [&fenetre] { fenetre.afficher(); });
    fenetre.fermer_a_l_activation(&patience);
    // Its layout is computed for the whole screen; a window manager maximises it,
    // and without one the window still covers the free area.
    fenetre.setGeometry(fenetre.screen()->availableGeometry());
    fenetre.showMaximized();
    fenetre.activateWindow();
    const int code = QApplication::exec();
    // However the window was closed, what the players did reaches their record.
    progres_fin_partie(jeu);
    return code;
}
