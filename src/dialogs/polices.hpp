#pragma once
// The game's fonts. Its labels were laid out for narrow fonts, so metric
// matches of Arial and Times New Roman are taken where the system has them.
#include <QFont>

QFont police_du_jeu(int points, bool gras = false);
// The serif of the best scores and the information sheet.
QFont police_serif(qreal points);
