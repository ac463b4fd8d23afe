#pragma once
// The frame of the game's fixed-size windows: a title and a close box, no
// minimise or maximise (minimising a modal window would hide the whole game).
#include <Qt>

inline constexpr Qt::WindowFlags fenetre_fixe = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
