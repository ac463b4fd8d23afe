#include "app/vue_carte.hpp"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QToolTip>
#include <QWheelEvent>

#include <cmath>
#include <optional>

#include "dialogs/images.hpp"

namespace {

bool meme_dessin(const Image& a, const Image& b)
{
    return a.Visible == b.Visible && a.Left == b.Left && a.Top == b.Top && a.Picture == b.Picture;
}

// A scroll moves the map and every country shown on it by one same step.
bool decalage_commun(const Image& carte_avant, const Image& carte_apres,
                     const std::array<const std::vector<Image>*, 3>& avant,
                     const std::array<const std::vector<Image>*, 3>& apres)
{
    const QPoint pas(carte_apres.Left - carte_avant.Left, carte_apres.Top - carte_avant.Top);
    const auto suit = [&pas](const Image& a, const Image& b) {
        return a.Visible == b.Visible && a.Picture == b.Picture &&
               (!a.Visible || (b.Left - a.Left == pas.x() && b.Top - a.Top == pas.y()));
    };
    if (!suit(carte_avant, carte_apres)) return false;
    for (std::size_t k = 0; k < avant.size(); ++k) {
        if (avant[k]->size() != apres[k]->size()) return false;  // another map
        for (std::size_t i = 1; i < avant[k]->size(); ++i)
            if (!suit((*avant[k])[i], (*apres[k])[i])) return false;
    }
    return true;
}

}  // namespace

Vue_carte::Vue_carte(const Plateau& plateau, QWidget* parent)
    : QWidget(parent), plateau_(plateau), dessine_(dessin_de(plateau))
{
    // The map covers the whole window: nothing behind it needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Vue_carte::Dessin Vue_carte::dessin_de(const Plateau& plateau)
{
    return {plateau.Image_principale, plateau.pays, plateau.inv, plateau.rond};
}

void Vue_carte::regler_zoom(double zoom)
{
    if (zoom == zoom_) return;
    zoom_ = zoom;
    update();
}

qreal Vue_carte::echelle() const { return zoom_ * devicePixelRatioF(); }

QPoint Vue_carte::origine(const Image& carte) const
{
    return {static_cast<int>(std::lround(carte.Left * zoom_)), static_cast<int>(std::lround(carte.Top * zoom_))};
}

QRectF Vue_carte::place(const Image& img, const Image& carte) const
{
    const QSizeF taille = image_pour(img.Picture, echelle()).deviceIndependentSize();
    return {QPointF(origine(carte)) + QPointF(img.Left - carte.Left, img.Top - carte.Top) * zoom_, taille * zoom_};
}

QRect Vue_carte::place_rond(std::int16_t i) const
{
    return place(plateau_.rond[i], plateau_.Image_principale).toAlignedRect();
}

std::vector<QRect> Vue_carte::ronds_montres() const
{
    std::vector<QRect> ronds;
    for (std::size_t i = 1; i < plateau_.rond.size(); ++i)
        if (plateau_.rond[i].Visible) ronds.push_back(place_rond(static_cast<std::int16_t>(i)));
    return ronds;
}

QRect Vue_carte::zone_carte() const
{
    return place(plateau_.Image_principale, plateau_.Image_principale).toAlignedRect() & rect();
}

void Vue_carte::marquer(QRegion& sale, const Image& avant, const Image& apres) const
{
    if (meme_dessin(avant, apres)) return;
    if (avant.Visible) sale += place(avant, dessine_.Image_principale).toAlignedRect();
    if (apres.Visible) sale += place(apres, plateau_.Image_principale).toAlignedRect();
}

void Vue_carte::actualiser()
{
    const Dessin neuf = dessin_de(plateau_);
    if (!meme_dessin(neuf.Image_principale, dessine_.Image_principale)) {
        // Moving the pixels already drawn leaves only the uncovered strip to paint.
        if (decalage_commun(dessine_.Image_principale, neuf.Image_principale, {&dessine_.pays, &dessine_.inv, &dessine_.rond},
                            {&neuf.pays, &neuf.inv, &neuf.rond})) {
            const QPoint pas = origine(neuf.Image_principale) - origine(dessine_.Image_principale);
            scroll(pas.x(), pas.y());
        } else {
            update();
        }
    } else if (dessine_.rond.size() != neuf.rond.size()) {
        update();  // another map
    } else {
        QRegion sale;
        for (std::size_t i = 1; i < neuf.rond.size(); ++i) {
            marquer(sale, dessine_.pays[i], neuf.pays[i]);
            marquer(sale, dessine_.inv[i], neuf.inv[i]);
            marquer(sale, dessine_.rond[i], neuf.rond[i]);
        }
        if (!sale.isEmpty()) update(sale);
    }
    dessine_ = neuf;
}

bool Vue_carte::event(QEvent* evenement)
{
    if (evenement->type() != QEvent::ToolTip) return QWidget::event(evenement);
    const auto* aide = static_cast<QHelpEvent*>(evenement);
    const std::int16_t i = rond_sous(aide->pos());
    if (i != 0 && !plateau_.bulle_rond[i].empty())
        QToolTip::showText(aide->globalPos(), QString::fromStdString(plateau_.bulle_rond[i]), this);
    else
        QToolTip::hideText();
    return true;
}

void Vue_carte::dessiner(QPainter& peintre, const Image& img, const QRect& zone) const
{
    if (!img.Visible) return;
    const QRectF ou = place(img, plateau_.Image_principale);
    if (!ou.intersects(zone)) return;
    const QPixmap& source = image_pour(img.Picture, echelle());
    peintre.drawPixmap(ou, source, QRectF(source.rect()));
}

void Vue_carte::paintEvent(QPaintEvent* evenement)
{
    QPainter peintre(this);
    const QRect zone = evenement->rect();
    peintre.fillRect(zone, palette().window());
    if (zoom_ != 1.0) peintre.setRenderHint(QPainter::SmoothPixmapTransform);
    dessiner(peintre, plateau_.Image_principale, zone);
    for (std::size_t i = 1; i < plateau_.pays.size(); ++i) {
        dessiner(peintre, plateau_.pays[i], zone);
        dessiner(peintre, plateau_.inv[i], zone);
    }
    for (std::size_t i = 1; i < plateau_.rond.size(); ++i) dessiner(peintre, plateau_.rond[i], zone);
}

std::int16_t Vue_carte::rond_sous(QPoint point) const
{
    // The pixel's centre back in map pixels, then into the very picture that is drawn.
    const Image& carte = plateau_.Image_principale;
    const QPointF centre = QPointF(point - origine(carte)) + QPointF(0.5, 0.5);
    const QPointF sur_carte = centre / zoom_ + QPointF(carte.Left, carte.Top);
    for (auto i = static_cast<std::int16_t>(plateau_.rond.size() - 1); i >= 1; --i) {
        const Image& rond = plateau_.rond[i];
        if (rond.Visible && opaque_en(rond.Picture, sur_carte - QPointF(rond.Left, rond.Top), echelle())) return i;
    }
    return 0;
}

void Vue_carte::mousePressEvent(QMouseEvent* evenement)
{
    // A second button pressed during a gesture does not start another one.
    if (evenement->buttons() != evenement->button()) return;
    if (evenement->button() != Qt::LeftButton && evenement->button() != Qt::RightButton) return;
    if (geste_.glisse) unsetCursor();
    geste_ = {evenement->button(), evenement->position().toPoint(), {}, false};
}

void Vue_carte::mouseMoveEvent(QMouseEvent* evenement)
{
    if (geste_.bouton != Qt::LeftButton) return;
    const QPoint ecart = evenement->position().toPoint() - geste_.depart;
    if (!geste_.glisse) {
        if (ecart.manhattanLength() < QApplication::startDragDistance()) return;
        geste_.glisse = true;
        setCursor(Qt::ClosedHandCursor);
    }
    // The map follows the pointer.
    const QPoint total(static_cast<int>(std::lround(-ecart.x() / zoom_)), static_cast<int>(std::lround(-ecart.y() / zoom_)));
    const QPoint pas = total - geste_.deplace;
    geste_.deplace = total;
    if (!pas.isNull()) emit glisser(pas.x(), pas.y());
}

void Vue_carte::mouseReleaseEvent(QMouseEvent* evenement)
{
    if (evenement->button() != geste_.bouton) return;
    const Geste geste = geste_;
    geste_ = {};
    if (geste.glisse) {
        unsetCursor();
        return;
    }
    if (const std::int16_t i = rond_sous(geste.depart)) emit clic_rond(i);
}

void Vue_carte::wheelEvent(QWheelEvent* evenement)
{
    const QPointF ou(evenement->position().x() / width(), evenement->position().y() / height());
    emit tournee(evenement->angleDelta(), evenement->modifiers(), ou);
    evenement->accept();
}
