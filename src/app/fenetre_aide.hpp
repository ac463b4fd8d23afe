#pragma once
// The game's help window: the help file of the game folder, opened at a topic.
#include <QTextBrowser>
#include <QWidget>

class Fenetre_aide : public QWidget {
    Q_OBJECT
public:
    explicit Fenetre_aide(QWidget* parent = nullptr);

    // Shows `fichier` (HTML, one anchor per topic number) at the topic's anchor.
    void ouvrir(const QString& fichier, int sujet);

    QTextBrowser* page() const { return page_; }

private:
    // Its place when first opened; the player's moves are kept afterwards.
    void placer();

    QTextBrowser* page_;
    bool place_ = false;
};
