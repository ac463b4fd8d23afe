#pragma once
// The map window: the map, every country's overlays and circles, painted from
// the board model in their fixed stacking order, at the map's zoom.
#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/socle/plateau.hpp"

class Vue_carte : public QWidget {
    Q_OBJECT
public:
    Vue_carte(const Plateau& plateau, QWidget* parent);

    // Map pixels to the window's pixels; the whole map is painted again.
    void regler_zoom(double zoom);
    double zoom() const { return zoom_; }

    // Repaints what changed in the model since the last call.
    void actualiser();

    // Where circle `i` is drawn, in the window's pixels.
    QRect place_rond(std::int16_t i) const;
    // Where every circle shown is drawn.
    std::vector<QRect> ronds_montres() const;
    // The part of this window that the map covers.
    QRect zone_carte() const;

    // The circle drawn at a point of the window, the topmost one; 0 for none.
    std::int16_t rond_sous(QPoint point) const;

signals:
    // A press and release of the left or right button that did not move.
    void clic_rond(std::int16_t i);
    // The map dragged with the left button, in map pixels: positive values
    // bring its right or bottom part into view.
    void glisser(int dx, int dy);
    // A turn of the wheel; `ou` is the point under the pointer, as a fraction
    // of this window's width and height.
    void tournee(QPoint angle, Qt::KeyboardModifiers touches, QPointF ou);

protected:
    bool event(QEvent* evenement) override;
    void paintEvent(QPaintEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    void wheelEvent(QWheelEvent* evenement) override;

private:
    struct Dessin {
        Image Image_principale;
        std::vector<Image> pays;
        std::vector<Image> inv;
        std::vector<Image> rond;
    };
    static Dessin dessin_de(const Plateau& plateau);

    // Where the map's corner is drawn for a scroll: whole pixels, so that a
    // scroll moves whole pixels and every picture keeps its place on the map.
    QPoint origine(const Image& carte) const;
    // Where a picture is drawn, in the window's pixels.
    QRectF place(const Image& img, const Image& carte) const;
    qreal echelle() const;
    void marquer(QRegion& sale, const Image& avant, const Image& apres) const;
    void dessiner(QPainter& peintre, const Image& img, const QRect& zone) const;

    struct Geste {
        Qt::MouseButton bouton = Qt::NoButton;
        QPoint depart;
        QPoint deplace;  // map pixels already moved by this drag
        bool glisse = false;
    };

    const Plateau& plateau_;
    Dessin dessine_;
    double zoom_ = 1.0;
    Geste geste_;
};
