#include "app/etiquette_clic_errone.hpp"

#include <QAction>
#include <QGraphicsOpacityEffect>
#include <QMenu>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTimer>

#include <vector>

#include "app/reglages.hpp"
#include "app/vue_carte.hpp"
#include "engine/ecran/nom_clic_errone.hpp"

namespace {

const QString cle_reglage = QStringLiteral("nommer_clic_errone");
constexpr int DUREE_VISIBLE_MS = 1100;
constexpr int DUREE_FONDU_MS = 400;

const QColor couleur_trait(0x50, 0x50, 0x50);

Rectangle rectangle(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// The leader line from a circle to its name placed farther away.
class Trait : public QWidget {
public:
    explicit Trait(QWidget* carte) : QWidget(carte)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

    void tracer(QPoint depart, QPoint arrivee)
    {
        setGeometry(QRect(depart, arrivee).normalized().adjusted(-1, -1, 1, 1));
        depart_ = depart - pos();
        arrivee_ = arrivee - pos();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter peintre(this);
        peintre.setRenderHint(QPainter::Antialiasing);
        peintre.setPen(QPen(couleur_trait, 1.5));
        peintre.drawLine(depart_, arrivee_);
    }

private:
    QPoint depart_, arrivee_;
};

}  // namespace

Etiquette_clic_errone::Etiquette_clic_errone(Vue_carte* carte, QMenu* menu) : QLabel(carte), carte_(carte)
{
    setObjectName("nom_clic_errone");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setTextFormat(Qt::PlainText);
    setStyleSheet(QStringLiteral(
        "background: rgba(255, 255, 230, 235); color: black; border: 1px solid #505050; border-radius: 3px; "
        "padding: 1px 4px;"));
    hide();

    trait_ = new Trait(carte);
    auto* opacite = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(opacite);
    auto* opacite_trait = new QGraphicsOpacityEffect(trait_);
    trait_->setGraphicsEffect(opacite_trait);
    fondu_ = new QPropertyAnimation(opacite, "opacity", this);
    fondu_->setDuration(DUREE_FONDU_MS);
    fondu_->setStartValue(1.0);
    fondu_->setEndValue(0.0);
    connect(fondu_, &QPropertyAnimation::valueChanged, opacite_trait,
            [opacite_trait](const QVariant& valeur) { opacite_trait->setOpacity(valeur.toDouble()); });
    connect(fondu_, &QPropertyAnimation::finished, this, &Etiquette_clic_errone::cacher);
    attente_ = new QTimer(this);
    attente_->setSingleShot(true);
    attente_->setInterval(DUREE_VISIBLE_MS);
    connect(attente_, &QTimer::timeout, fondu_, [this] { fondu_->start(); });

    commande_ = menu->addAction(QStringLiteral("Nommer le pays cliqué par erreur"));
    commande_->setObjectName("nommer_clic_errone");
    commande_->setCheckable(true);
    commande_->setChecked(reglages().value(cle_reglage, true).toBool());
    connect(commande_, &QAction::toggled, this, [this](bool actif) {
        reglages().setValue(cle_reglage, actif);
        if (!actif) cacher();
    });
}

void Etiquette_clic_errone::actualiser(const Nom_clic_errone& nom)
{
    if (nom.numero == vu_) return;
    vu_ = nom.numero;
    if (!commande_->isChecked() || nom.pays < 1) return;

    setText(QString::fromStdString(nom.texte));
    adjustSize();
    const Place_nom place = placer_nom_clic_errone(rectangle(carte_->place_rond(nom.pays)), ronds(), width(), height(),
                                                   rectangle(carte_->zone_carte()));
    move(place.nom.x, place.nom.y);
    fondu_->stop();
    static_cast<QGraphicsOpacityEffect*>(graphicsEffect())->setOpacity(1.0);
    static_cast<QGraphicsOpacityEffect*>(trait_->graphicsEffect())->setOpacity(1.0);
    trait_->setVisible(place.trait);
    if (place.trait) {
        static_cast<Trait*>(trait_)->tracer({place.trait_x1, place.trait_y1}, {place.trait_x2, place.trait_y2});
        trait_->raise();
    }
    show();
    raise();
    attente_->start();
}

std::vector<Rectangle> Etiquette_clic_errone::ronds() const
{
    std::vector<Rectangle> ronds;
    for (const QRect& r : carte_->ronds_montres()) ronds.push_back(rectangle(r));
    return ronds;
}

void Etiquette_clic_errone::cacher()
{
    hide();
    trait_->hide();
}
