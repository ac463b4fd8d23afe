#pragma once
// A scroll bar of the map window: its wheel moves the map as the map's own
// wheel does, through the rules, rather than by the bar's steps.
#include <QScrollBar>

class Barre_carte : public QScrollBar {
    Q_OBJECT
public:
    Barre_carte(Qt::Orientation sens, QWidget* parent) : QScrollBar(sens, parent) {}

signals:
    void tournee(QPoint angle, Qt::KeyboardModifiers touches);

protected:
    void wheelEvent(QWheelEvent* evenement) override;
};
