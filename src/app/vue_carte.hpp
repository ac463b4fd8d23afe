#pragma once
// The map window: the map, every country's overlays and circles, painted from
// the board model in their fixed stacking order.
#include <QWidget>

#include <array>
#include <cstdint>

#include "engine/plateau.hpp"

class Vue_carte : public QWidget {
    Q_OBJECT
public:
    Vue_carte(const Plateau& plateau, QWidget* parent);

    // Repaints what changed in the model since the last call.
    void actualiser();

    // The circle drawn at a point of the window, the topmost one; 0 for none.
    std::int16_t rond_sous(QPoint point) const;

signals:
    void clic_rond(std::int16_t i);

protected:
    bool event(QEvent* evenement) override;
    void paintEvent(QPaintEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;

private:
    struct Dessin {
        Image Image_principale;
        std::array<Image, NB_PAYS + 1> pays{};
        std::array<Image, NB_PAYS + 1> inv{};
        std::array<Image, NB_PAYS + 1> rond{};
    };
    static Dessin dessin_de(const Plateau& plateau);

    const Plateau& plateau_;
    Dessin dessine_;
};
