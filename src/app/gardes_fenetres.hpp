#pragma once
// Two gestures of a desktop that the game takes back.
class QWidget;

// The main window opens maximised over the whole free area of the screen.
// Leaving that state, a desktop gives it back the place it had before, whose
// client part filled that area: its title bar then lies above the screen.
// The restored window is fitted into the free area, frame and title included.
void garder_restauration_dans_l_ecran(QWidget* fenetre);

// Some desktops keep a minimise button on modal windows whatever the window
// asks, and minimise the whole game with it, the modal window waiting unseen:
// a modal window minimised is shown again at once, and the game with it.
// Watches every window of the application; installing it again changes nothing.
void garder_modales_visibles();
