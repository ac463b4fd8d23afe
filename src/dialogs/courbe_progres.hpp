#pragma once
// The chart of the window "Progrès des joueurs": first-click success game
// after game, 0 to 100 %; the line joins the whole games only, the others
// stand apart, hollow.
#include <QWidget>

struct Modele_progres;

class Courbe_progres : public QWidget {
public:
    Courbe_progres(QWidget* parent, const Modele_progres& modele);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const Modele_progres& modele_;
};
