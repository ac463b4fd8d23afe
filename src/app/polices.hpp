#pragma once
// The game's sans-serif: its labels were laid out for a narrow font, so a
// metric match of Arial is taken where the system has one.
#include <QFont>

QFont police_du_jeu(int points, bool gras = false);
