// Les pays d'Ostral: the splash window first, drawn before the long loading of
// the main window, which closes it when it first becomes active.
#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QWindow>

#include "app/fenetre_patience.hpp"
#include "app/fenetre_principale.hpp"
#include "app/gardes_fenetres.hpp"
#include "app/menu_carte.hpp"
#include "app/port_qt.hpp"
#include "app/traduction.hpp"
#include "engine/commandes/choix_carte.hpp"
#include "engine/commandes/demarrage.hpp"
#include "engine/socle/jeu.hpp"

namespace {

// A window manager maps a window a little later: wait for it (briefly), then
// draw the window at once.
void attendre_affichage(QWidget& fenetre)
{
    QElapsedTimer attente;
    attente.start();
    while (!fenetre.windowHandle()->isExposed() && attente.elapsed() < 300)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    fenetre.repaint();
    QApplication::processEvents();
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The desktop finds the window's menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.ostral.ostral"));
    installer_traduction_francaise(application);
    garder_modales_visibles();

    Port_qt port;
    Jeu jeu(port);
    adopter_carte(jeu, Menu_carte::carte_gardee());

    // The splash is really on screen before the long loading starts.
    Fenetre_patience patience(preparer_ecran_attente(jeu));
    patience.show();
    attendre_affichage(patience);

    // What the loading tells the player (a first start creates the information
    // file) opens over the main window once it is drawn.
    port.differer_messages();
    Fenetre_principale fenetre(jeu);
    port.attacher(&fenetre, [&fenetre] { fenetre.afficher(); });
    fenetre.fermer_a_l_activation(&patience);
    // Its layout is computed for the whole screen; a window manager maximises it,
    // and without one the window still covers the free area.
    fenetre.setGeometry(fenetre.screen()->availableGeometry());
    garder_restauration_dans_l_ecran(&fenetre);
    fenetre.showMaximized();
    fenetre.activateWindow();
    attendre_affichage(fenetre);
    port.montrer_messages_differes();
    const int code = QApplication::exec();
    // However the window was closed, what the players did reaches their record.
    jeu.progres.partie_finie();
    return code;
}
