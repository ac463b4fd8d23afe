#pragma once
// The frame of the game's fixed-size windows: a title and a close box, no
// minimise or maximise (minimising a modal window would hide the whole game).
#include <QWidget>

#include "engine/socle/plateau.hpp"

inline constexpr Qt::WindowFlags fenetre_fixe = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// The window at the place and size its model gives, which the player cannot change.
inline void placer_fenetre_fixe(QWidget& fenetre, const Controle& place)
{
    fenetre.setGeometry(place.Left, place.Top, place.Width, place.Height);
    fenetre.setFixedSize(place.Width, place.Height);
}
