#pragma once
// The game's port to the desktop: message boxes, sounds, help, screen, chance,
// and the modal windows.
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <random>

#include "app/fenetre_aide.hpp"
#include "app/sons.hpp"
#include "engine/socle/port.hpp"


class Port_qt : public Port {
public:
    Port_qt();
    ~Port_qt() override;

    // The main window parents every box and window; `afficher` renders the board
    // so that the player sees it as the rules left it before anything opens.
    void attacher(QWidget* fenetre_principale, std::function<void()> afficher);

    // From now until the main window is on screen, messages that only inform
    // wait for it, so that they open over it and belong to it.
    void differer_messages();
    void montrer_messages_differes();

    Reponse message(const std::string& texte, const std::string& titre, Icone icone, Boutons boutons) override;
    void jouer_son(const std::string& chemin) override;
    void ouvrir_aide(const std::string& fichier, int sujet) override;
    void pointeur_occupe(bool occupe) override;
    void fermer_programme() override;

    Metriques_ecran metriques_ecran() override;
    Zone_ecran zone_libre() override;
    std::vector<Mode_ecran> modes_affichage() override;
    std::vector<std::string> lecteurs() override;
    std::optional<std::string> ressource(const std::string& nom) override;
    void images_de_carte(const Carte& carte, Plateau& plateau) override;

    std::uint64_t horloge() override;
    std::int32_t decalage_horaire(std::uint64_t instant) override;
    void semer_hasard(std::uint64_t graine) override;
    double hasard() override;

    void nouvelle_partie(Modele_nouvelle_partie& modele) override;
    void affichage_scores(Modele_scores& modele) override;
    void partie_en_cours(Modele_partie_en_cours& modele) override;
    void parametrage(Modele_parametrage& modele) override;
    void fiche(Modele_fiche& modele) override;
    void editeur_fiche(Modele_editeur_fiche& modele) override;
    void progres_joueurs(Modele_progres& modele) override;

    Fenetre_aide* fenetre_aide() const { return aide_; }

private:
    void avant_fenetre_modale();

    struct Message_differe {
        std::string texte;
        std::string titre;
        Icone icone;
    };

    QPointer<QWidget> fenetre_;
    std::optional<std::vector<Message_differe>> differes_;
    std::function<void()> afficher_;
    QPointer<Fenetre_aide> aide_;
    Lecteur_sons sons_;
    std::mt19937 generateur_;
};
