#include "dialogs/carte_progres.hpp"

#include <QPainter>
#include <QStyle>

#include <array>
#include <map>
#include <vector>

#include "data/carte.hpp"
#include "dialogs/images.hpp"
#include "engine/progres/fenetre_progres.hpp"
#include "engine/socle/jeu.hpp"

namespace {

// Under 100 of the map's pixels, a country is a speck: the seven smallest of
// the map, from Luxembourg down, and nothing larger.
constexpr qreal AIRE_MIN_VISIBLE = 100;
constexpr qreal RAYON_MARQUE = 8;  // in the map's pixels: a game circle's size at the window's usual scale

// The overlay in one flat colour, its shape and edges kept.
QPixmap teinter(const QPixmap& calque, const QColor& couleur)
{
    QPixmap teinte(calque.size());
    teinte.setDevicePixelRatio(calque.devicePixelRatio());
    teinte.fill(Qt::transparent);
    QPainter p(&teinte);
    p.drawPixmap(0, 0, calque);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(QRectF(QPointF(0, 0), calque.deviceIndependentSize()), couleur);
    return teinte;
}

// The opaque area of an overlay, in the map's pixels whatever the screen's density.
qreal aire_visible(const QPixmap& calque)
{
    const QImage image = calque.toImage().convertToFormat(QImage::Format_ARGB32);
    qint64 opaques = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) opaques += qAlpha(ligne[x]) >= 128;
    }
    return opaques / (calque.devicePixelRatio() * calque.devicePixelRatio());
}

// Measured once per map, on the pictures of the map played on.
bool trop_petit_pour_la_carte(const Carte& carte, std::int16_t pays)
{
    static std::map<const Carte*, std::vector<bool>> petits;
    auto [place, nouvelle] = petits.try_emplace(&carte);
    if (nouvelle) {
        place->second.resize(static_cast<std::size_t>(carte.nb_pays()) + 1);
        for (std::int16_t i = 1; i <= carte.nb_pays(); ++i)
            place->second[i] = aire_visible(image({Sorte_image::pays, i})) < AIRE_MIN_VISIBLE;
    }
    return place->second[pays];
}

QSize en_qt(Taille t) { return {t.largeur, t.hauteur}; }

}  // namespace

QColor couleur_connaissance(Connaissance c)
{
    // Orange for what is missed, purple for what is known, grey for the unknown.
    static const std::array<QColor, 5> couleurs{QColor(0xd9, 0xd9, 0xd9), QColor(0xe6, 0x61, 0x01),
                                                QColor(0xfd, 0xb8, 0x63), QColor(0xb2, 0xab, 0xd2),
                                                QColor(0x5e, 0x3c, 0x99)};
    return couleurs[static_cast<std::size_t>(c)];
}

Carte_progres::Carte_progres(QWidget* parent, const Modele_progres& modele) : QWidget(parent), modele_(modele)
{
    setObjectName("carte_progres");
}

void Carte_progres::composer()
{
    const qreal densite = devicePixelRatioF();
    rendu_ = QPixmap(size() * densite);
    rendu_.setDevicePixelRatio(densite);
    rendu_.fill(Qt::white);
    QPainter p(&rendu_);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal echelle = modele_.carte_dans({width(), height()}).echelle;
    p.scale(echelle, echelle);
    p.drawPixmap(0, 0, image({Sorte_image::carte, 0}));
    // Multiplied, the tints keep the map's borders and coasts drawn over them.
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    const auto n = static_cast<std::int16_t>(modele_.teintes.size() - 1);
    for (std::int16_t i = 1; i <= n; ++i)
        p.drawPixmap(modele_.gauche_pays[i], modele_.haut_pays[i],
                     teinter(image({Sorte_image::pays, i}), couleur_connaissance(modele_.teintes[i])));
    // The mark stands out of any tint around it: dark ring, white halo.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setRenderHint(QPainter::Antialiasing);
    for (std::int16_t i = 1; i <= n; ++i) {
        if (!trop_petit_pour_la_carte(modele_.carte_montree(), i)) continue;
        const QPointF centre(modele_.gauche_rond[i] + TAILLE_ROND / 2.0, modele_.haut_rond[i] + TAILLE_ROND / 2.0);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(centre, RAYON_MARQUE + 3.5, RAYON_MARQUE + 3.5);
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 2.5));
        p.setBrush(couleur_connaissance(modele_.teintes[i]));
        p.drawEllipse(centre, RAYON_MARQUE, RAYON_MARQUE);
    }
}

void Carte_progres::redessiner()
{
    rendu_ = QPixmap();
    update();
}

void Carte_progres::paintEvent(QPaintEvent*)
{
    if (rendu_.isNull() || rendu_.deviceIndependentSize() != QSizeF(size())) composer();
    QPainter p(this);
    p.drawPixmap(0, 0, rendu_);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

Place_carte_progres::Place_carte_progres(QWidget* parent, const Modele_progres& modele)
    : QWidget(parent), modele_(modele), carte_(new Carte_progres(this, modele))
{
    QSizePolicy politique(QSizePolicy::Expanding, QSizePolicy::Preferred);
    politique.setHeightForWidth(true);
    setSizePolicy(politique);
}

QSize Place_carte_progres::sizeHint() const { return en_qt(modele_.carte_a(ECHELLE_CARTE_PROGRES)); }

QSize Place_carte_progres::minimumSizeHint() const { return en_qt(modele_.carte_a(ECHELLE_MIN_CARTE_PROGRES)); }

int Place_carte_progres::heightForWidth(int largeur) const
{
    return modele_.carte_dans({largeur, sizeHint().height()}).taille.hauteur;
}

void Place_carte_progres::resizeEvent(QResizeEvent*)
{
    const QSize taille = en_qt(modele_.carte_dans({width(), height()}).taille);
    carte_->setGeometry(QStyle::alignedRect(layoutDirection(), Qt::AlignHCenter | Qt::AlignTop, taille, rect()));
}
