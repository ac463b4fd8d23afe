#pragma once
// The game's pictures, compiled in as resources and loaded once each.
#include <QIcon>
#include <QPixmap>
#include <QString>

#include "data/carte.hpp"
#include "engine/socle/plateau.hpp"

// The map whose pictures are drawn from now on; those of the map left are let
// go, and read again on a return to it.
void choisir_images(const Carte& carte);

// Resource path of a picture, ":/rond.png" and the like; empty for none.
QString chemin_image(Image_ref ref);

// The picture, in device-independent size, as the screen's density wants it;
// a null pixmap when the resource is absent, so that nothing is drawn rather
// than something false.
const QPixmap& image(Image_ref ref);

// The picture to draw `echelle` times larger on the device: from its @2x
// variant above one to one, never from the 1x one scaled up.
const QPixmap& image_pour(Image_ref ref, qreal echelle);

// The picture as an icon, with its @2x variant.
QIcon icone(Image_ref ref);

// The splash window's illustration.
QPixmap image_patience();

// Whether the picture drawn at `echelle` is opaque at a point given in its own
// device-independent coordinates: a click counts only where something is drawn.
bool opaque_en(Image_ref ref, QPointF point, qreal echelle);

// The rules size the question frame from the flags, so the model learns their
// sizes from the pictures themselves.
void lire_tailles_drapeaux(Plateau& plateau);
