#include "dialogs/courbe_progres.hpp"

#include <QPainter>
#include <QPainterPath>

#include "dialogs/carte_progres.hpp"
#include "engine/progres/fenetre_progres.hpp"

namespace {

const QColor GRILLE(0xbd, 0xbd, 0xbd);

}  // namespace

Courbe_progres::Courbe_progres(QWidget* parent, const Modele_progres& modele) : QWidget(parent), modele_(modele)
{
    setObjectName("courbe_progres");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Lines of text high: tall enough to read a trend at the least.
QSize Courbe_progres::sizeHint() const { return {fontMetrics().averageCharWidth() * 60, fontMetrics().height() * 7}; }

QSize Courbe_progres::minimumSizeHint() const { return {fontMetrics().averageCharWidth() * 20, fontMetrics().height() * 5}; }

void Courbe_progres::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int marge = fontMetrics().height() / 2;
    const int largeur_graduation = fontMetrics().horizontalAdvance(QStringLiteral("100 %"));
    const QRectF zone = QRectF(rect()).adjusted(largeur_graduation + 2 * marge, marge, -marge, -marge);
    p.fillRect(zone, Qt::white);
    for (int pc : {0, 50, 100}) {
        const qreal y = zone.bottom() - zone.height() * pc / 100.0;
        p.setPen(GRILLE);
        p.drawLine(QPointF(zone.left(), y), QPointF(zone.right(), y));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QRectF(0, y - marge, largeur_graduation + marge, 2 * marge), Qt::AlignRight | Qt::AlignVCenter,
                   QString("%1 %").arg(pc));
    }
    const auto& courbe = modele_.courbe;
    if (courbe.empty()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(zone, Qt::AlignCenter, QString::fromStdString(modele_.textes.courbe_vide));
        return;
    }
    const qreal pas = courbe.size() > 1 ? zone.width() / (courbe.size() - 1) : 0;
    const auto place = [&](std::size_t k) {
        return QPointF(zone.left() + pas * k + (courbe.size() == 1 ? zone.width() / 2 : 0),
                       zone.bottom() - zone.height() * courbe[k].reussite / 100.0);
    };
    QPainterPath trace;
    for (std::size_t k = 0; k < courbe.size(); ++k) {
        if (courbe[k].a_part) continue;
        if (trace.elementCount() == 0)
            trace.moveTo(place(k));
        else
            trace.lineTo(place(k));
    }
    const QColor couleur = couleur_connaissance(Connaissance::maitrisee);
    p.setPen(QPen(couleur, 2));
    p.drawPath(trace);
    for (std::size_t k = 0; k < courbe.size(); ++k) {
        p.setBrush(courbe[k].a_part ? QBrush(Qt::white) : QBrush(couleur));
        const qreal rayon = courbe[k].a_part ? 3.5 : 2.5;
        p.drawEllipse(place(k), rayon, rayon);
    }
}
