#include "app/fenetre_restauree.hpp"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindowStateChangeEvent>

namespace {

void ajuster(QWidget* fenetre)
{
    const QRect zone = fenetre->screen()->availableGeometry();
    const QRect cadre = fenetre->frameGeometry();
    if (zone.contains(cadre)) return;
    const QRect client = fenetre->geometry();
    const QMargins bords(client.left() - cadre.left(), client.top() - cadre.top(), cadre.right() - client.right(),
                         cadre.bottom() - client.bottom());
    fenetre->setGeometry(zone.marginsRemoved(bords));
}

class Garde_restauration : public QObject {
public:
    explicit Garde_restauration(QWidget* fenetre) : QObject(fenetre) {}

    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::WindowStateChange) {
            auto* fenetre = static_cast<QWidget*>(objet);
            const auto* changement = static_cast<QWindowStateChangeEvent*>(evenement);
            // Once the desktop has given the window its former place.
            if (changement->oldState() & Qt::WindowMaximized && fenetre->windowState() == Qt::WindowNoState)
                QTimer::singleShot(0, fenetre, [f = QPointer<QWidget>(fenetre)] {
                    if (f && f->windowState() == Qt::WindowNoState) ajuster(f);
                });
        }
        return false;
    }
};

}  // namespace

void garder_restauration_dans_l_ecran(QWidget* fenetre)
{
    fenetre->installEventFilter(new Garde_restauration(fenetre));
}
