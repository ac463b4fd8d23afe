#include "app/vue_carte.hpp"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QToolTip>

#include <optional>

#include "app/images.hpp"

namespace {

// Where a picture is drawn: at its control's place, at the picture's own size.
QRect place(const Image& img)
{
    const QSize taille = image(img.Picture).deviceIndependentSize().toSize();
    return {img.Left, img.Top, taille.width(), taille.height()};
}

bool meme_dessin(const Image& a, const Image& b)
{
    return a.Visible == b.Visible && a.Left == b.Left && a.Top == b.Top && a.Picture == b.Picture;
}

void marquer(QRegion& sale, const Image& avant, const Image& apres)
{
    if (meme_dessin(avant, apres)) return;
    if (avant.Visible) sale += place(avant);
    if (apres.Visible) sale += place(apres);
}

// A scroll moves the map and every country shown on it by one same step.
std::optional<QPoint> decalage_commun(const Image& carte_avant, const Image& carte_apres,
                                      const std::array<const std::array<Image, NB_PAYS + 1>*, 3>& avant,
                                      const std::array<const std::array<Image, NB_PAYS + 1>*, 3>& apres)
{
    const QPoint pas(carte_apres.Left - carte_avant.Left, carte_apres.Top - carte_avant.Top);
    const auto suit = [&pas](const Image& a, const Image& b) {
        return a.Visible == b.Visible && a.Picture == b.Picture &&
               (!a.Visible || (b.Left - a.Left == pas.x() && b.Top - a.Top == pas.y()));
    };
    if (!suit(carte_avant, carte_apres)) return std::nullopt;
    for (std::size_t k = 0; k < avant.size(); ++k)
        for (int i = 1; i <= NB_PAYS; ++i)
            if (!suit((*avant[k])[i], (*apres[k])[i])) return std::nullopt;
    return pas;
}

void dessiner(QPainter& peintre, const Image& img, const QRect& zone)
{
    if (!img.Visible) return;
    const QRect ou = place(img);
    if (ou.intersects(zone)) peintre.drawPixmap(ou.topLeft(), image(img.Picture));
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

void Vue_carte::actualiser()
{
    const Dessin neuf = dessin_de(plateau_);
    if (!meme_dessin(neuf.Image_principale, dessine_.Image_principale)) {
        // Moving the pixels already drawn leaves only the uncovered strip to paint.
        const auto pas = decalage_commun(dessine_.Image_principale, neuf.Image_principale,
                                         {&dessine_.pays, &dessine_.inv, &dessine_.rond},
                                         {&neuf.pays, &neuf.inv, &neuf.rond});
        if (pas)
            scroll(pas->x(), pas->y());
        else
            update();
    } else {
        QRegion sale;
        for (int i = 1; i <= NB_PAYS; ++i) {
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

void Vue_carte::paintEvent(QPaintEvent* evenement)
{
    QPainter peintre(this);
    const QRect zone = evenement->rect();
    peintre.fillRect(zone, palette().window());
    dessiner(peintre, plateau_.Image_principale, zone);
    for (int i = 1; i <= NB_PAYS; ++i) {
        dessiner(peintre, plateau_.pays[i], zone);
        dessiner(peintre, plateau_.inv[i], zone);
    }
    for (int i = 1; i <= NB_PAYS; ++i) dessiner(peintre, plateau_.rond[i], zone);
}

std::int16_t Vue_carte::rond_sous(QPoint point) const
{
    for (std::int16_t i = NB_PAYS; i >= 1; --i) {
        const Image& rond = plateau_.rond[i];
        if (rond.Visible && opaque_en(rond.Picture, point - QPoint(rond.Left, rond.Top))) return i;
    }
    return 0;
}

void Vue_carte::mousePressEvent(QMouseEvent* evenement)
{
    if (evenement->button() != Qt::LeftButton && evenement->button() != Qt::RightButton) return;
    if (const std::int16_t i = rond_sous(evenement->position().toPoint())) emit clic_rond(i);
}
