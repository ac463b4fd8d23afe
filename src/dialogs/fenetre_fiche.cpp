// The information sheet: a borderless dark red window over the map, showing
// what its model holds where its model says.
#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QString>

#include "dialogs/images.hpp"
#include "dialogs/polices.hpp"
#include "dialogs/dialogues.hpp"
#include "engine/fiches/fiche.hpp"

namespace {

const QColor fond_fiche(64, 0, 0);

// Times New Roman 12 pt italic, or the closest serif at hand.
QFont police_fiche()
{
    QFont police = police_serif(12);
    police.setItalic(true);
    return police;
}

void placer(QWidget* w, const Controle& c)
{
    w->setGeometry(c.Left, c.Top, c.Width, c.Height);
    w->setVisible(c.Visible);
}

QLabel* libelle(QWidget* parent, const Libelle& modele, Qt::Alignment alignement)
{
    auto* l = new QLabel(QString::fromStdString(modele.Caption), parent);
    l->setFont(police_fiche());
    l->setAlignment(alignement | Qt::AlignVCenter);
    l->setWordWrap(true);
    placer(l, modele);
    return l;
}

}  // namespace

void executer_fiche(QWidget* parent, Modele_fiche& modele)
{
    QDialog fenetre(parent, Qt::Dialog | Qt::FramelessWindowHint);
    fenetre.setObjectName(QStringLiteral("Pompe"));
    fenetre.setWindowTitle(QStringLiteral("Fiche de renseignements"));
    fenetre.setProperty("sujet_aide", numero(modele.sujet_aide));
    QPalette couleurs = fenetre.palette();
    couleurs.setColor(QPalette::Window, fond_fiche);
    couleurs.setColor(QPalette::WindowText, Qt::white);
    couleurs.setColor(QPalette::Base, fond_fiche);
    couleurs.setColor(QPalette::Text, Qt::white);
    fenetre.setPalette(couleurs);
    fenetre.setAutoFillBackground(true);
    fenetre.setFixedSize(modele.fenetre.Width, modele.fenetre.Height);
    fenetre.move(modele.fenetre.Left, modele.fenetre.Top);

    libelle(&fenetre, modele.LBL_Pays, Qt::AlignHCenter)->setObjectName(QStringLiteral("LBL_Pays"));
    libelle(&fenetre, modele.LBL_Capitale, Qt::AlignLeft)->setObjectName(QStringLiteral("LBL_Capitale"));

    auto* drapeau = new QLabel(&fenetre);
    drapeau->setObjectName(QStringLiteral("IMG_Drapeau"));
    drapeau->setPixmap(image(modele.IMG_Drapeau.Picture));
    drapeau->setScaledContents(true);
    placer(drapeau, modele.IMG_Drapeau);

    auto* infos = new QPlainTextEdit(QString::fromStdString(modele.TXT_Infos.Text), &fenetre);
    infos->setObjectName(QStringLiteral("TXT_Infos"));
    infos->setReadOnly(true);
    infos->setFont(police_fiche());
    // A text longer than the box scrolls, with the desktop's own scroll bar:
    // the sheet's white on dark red would hide its arrows.
    for (QScrollBar* barre : {infos->verticalScrollBar(), infos->horizontalScrollBar()}) {
        QPalette normale = QApplication::palette(barre);
        normale.setResolveMask(~QPalette::ResolveMask{0});  // every colour its own, none the sheet's
        barre->setPalette(normale);
    }
    placer(infos, modele.TXT_Infos);

    auto* ok = new QPushButton(QString::fromStdString(modele.BTN_OK.Caption), &fenetre);
    ok->setObjectName(QStringLiteral("BTN_OK"));
    ok->setDefault(true);
    placer(ok, modele.BTN_OK);
    QObject::connect(ok, &QPushButton::clicked, &fenetre, &QDialog::accept);

    ok->setFocus();
    fenetre.exec();
}
