#pragma once
// A run as start-up leaves it, in a fresh working folder: country names and
// places, a 1024 x 768 screen, the idle board.
#include "core/dossier_temporaire.hpp"
#include "core/port_factice.hpp"
#include "data/pays.hpp"
#include "engine/disposition.hpp"
#include "engine/jeu.hpp"

struct Jeu_pret {
    Dossier_temporaire dossier;
    Port_factice port;
    Jeu jeu{port};

    Jeu_pret()
    {
        charger_noms_pays(jeu.table_pays);
        jeu.largeur_ecran = port.ecran.largeur;
        jeu.hauteur_ecran = port.ecran.hauteur;
        disposer_ecran(jeu);
        for (int i = 1; i <= NB_PAYS; ++i) {
            Donnees_pays& d = jeu.table_pays[i];
            d.gauche_rond = static_cast<std::int16_t>(jeu.plateau.rond[i].Left);
            d.haut_rond = static_cast<std::int16_t>(jeu.plateau.rond[i].Top);
            d.gauche_pays = static_cast<std::int16_t>(jeu.plateau.pays[i].Left);
            d.haut_pays = static_cast<std::int16_t>(jeu.plateau.pays[i].Top);
        }
        jeu.partie_vierge = true;
        jeu.partie_terminee = false;
    }
};
