#pragma once
// The command "Compléter les fiches avec l'atlas de 2001".
struct Jeu;

// Writes the atlas's text into every record that holds the waiting text or
// nothing; records with the player's own texts are replaced only if the
// player says so.
void completer_fiches(Jeu& jeu);
