#include "app/fenetre_aide.hpp"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHideEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

Fenetre_aide::Fenetre_aide(QWidget* base) : QWidget(base, Qt::Window), base_(base), page_(new QTextBrowser(this))
{
    setWindowTitle(QStringLiteral("Aide — Les pays d'Ostral"));
    page_->setOpenExternalLinks(true);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(page_);
}

void Fenetre_aide::placer()
{
    // Centred on the game's screen, like the game's dialogs: without it a
    // desktop may leave it in the corner, over the game's menu bar.
    const QRect zone = screen()->availableGeometry();
    resize(std::min(640, zone.width()), std::min(560, zone.height()));
    move(zone.center() - QPoint(width() / 2, height() / 2));
    place_ = geometry();
}

void Fenetre_aide::hideEvent(QHideEvent* evenement)
{
    if (!evenement->spontaneous()) place_ = geometry();
    QWidget::hideEvent(evenement);
}

void Fenetre_aide::rattacher(QWidget* devant)
{
    if (parentWidget() == devant) return;
    // A window belonging to the modal window is the only kind it leaves usable,
    // and the desktop keeps it in front of that window.
    const bool visible = isVisible();
    if (parentWidget() && parentWidget() != base_) parentWidget()->removeEventFilter(this);
    setParent(devant, Qt::Window);
    if (devant != base_) devant->installEventFilter(this);
    if (place_) setGeometry(*place_);
    if (visible) show();
}

bool Fenetre_aide::eventFilter(QObject* objet, QEvent* evenement)
{
    // The window it stands for closes, and will be destroyed: the help stays
    // open, first with the main window, then with any modal window still open.
    if (objet == parentWidget() && evenement->type() == QEvent::Hide) {
        rattacher(base_);
        QTimer::singleShot(0, this, [this] {
            if (QWidget* modale = QApplication::activeModalWidget(); modale && modale != this) rattacher(modale);
        });
    }
    return QWidget::eventFilter(objet, evenement);
}

void Fenetre_aide::keyPressEvent(QKeyEvent* evenement)
{
    if (evenement->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(evenement);
}

void Fenetre_aide::ouvrir(const QString& fichier, int sujet, QWidget* devant)
{
    const QFileInfo info(QDir::current(), fichier);
    if (info.isFile() && info.isReadable()) {
        QUrl adresse = QUrl::fromLocalFile(info.absoluteFilePath());
        adresse.setFragment(QString::number(sujet));
        page_->setSource(adresse, QTextDocument::HtmlResource);
    } else {
        page_->setHtml(QStringLiteral("<h2>Aide introuvable</h2><p>Le fichier d'aide <b>%1</b> est absent "
                                      "du dossier du jeu :</p><p><tt>%2</tt></p><p>Réinstallez le jeu "
                                      "ou copiez ce fichier dans ce dossier pour consulter l'aide.</p>")
                           .arg(fichier.toHtmlEscaped(), QDir::toNativeSeparators(info.absolutePath()).toHtmlEscaped()));
    }
    rattacher(devant ? devant : base_.data());
    if (!place_)
        placer();
    else if (!isVisible())
        setGeometry(*place_);
    show();
    raise();
    activateWindow();
}
