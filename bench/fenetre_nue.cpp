// The yardstick of the start-up time: the least a Qt window like the game's
// must do, a menu bar and a picture the size of the map.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow fenetre;
    fenetre.setWindowTitle(QStringLiteral("Fenêtre nue"));
    fenetre.menuBar()->addMenu(QStringLiteral("Fichier"));
    QPixmap carte(798, 696);
    carte.fill(QColor(170, 205, 235));
    auto* image = new QLabel(&fenetre);
    image->setPixmap(carte);
    fenetre.setCentralWidget(image);
    fenetre.showMaximized();
    return QApplication::exec();
}
