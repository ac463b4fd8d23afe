#include "app/fenetre_aide.hpp"

#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

Fenetre_aide::Fenetre_aide(QWidget* parent) : QWidget(parent, Qt::Window), page_(new QTextBrowser(this))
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
    place_ = true;
}

void Fenetre_aide::ouvrir(const QString& fichier, int sujet)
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
    if (!place_) placer();
    show();
    raise();
    activateWindow();
}
