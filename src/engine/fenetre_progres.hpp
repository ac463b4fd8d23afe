#pragma once
// The window "Progrès des joueurs": for a chosen player and stage kind, the
// map tinted by how well each country is known, the ten weakest, the
// first-click success game after game and the costliest questions of the
// last game; and the practice on the weakest countries.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/etats.hpp"
#include "engine/entrainement.hpp"
#include "engine/plateau.hpp"

struct Jeu;

constexpr int LARGEUR_PROGRES = 920;
constexpr int HAUTEUR_PROGRES = 600;
constexpr std::size_t NB_PLUS_FAIBLES = 10;

struct Ligne_faible {
    std::int16_t pays = 0;
    std::string nom;       // the country, or its capital in the capitals stage
    std::string reussite;  // found at the first click out of the times asked
};

struct Modele_progres {
    explicit Modele_progres(Jeu& jeu);  // the window's load

    Jeu& jeu;
    Controle fenetre;  // the inner area, centred on the screen
    int sujet_aide = numero(Sujet_aide::progres_joueurs);

    std::vector<std::string> joueurs;  // as last typed
    int joueur = -1;                   // index in `joueurs`; -1 when there is none
    std::int16_t sorte = 1;            // 1 countries, 2 capitals, 3 flags
    std::string avertissement;         // why there is nothing to show, if so

    std::array<Connaissance, NB_PAYS + 1> teintes{};  // [1..45]
    // Where each country's overlay lies on the map, in the map's pixels.
    std::array<std::int16_t, NB_PAYS + 1> gauche_pays{};
    std::array<std::int16_t, NB_PAYS + 1> haut_pays{};
    std::vector<Ligne_faible> plus_faibles;  // up to ten, weakest first
    std::vector<int> courbe;                 // first-click success in %, one per game of this kind
    std::vector<std::string> couteuses;      // of the player's last game
    int nb_a_entrainer = NB_ENTRAINEMENT_DEFAUT;

    bool fermee = false;  // the view closes when this turns true
    bool entrainement_demande = false;

    void choisir_joueur(int index);
    void choisir_sorte(std::int16_t s);
    void choisir_nb_a_entrainer(int n);  // kept within 5..45
    bool entrainement_possible() const { return joueur >= 0; }
    // "Entraîner ces pays": the window closes and the practice follows.
    void Bouton_entrainer_Click();
    void Bouton_fermer_Click() { fermee = true; }
    // The countries the practice takes: the `nb_a_entrainer` weakest.
    std::vector<std::int16_t> pays_a_entrainer() const;

private:
    void calculer();
};

// "Score > Progrès des joueurs…": shows the window modally, then sets up the
// practice when it was asked for.
void progres_joueurs_commande(Jeu& jeu);
