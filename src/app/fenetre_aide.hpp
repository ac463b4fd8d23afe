#pragma once
// The game's help window: the help file of the game folder, opened at a topic.
#include <QPointer>
#include <QRect>
#include <QTextBrowser>
#include <QWidget>

#include <optional>

class Fenetre_aide : public QWidget {
    Q_OBJECT
public:
    // `base`, the main window, holds the help window whenever no other window does.
    explicit Fenetre_aide(QWidget* base);

    // Shows `fichier` (HTML, one anchor per topic number) at the topic's anchor,
    // in front of `devant`, the window that asked: a modal window that stays
    // open does not block it.
    void ouvrir(const QString& fichier, int sujet, QWidget* devant);

    QTextBrowser* page() const { return page_; }

protected:
    void keyPressEvent(QKeyEvent* evenement) override;
    void hideEvent(QHideEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    // Its place when first opened; the player's moves are kept afterwards,
    // and given back when it shows again (a desktop may shift it by its frame).
    void placer();
    // Becomes a window of `devant`, at the same place and as visible as before.
    void rattacher(QWidget* devant);

    QPointer<QWidget> base_;
    QTextBrowser* page_;
    std::optional<QRect> place_;
};
