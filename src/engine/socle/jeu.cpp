/*
 * Plays sound `son` by handing its path in `sons` to the port.
 */
#include "engine/socle/jeu.hpp"

void jouer(Jeu& jeu, Son son) { jeu.port.jouer_son(jeu.sons[son]); }
