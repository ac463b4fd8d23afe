#pragma once
// The main window opens maximised over the whole free area of the screen.
// Leaving that state, a desktop gives it back the place it had before, whose
// client part filled that area: its title bar then lies above the screen.
// The restored window is fitted into the free area, frame and title included.
class QWidget;

void garder_restauration_dans_l_ecran(QWidget* fenetre);
