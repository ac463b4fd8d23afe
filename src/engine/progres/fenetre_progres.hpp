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
#include "data/geometrie.hpp"
#include "engine/progres/entrainement.hpp"
#include "engine/socle/plateau.hpp"
#include "engine/socle/port.hpp"

struct Carte;
struct Jeu;

// The window's inner size where the screen holds it: the map at
// ECHELLE_CARTE_PROGRES beside the lists.
constexpr int LARGEUR_PROGRES = 920;
constexpr int HAUTEUR_PROGRES = 600;
// The least the parts need to show whole, the map reduced to
// ECHELLE_MIN_CARTE_PROGRES: below it, the content scrolls.
constexpr int LARGEUR_MIN_PROGRES = 780;
constexpr int HAUTEUR_MIN_PROGRES = 540;
// What the window's frame takes from the free area: its title bar and lower
// edge, and its side edges.
constexpr int MARGE_ECRAN_PROGRES = 48;
constexpr int BORDS_PROGRES = 8;
// Room for a scroll bar beside or under a content cut to the screen.
constexpr int LARGEUR_BARRE_PROGRES = 20;
constexpr double ECHELLE_CARTE_PROGRES = 0.6;
constexpr double ECHELLE_MIN_CARTE_PROGRES = 0.35;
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

// The window's inner area in `zone`, centred there: its preferred size where
// the zone holds it, else as much as the zone gives, with room for the scroll
// bar of a content cut short in the other direction.
Controle place_progres(const Zone_ecran& zone);

// The map at the largest scale that holds in `place`, its proportions kept,
// never above its own size.
struct Carte_reduite {
    double echelle = 0;
    Taille taille;
};
Carte_reduite reduire_carte(Taille carte, Taille place);

// The texts of the window's parts, as the player reads them.
struct Textes_progres {
    std::string titre = "Progrès des joueurs";
    std::string joueur = "Joueur :";
    std::string etape = "Étape :";
    std::vector<std::string> etapes;  // the stage kinds, in the order of ETAPES
    // The legend of the map's tints, one per step of Connaissance.
    std::array<std::string, 5> connaissances{"jamais posé", "faible", "en progrès", "connu", "maîtrisé"};
    std::string courbe = "Réussite du premier coup, partie après partie";
    std::string a_part = "○ courte, quittée ou en cours";
    std::string bulle_a_part;
    std::string courbe_vide = "Aucune partie à cette étape";
    std::string plus_faibles = "Les moins connus, non maîtrisés (trouvés du premier coup)";
    std::string couteuses = "Ce qui a coûté le plus à la dernière partie";
    std::string nb_a_entrainer = "Pays à entraîner :";
    std::string entrainer = "Entraîner ces pays";
    std::string fermer = "Fermer";
};

struct Modele_progres {
    explicit Modele_progres(Jeu& jeu);  // the window's load

    Controle fenetre;  // the inner area, centred on the screen's free part, and no larger than it
    Textes_progres textes;
    Taille carte;      // the map's picture, in its own pixels
    Sujet_aide sujet_aide = Sujet_aide::progres_joueurs;

    std::vector<std::string> joueurs;  // as last typed
    int joueur = -1;                   // index in `joueurs`; -1 when there is none
    Etape etape = Etape::pays;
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
    void choisir_etape(Etape s);
    void choisir_nb_a_entrainer(int n);  // kept within 5 and the map's count
    // The lists show unless there is nothing to show.
    bool listes_visibles() const { return avertissement.empty(); }
    // The map as large as `place` holds it, or at that scale.
    Carte_reduite carte_dans(Taille place) const { return reduire_carte(carte, place); }
    Taille carte_a(double echelle) const;
    bool entrainement_possible() const { return joueur >= 0 && nb_a_maitriser > 0; }
    // "Entraîner ces pays": the window closes and the practice follows.
    void Bouton_entrainer_Click();
    void Bouton_fermer_Click() { fermee = true; }
    // The countries the practice takes: the `nb_a_entrainer` weakest not yet
    // mastered, or all of those when fewer are left.
    std::vector<std::int16_t> pays_a_entrainer() const;
    const Carte& carte_montree() const;  // the map of the game, whose countries these are

private:
    void calculer();

    Jeu& jeu_;
};

// "Score > Progrès des joueurs…": shows the window modally, then sets up the
// practice when it was asked for.
void progres_joueurs_commande(Jeu& jeu);
