#include "app/fenetre_patience.hpp"

#include "dialogs/fenetre_fixe.hpp"
#include "dialogs/images.hpp"
#include "dialogs/polices.hpp"

namespace {

QLabel* libelle(QWidget* parent, const std::string& texte, QRect place, QColor couleur)
{
    auto* l = new QLabel(QString::fromStdString(texte), parent);
    l->setGeometry(place);
    l->setWordWrap(true);
    l->setFont(police_du_jeu(8));
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, couleur);
    l->setPalette(palette);
    return l;
}

}  // namespace

Fenetre_patience::Fenetre_patience(const Modele_patience& modele, QWidget* parent)
    : QWidget(parent, fenetre_fixe)
{
    setWindowTitle(QString::fromStdString(modele.titre));
    placer_fenetre_fixe(*this, modele.fenetre);

    Image1 = new QLabel(this);
    Image1->setGeometry(0, 24, 179, 156);
    Image1->setPixmap(image_patience());
    Image1->setAlignment(Qt::AlignCenter);

    Commentaire = libelle(this, modele.Commentaire, {184, 8, 289, 81}, Qt::black);
    Conseil = libelle(this, modele.Conseil, {184, 96, 289, 89}, modele.conseil_rouge ? QColor(255, 0, 0) : Qt::black);
    Adresse = libelle(this, modele.Adresse, {8, 184, 473, 105}, Qt::blue);
}
