#pragma once
// The whole state of a run: game variables, country table, best scores,
// settings-panel flags and the board model, with the port to the outside.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/etats.hpp"
#include "data/carte.hpp"
#include "data/pays.hpp"
#include "data/scores.hpp"
#include "data/version.hpp"
#include "engine/socle/enregistreur_progres.hpp"
#include "engine/socle/entrainement_en_vigueur.hpp"
#include "engine/socle/plateau.hpp"
#include "engine/socle/port.hpp"

struct Jeu {
    explicit Jeu(Port& p) : port(p) { charger_noms_pays(table_pays, *carte); }

    Port& port;
    // The map played on; the board and the country table are its own.
    const Carte* carte = &carte_2001();
    Plateau plateau = plateau_concu(*carte);
    Table_pays table_pays;

    // Screen.
    std::int32_t largeur_ecran = 0;
    std::int32_t hauteur_ecran = 0;
    std::int32_t bits_par_pixel = 0;
    std::int16_t nb_modes = 0;
    std::vector<Mode_ecran> modes_ecran;
    // The size the main window is laid out for, when it is not the screen's:
    // the window's inner size at the map's zoom. 0: the screen's.
    std::int32_t largeur_disposee = 0;
    std::int32_t hauteur_disposee = 0;

    // Game.
    Mode_jeu mode_jeu = Mode_jeu::aucun;
    Niveau niveau = Niveau::aucun;
    bool apprentissage = false;
    Ordre_etapes ordre_etapes{Etape::aucune, Etape::pays, Etape::capitales, Etape::drapeaux};
    std::int32_t score = 0;
    std::string nom_joueur;
    std::int16_t pays_cherche = 0;
    std::int16_t nb_restants = 0;
    std::int16_t nb_pays_jeu = 0;
    std::int16_t nb_erreurs = 0;
    bool gruge_question = false;
    bool aide_utilisee = false;
    bool partie_vierge = true;
    bool partie_terminee = false;
    std::int16_t pays_fiche = 0;
    bool carte_pleine_largeur = false;
    std::int16_t hauteur_cadre = 0;
    std::int16_t largeur_cadre = 0;
    Niveau niveau_affiche = Niveau::aucun;
    std::array<std::string, 6> sons{};  // 1..5
    std::string fichier_aide;

    // Settings and best scores.
    std::string fichier_param = carte->fichier_param;
    Table_scores meilleurs_scores{};
    Compte_scores nb_scores{};
    Mode_dialogue mode_dialogue = Mode_dialogue::aucun;

    // Settings panel.
    bool param_pret = false;
    std::int32_t grille_initiale = 0;
    bool param_nomme = false;
    bool param_par_defaut = false;
    bool defaut_demande = false;
    bool param_valide = false;
    std::optional<Entrainement> entrainement;  // the practice in force, if any

    Enregistreur_progres progres{port};
};

// Sound indexes into `sons`.
enum Son : int { son_erreur = 1, son_ok = 2, son_gagne = 3, son_perdu = 4, son_fiche = 5 };
void jouer(Jeu& jeu, Son son);
