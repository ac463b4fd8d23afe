#include "app/barre_carte.hpp"

#include <QWheelEvent>

void Barre_carte::wheelEvent(QWheelEvent* evenement)
{
    emit tournee(evenement->angleDelta(), evenement->modifiers());
    evenement->accept();
}
