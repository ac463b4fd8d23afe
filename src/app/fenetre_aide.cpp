#include "app/fenetre_aide.hpp"

#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

Fenetre_aide::Fenetre_aide(QWidget* parent) : QWidget(parent, Qt::Window), page_(new QTextBrowser(this))
{
    setWindowTitle(QStringLiteral("Aide — Les pays d'Ostral"));
    page_->setOpenExternalLinks(true);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(page_);
    resize(640, 560);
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
    show();
    raise();
    activateWindow();
}
