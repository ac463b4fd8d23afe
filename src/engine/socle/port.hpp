#pragma once
// Everything that leaves the core or waits for the player. The Qt layer
// implements it; tests implement it with a scripted fake.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class Icone { information, exclamation, question, arret };
// Yes and No default to Yes, unless the safe answer is No.
enum class Boutons { ok, oui_non, oui_non_defaut_non };
enum class Reponse { ok, oui, non };

struct Metriques_ecran {
    std::int32_t largeur = 0;
    std::int32_t hauteur = 0;
    std::int32_t bits_par_pixel = 0;
};

// The part of a screen a window may take, its panels and docks left out.
struct Zone_ecran {
    std::int32_t gauche = 0;
    std::int32_t haut = 0;
    std::int32_t largeur = 0;
    std::int32_t hauteur = 0;
};

struct Mode_ecran {
    std::int32_t largeur = 0;
    std::int32_t hauteur = 0;
    std::int32_t bits = 0;
    bool operator==(const Mode_ecran&) const = default;
};

struct Carte;
struct Plateau;
struct Modele_nouvelle_partie;
struct Modele_scores;
struct Modele_partie_en_cours;
struct Modele_parametrage;
struct Modele_fiche;
struct Modele_editeur_fiche;
struct Modele_progres;

class Port {
public:
    virtual ~Port() = default;

    virtual Reponse message(const std::string& texte, const std::string& titre, Icone icone,
                            Boutons boutons = Boutons::ok) = 0;
    virtual void jouer_son(const std::string& chemin) = 0;
    virtual void ouvrir_aide(const std::string& fichier, int sujet) = 0;
    virtual void pointeur_occupe(bool occupe) = 0;
    virtual void fermer_programme() = 0;

    virtual Metriques_ecran metriques_ecran() = 0;
    // The free part of the game's screen now, in device-independent pixels.
    virtual Zone_ecran zone_libre() = 0;
    virtual std::vector<Mode_ecran> modes_affichage() = 0;
    // The mounted volumes, each by the folder it is mounted on: the drive
    // list of the file windows.
    virtual std::vector<std::string> lecteurs() = 0;

    // A data file built into the program, by its name; nothing when absent.
    virtual std::optional<std::string> ressource(const std::string& nom) = 0;
    // The pictures drawn from now on are those of `carte`; the board learns
    // the sizes of its flags from them.
    virtual void images_de_carte(const Carte& carte, Plateau& plateau) = 0;

    virtual std::uint64_t horloge() = 0;  // nanoseconds since 1970-01-01
    // Seconds to add to UTC for the player's local time at `instant` (nanoseconds since 1970-01-01).
    virtual std::int32_t decalage_horaire(std::uint64_t instant) = 0;
    virtual void semer_hasard(std::uint64_t graine) = 0;
    virtual double hasard() = 0;  // uniform in [0, 1)

    // Modal windows: each runs its core-side model until the window closes.
    virtual void nouvelle_partie(Modele_nouvelle_partie& modele) = 0;
    virtual void affichage_scores(Modele_scores& modele) = 0;
    virtual void partie_en_cours(Modele_partie_en_cours& modele) = 0;
    virtual void parametrage(Modele_parametrage& modele) = 0;
    virtual void fiche(Modele_fiche& modele) = 0;
    virtual void editeur_fiche(Modele_editeur_fiche& modele) = 0;
    virtual void progres_joueurs(Modele_progres& modele) = 0;
};
