#pragma once
// The display modes the X server offers through XRandR.
#include <vector>

#include "engine/socle/port.hpp"

// Width and height of every mode, with the screen's depth, in the server's
// order; empty when there is no X display or no XRandR.
std::vector<Mode_ecran> modes_xrandr();
