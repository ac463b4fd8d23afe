#pragma once
// The map of the window "Progrès des joueurs": the game's own map, each
// country's overlay tinted by how well the player knows it, on a scale that
// colour-blind players read by lightness too; a country too small to see
// there is marked by a disc of its tint on its circle.
#include <QColor>
#include <QPixmap>
#include <QWidget>

#include "engine/progres/entrainement.hpp"

struct Modele_progres;

// The tint of a step of knowledge, as the map and its legend show it.
QColor couleur_connaissance(Connaissance c);

class Carte_progres : public QWidget {
public:
    Carte_progres(QWidget* parent, const Modele_progres& modele);
    // Another player or stage kind: drawn again when next shown.
    void redessiner();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    // Once per choice of player or stage kind and per size, at the screen's density.
    void composer();

    const Modele_progres& modele_;
    QPixmap rendu_;
};

// The room the layout gives the map: as wide as its column, as high as the
// map is at that width, no higher than at the window's usual scale; the map
// in it at the largest size it holds, its proportions kept.
class Place_carte_progres : public QWidget {
public:
    Place_carte_progres(QWidget* parent, const Modele_progres& modele);
    Carte_progres* carte() const { return carte_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int largeur) const override;

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    const Modele_progres& modele_;
    Carte_progres* carte_;
};
