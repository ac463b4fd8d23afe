/*
 * Sets the main window's title and the usual-settings menu entry from the practice in force,
 * dropping a practice no longer in force first.
 */
#include "engine/ecran/titre_entrainement.hpp"

#include "engine/socle/entrainement_en_vigueur.hpp"
#include "engine/socle/jeu.hpp"

void montrer_entrainement(Jeu& jeu)
{
    if (!entrainement_en_vigueur(jeu)) jeu.entrainement.reset();
    Plateau& p = jeu.plateau;
    // The entry is offered only while a practice remains.
    p.menus.Menu_habituel = jeu.entrainement.has_value();
    p.Caption = titre_jeu;
    if (const auto& e = jeu.entrainement)
        p.Caption += " — Entraînement : " + std::to_string(e->pays.size()) + " pays, étape " + nom_etape(e->sorte) +
                     " (" + e->joueur + ")";
}
