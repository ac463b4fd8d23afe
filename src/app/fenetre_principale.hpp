#pragma once
// The main window "Les pays d'Ostral": the map, the question panel, the
// counters, the settings panel and the menus, all rendered from the board model.
#include <QCheckBox>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>

#include <array>
#include <memory>
#include <optional>

#include "app/barre_carte.hpp"
#include "app/barre_menus.hpp"
#include "app/cadre_modele.hpp"
#include "app/menu_affichage.hpp"
#include "app/menu_carte.hpp"
#include "app/vue_carte.hpp"
#include "engine/socle/plateau.hpp"
#include "engine/ecran/zoom_carte.hpp"

struct Jeu;
class Case_modele;
class Etiquette_clic_errone;

class Fenetre_principale : public QMainWindow {
    Q_OBJECT
public:
    // Creating the window loads the game: its whole initial state is built here.
    explicit Fenetre_principale(Jeu& jeu, QWidget* parent = nullptr);
    ~Fenetre_principale() override;

    // Brings every control in line with the board model; only what changed is touched.
    void afficher();

    // The splash window, closed when this window first becomes active.
    void fermer_a_l_activation(QWidget* patience);

    Vue_carte* carte;
    Barre_carte* barre_h;
    Barre_carte* barre_v;
    QLabel* que_faire;
    QWidget* Element_recherche;
    QLabel* Image_recherchee;
    QLabel* Texte_a_chercher;
    Cadre_modele* boite_restants;
    std::array<QLabel*, 4> Reste{};  // 1..3
    Cadre_modele* Boite_score;
    std::array<QLabel*, 7> Digit{};  // 0..6
    QPushButton* Bouton_gruge;
    std::array<QLabel*, 12> LBL_Param{};      // 1..11
    std::array<Case_modele*, 12> Bouton{};    // 1..11
    std::array<QPushButton*, 3> BTN{};        // 1..2
    std::unique_ptr<Barre_menus> menus;
    Menu_affichage* affichage;
    Menu_carte* choix_carte;
    Etiquette_clic_errone* nom_clic_errone;

protected:
    bool event(QEvent* evenement) override;
    void showEvent(QShowEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;
    void changeEvent(QEvent* evenement) override;

private:
    void creer_carte(QWidget* zone);
    void creer_panneau_question(QWidget* zone);
    void creer_compteurs(QWidget* zone);
    void creer_panneau_param(QWidget* zone);
    void afficher_barre(QScrollBar* barre, const Barre& neuf, const Barre* avant);
    void creer_aide_F1();

    // The layout follows the window's inner size and the map's size; the map
    // point at (fx, fy) of the map window stays in its place.
    void disposer_selon_fenetre(double fx, double fy);
    void changer_taille(int choix, double fx, double fy);
    void changer_de_carte(const Carte& choisie);
    void zoomer_polices(double zoom);
    // A turn of the wheel over the map window (0 to 1 across it at `ou`) or a bar.
    void molette(QPoint angle, Qt::KeyboardModifiers touches, bool sur_barre_h, QPointF ou);

    Jeu& jeu_;
    Echelle_disposee echelle_;  // as last laid out
    bool montree_ = false;
    Molette molette_;
    QAction* aide_F1_ = nullptr;
    std::optional<Plateau> rendu_;  // the model as last rendered
    QPointer<QWidget> patience_;
};
