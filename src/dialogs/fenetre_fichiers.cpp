/*
 * Keeps a drive combo box and two lists in step with a Selecteur_fichiers. Each player action goes
 * to the selector first, then afficher() rebuilds all three controls from it with their signals
 * blocked. Folder activation and file double-click are put off with a zero-delay timer, so a list
 * is never cleared inside its own signal. After a double-click, sur_double_clic_fichier runs;
 * Fenetre_fichiers sets it to pass the click to its model and then close or refresh.
 */
#include "dialogs/fenetre_fichiers.hpp"

#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>

#include "engine/fichiers/selecteur_fichiers.hpp"

namespace {

// A list is refilled only once its own click handling is over.
void plus_tard(QWidget* fenetre, std::function<void()> action) { QTimer::singleShot(0, fenetre, std::move(action)); }

}  // namespace

Listes_fichiers::Listes_fichiers(QWidget* fenetre, Selecteur_fichiers& selecteur)
    : Lecteur(new QComboBox(fenetre)),
      Repertoire(new QListWidget(fenetre)),
      Fichier(new QListWidget(fenetre)),
      fenetre_(fenetre),
      selecteur_(selecteur)
{
    for (const std::string& volume : selecteur_.lecteurs()) Lecteur->addItem(QString::fromStdString(volume));
    afficher();

    // activated fires only on the player's choice, not on the setCurrentIndex in afficher(), so
    // redisplaying cannot loop back here.
    QObject::connect(Lecteur, &QComboBox::activated, fenetre, [this](int index) {
        selecteur_.changer_lecteur(index);
        afficher();
    });
    QObject::connect(Repertoire, &QListWidget::itemActivated, fenetre, [this](QListWidgetItem* item) {
        // The row is read now, because afficher() clears the list and deletes this item before the
        // deferred action runs.
        const int ligne = item->data(Qt::UserRole).toInt();
        plus_tard(fenetre_, [this, ligne] {
            selecteur_.changer_dossier(selecteur_.dossiers().at(static_cast<std::size_t>(ligne)).chemin);
            afficher();
        });
    });
    QObject::connect(Fichier, &QListWidget::itemSelectionChanged, fenetre, [this] {
        const int ligne = Fichier->currentRow();
        // currentRow() can still point at a row whose selection was removed, so the item's own
        // selection is checked; an empty name tells the selector no file is chosen.
        const bool choisi = ligne >= 0 && Fichier->currentItem()->isSelected();
        selecteur_.choisir_fichier(choisi ? selecteur_.fichiers().at(static_cast<std::size_t>(ligne)) : std::string());
    });
    QObject::connect(Fichier, &QListWidget::itemDoubleClicked, fenetre, [this](QListWidgetItem* item) {
        // The name is copied out while the item still exists; the deferred lambda keeps only the
        // string.
        const std::string nom = selecteur_.fichiers().at(static_cast<std::size_t>(Fichier->row(item)));
        plus_tard(fenetre_, [this, nom] {
            selecteur_.choisir_fichier(nom);
            if (sur_double_clic_fichier) sur_double_clic_fichier();
        });
    });
}

void Listes_fichiers::afficher()
{
    // Without these blockers, clearing and refilling would fire itemSelectionChanged and
    // activated, calling the selector back in the middle of the rebuild.
    const QSignalBlocker bloque_lecteur(Lecteur);
    const QSignalBlocker bloque_repertoire(Repertoire);
    const QSignalBlocker bloque_fichier(Fichier);

    Lecteur->setCurrentIndex(selecteur_.lecteur());

    Repertoire->clear();
    const QIcon ouvert = fenetre_->style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon ferme = fenetre_->style()->standardIcon(QStyle::SP_DirClosedIcon);
    const auto& dossiers = selecteur_.dossiers();
    for (std::size_t k = 0; k < dossiers.size(); ++k) {
        // Rows up to dossier_ouvert get the open icon, so the path down to the open folder shows
        // open: with dossier_ouvert 2, rows 0, 1 and 2 are open.
        const bool chemin_ouvert = static_cast<int>(k) <= selecteur_.dossier_ouvert();
        // Each level indents by three spaces: a folder at niveau 2 starts with six.
        auto* item = new QListWidgetItem(chemin_ouvert ? ouvert : ferme,
                                         QString(3 * dossiers[k].niveau, QLatin1Char(' ')) +
                                             QString::fromStdString(dossiers[k].nom),
                                         Repertoire);
        // The row index goes into UserRole so the activation handler can map the item back to
        // selecteur_.dossiers().
        item->setData(Qt::UserRole, static_cast<int>(k));
    }
    Repertoire->setCurrentRow(selecteur_.dossier_ouvert());

    Fichier->clear();
    const auto& fichiers = selecteur_.fichiers();
    for (std::size_t k = 0; k < fichiers.size(); ++k) {
        Fichier->addItem(QString::fromStdString(fichiers[k]));
        // Only the file equal to the selector's choice becomes current; when no file matches, no
        // row is made current.
        if (fichiers[k] == selecteur_.fichier()) Fichier->setCurrentRow(static_cast<int>(k));
    }
}
