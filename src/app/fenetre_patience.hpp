#pragma once
// The splash window shown while the game loads: welcome, screen resolution and
// advice on it.
#include <QLabel>
#include <QWidget>

#include "engine/commandes/demarrage.hpp"

class Fenetre_patience : public QWidget {
    Q_OBJECT
public:
    explicit Fenetre_patience(const Modele_patience& modele, QWidget* parent = nullptr);

    QLabel* Commentaire;
    QLabel* Conseil;
    QLabel* Adresse;
    QLabel* Image1;
};
