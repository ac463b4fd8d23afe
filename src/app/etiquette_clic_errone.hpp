#pragma once
// The name of a country clicked wrongly, shown beside its circle where it
// hides no other circle (farther, with a leader line, where need be) for
// about a second and a half, then faded out. It lets every click through to
// the map.
// The command "Nommer le pays cliqué par erreur" turns it on and off; the
// choice is kept between runs.
#include <QLabel>
#include <QPointer>

#include <vector>

#include "engine/ecran/nom_clic_errone.hpp"
#include "engine/socle/plateau.hpp"

class QAction;
class QMenu;
class QPropertyAnimation;
class QTimer;
class Vue_carte;

class Etiquette_clic_errone : public QLabel {
public:
    // The command goes at the end of `menu`.
    Etiquette_clic_errone(Vue_carte* carte, QMenu* menu);

    // Shows the name of each new wrong click of the model, if asked for.
    void actualiser(const Nom_clic_errone& nom);

    QAction* commande() const { return commande_; }

private:
    std::vector<Rectangle> ronds() const;
    void cacher();

    Vue_carte* carte_;
    QWidget* trait_;  // the leader line, shown with the name when it went farther
    QAction* commande_;
    QTimer* attente_;
    QPropertyAnimation* fondu_;
    unsigned vu_ = 0;  // the last wrong click seen
};
