/*
 * Computes where a dialog's client area goes so that it sits centred on the screen size the game
 * holds.
 */
#include "engine/ecran/fenetre_centree.hpp"

#include <cmath>

#include "engine/socle/jeu.hpp"

int position_centree(int taille_ecran, int taille_client)
{
    // Screen 1000 and client 301 give floor(349.5) = 349; a client wider than the screen gets a
    // negative position.
    return static_cast<int>(std::floor((taille_ecran - taille_client) / 2.0));
}

Controle fenetre_centree(const Jeu& jeu, int largeur, int hauteur)
{
    return {position_centree(jeu.largeur_ecran, largeur), position_centree(jeu.hauteur_ecran, hauteur), largeur,
            hauteur, true};
}
