#include "app/menu_affichage.hpp"

#include <QKeySequence>

#include "app/reglages.hpp"
#include "engine/ecran/zoom_carte.hpp"

namespace {

const QString cle_taille = QStringLiteral("carte/taille");

int choix_garde()
{
    bool lu = false;
    const int choix = reglages().value(cle_taille).toInt(&lu);
    return lu && taille_connue(choix) ? choix : taille_par_defaut;
}

}  // namespace

Menu_affichage::Menu_affichage(QMenu* menu) : QObject(menu), choix_(choix_garde())
{
    QMenu* taille = menu->addMenu(QStringLiteral("Taille de la carte"));
    auto* groupe = new QActionGroup(this);
    const auto ajouter = [&](int choix, const QString& libelle) {
        QAction* a = taille->addAction(libelle);
        a->setCheckable(true);
        a->setChecked(choix == choix_);
        groupe->addAction(a);
        actions_[choix] = a;
        connect(a, &QAction::triggered, this, [this, choix] {
            choisir(choix);
            emit choisi(choix);
        });
    };
    for (const int t : tailles_carte) ajouter(t, QStringLiteral("%1 %").arg(t));
    taille->addSeparator();
    ajouter(taille_ajustee, QStringLiteral("Ajuster à la fenêtre"));
    actions_[taille_par_defaut]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));

    // Ctrl+= is Ctrl++ without the shift key on many keyboards.
    QAction* agrandir = menu->addAction(QStringLiteral("Agrandir la carte"));
    agrandir->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(agrandir, &QAction::triggered, this, [this] { emit pas(1); });
    QAction* reduire = menu->addAction(QStringLiteral("Réduire la carte"));
    reduire->setShortcut(QKeySequence::ZoomOut);
    connect(reduire, &QAction::triggered, this, [this] { emit pas(-1); });
}

void Menu_affichage::choisir(int choix)
{
    if (!taille_connue(choix)) return;
    choix_ = choix;
    actions_[choix]->setChecked(true);
    reglages().setValue(cle_taille, choix);
    nommer_tailles();
}

void Menu_affichage::montrer_zoom(double zoom)
{
    zoom_ = zoom;
    nommer_tailles();
}

void Menu_affichage::nommer_tailles()
{
    for (const int t : tailles_carte) actions_[t]->setText(QString::fromStdString(libelle_taille(t, choix_, zoom_)));
}
