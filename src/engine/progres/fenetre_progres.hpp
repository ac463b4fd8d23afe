#pragma once
// The window "Progrès des joueurs": for a chosen player and stage kind, the
// map tinted by how well each country is known, the ten weakest not yet
// mastered, the first-click success game after game and the costliest
// questions of the last game; and the practice on the weakest countries.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/etats.hpp"
#include "engine/progres/entrainement.hpp"
#include "engine/socle/plateau.hpp"

struct Jeu;

constexpr int LARGEUR_PROGRES = 920;
constexpr int HAUTEUR_PROGRES = 600;
// What a screen keeps from the window's height: its title bar and a panel.
constexpr int MARGE_ECRAN_PROGRES = 48;
// Room for the vertical scroll bar of a window cut to the screen's height.
constexpr int LARGEUR_BARRE_PROGRES = 20;
constexpr std::size_t NB_PLUS_FAIBLES = 10;

struct Ligne_faible {
    std::int16_t pays = 0;
    std::string nom;       // the country, or its capital in the capitals stage
    std::string reussite;  // found at the first click out of the times asked
};

// A game counts on the chart as a point apart (drawn hollow) when its stage of
// that kind asked fewer than this many questions, or fewer than another of
// its stages did (the game left before that stage's end), or is being played.
constexpr std::uint16_t NB_MIN_QUESTIONS_COURBE = NB_ENTRAINEMENT_MIN;

struct Point_courbe {
    int reussite = 0;     // first-click success, in %
    bool a_part = false;  // a short, left or unfinished stage
    bool operator==(const Point_courbe&) const = default;
};

struct Modele_progres {
    explicit Modele_progres(Jeu& jeu);  // the window's load

    Jeu& jeu;
    Controle fenetre;  // the inner area, centred on the screen, and no larger than it
    int sujet_aide = numero(Sujet_aide::progres_joueurs);

    std::vector<std::string> joueurs;  // as last typed
    int joueur = -1;                   // index in `joueurs`; -1 when there is none
    std::int16_t sorte = 1;            // 1 countries, 2 capitals, 3 flags
    std::string avertissement;         // why there is nothing to show, if so

    // One entry per country of the map, 1..n.
    std::vector<Connaissance> teintes;
    // Where each country's overlay lies on the map, in the map's pixels.
    std::vector<std::int16_t> gauche_pays;
    std::vector<std::int16_t> haut_pays;
    // Where each country's circle lies: a country too small to see on the map
    // is marked there.
    std::vector<std::int16_t> gauche_rond;
    std::vector<std::int16_t> haut_rond;
    std::vector<Ligne_faible> plus_faibles;  // up to ten not mastered, weakest first
    std::size_t nb_a_maitriser = 0;          // countries of this kind not yet mastered
    std::string note_maitrise;               // the rule of "mastered", and how many are left
    // One per game that played this kind, oldest first; the game being
    // played, if it is this player's, last.
    std::vector<Point_courbe> courbe;
    std::vector<std::string> couteuses;      // of the player's last game
    int nb_a_entrainer = NB_ENTRAINEMENT_DEFAUT;

    bool fermee = false;  // the view closes when this turns true
    bool entrainement_demande = false;

    void choisir_joueur(int index);
    void choisir_sorte(std::int16_t s);
    void choisir_nb_a_entrainer(int n);  // kept within 5 and the map's count
    bool entrainement_possible() const { return joueur >= 0 && nb_a_maitriser > 0; }
    // "Entraîner ces pays": the window closes and the practice follows.
    void Bouton_entrainer_Click();
    void Bouton_fermer_Click() { fermee = true; }
    // The countries the practice takes: the `nb_a_entrainer` weakest not yet
    // mastered, or all of those when fewer are left.
    std::vector<std::int16_t> pays_a_entrainer() const;

private:
    void calculer();
};

// "Score > Progrès des joueurs…": shows the window modally, then sets up the
// practice when it was asked for.
void progres_joueurs_commande(Jeu& jeu);
