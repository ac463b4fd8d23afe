// The window "Meilleurs scores" of one level: yellow on black, names on the
// left, scores centred in their column. It only shows its model.
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "dialogs/polices.hpp"
#include "dialogs/dialogues.hpp"
#include "dialogs/fenetre_fixe.hpp"
#include "engine/regles/meilleurs_scores.hpp"

namespace {

// The window was designed in twips, 15 to the pixel.
QRect en_pixels(int gauche, int haut, int largeur, int hauteur)
{
    // Rounds each edge to the nearest pixel: row 2's top, 1401 twips, is 93.4 and gives 93.
    return {qRound(gauche / 15.0), qRound(haut / 15.0), qRound(largeur / 15.0), qRound(hauteur / 15.0)};
}

// Rows 1 to 9 step 576 twips down from 825, row 9 ending at 5433; row 10 is set at 6015, 582 below
// it.
int haut_rang(int k) { return k == 10 ? 6015 : 825 + 576 * (k - 1); }

// Every name and score label starts from this bold 20.25 pt serif before faire_tenir shrinks it.
QFont police_scores()
{
    QFont police = police_serif(20.25);
    police.setBold(true);
    return police;
}

// A wider stand-in font must not clip a name or a score: it is made smaller
// until the text fits its column.
void faire_tenir(QLabel* l)
{
    QFont police = l->font();
    // Steps down 0.25 pt at a time and stops at 8 pt, so a text still wider than its label at 8 pt
    // keeps that size.
    while (police.pointSizeF() > 8 && QFontMetrics(police).horizontalAdvance(l->text()) > l->width())
        police.setPointSizeF(police.pointSizeF() - 0.25);
    l->setFont(police);
}

class Affichage_scores : public QDialog {
public:
    Affichage_scores(QWidget* parent, Modele_scores& modele) : QDialog(parent, fenetre_fixe)
    {
        setObjectName("Affichage_scores");
        setWindowTitle(QStringLiteral("Meilleurs scores"));
        setProperty("sujet_aide", numero(modele.sujet_aide));
        placer_fenetre_fixe(*this, modele.fenetre);
        QPalette fond = palette();
        fond.setColor(QPalette::Window, Qt::black);
        setPalette(fond);
        // Without auto-fill, the black Window colour set above would not be painted behind the
        // labels.
        setAutoFillBackground(true);

        libelle("Etiquette", modele.Etiquette, en_pixels(1965, 120, 3975, 510), Qt::AlignCenter);
        // The model's lists are read at indexes 1 to 10; index 0 is never shown.
        for (int k = 1; k <= 10; ++k) {
            libelle("nomjoueur" + std::to_string(k), modele.nomjoueur[k], en_pixels(405, haut_rang(k), 5520, 540),
                    Qt::AlignLeft | Qt::AlignVCenter);
            libelle("valeurscore" + std::to_string(k), modele.valeurscore[k], en_pixels(6135, haut_rang(k), 1335, 540),
                    Qt::AlignCenter);
        }

        auto* Command1 = new QPushButton(QStringLiteral("OK"), this);
        Command1->setObjectName("Command1");
        Command1->setGeometry(en_pixels(7680, 3735, 1080, 795));
        QFont systeme = Command1->font();
        systeme.setPointSizeF(9.75);
        systeme.setBold(true);
        Command1->setFont(systeme);
        Command1->setDefault(true);
        // The model is captured by reference; it lives in the caller across exec(), so it outlives
        // every click. ok() runs before the window closes.
        connect(Command1, &QPushButton::clicked, this, [this, &modele] {
            modele.ok();
            accept();
        });
    }

private:
    void libelle(const std::string& nom, const std::string& texte, QRect place, Qt::Alignment alignement)
    {
        auto* l = new QLabel(QString::fromStdString(texte), this);
        l->setObjectName(QString::fromStdString(nom));
        l->setGeometry(place);
        l->setFont(police_scores());
        // Plain text, so a name with characters that look like markup shows as typed.
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(alignement);
        QPalette couleurs = l->palette();
        couleurs.setColor(QPalette::WindowText, QColor(255, 255, 0));
        l->setPalette(couleurs);
        // Runs last, since it measures against the width from setGeometry and the font just set.
        faire_tenir(l);
    }
};

}  // namespace

void executer_affichage_scores(QWidget* parent, Modele_scores& modele)
{
    Affichage_scores fenetre(parent, modele);
    fenetre.exec();
}
