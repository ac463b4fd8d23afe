#pragma once
// The game's pictures, compiled in as resources and loaded once each.
#include <QPixmap>
#include <QString>

#include "engine/plateau.hpp"

// Resource path of a picture, ":/rond.png" and the like; empty for none.
QString chemin_image(Image_ref ref);

// The picture, in device-independent size; a null pixmap when the resource is
// absent, so that nothing is drawn rather than something false.
const QPixmap& image(Image_ref ref);

// The splash window's illustration.
QPixmap image_patience();

// Whether the picture is opaque at a point given in its own device-independent
// coordinates: a click counts only where something is drawn.
bool opaque_en(Image_ref ref, QPoint point);

// The rules size the question frame from the flags, so the model learns their
// sizes from the pictures themselves.
void lire_tailles_drapeaux(Plateau& plateau);
