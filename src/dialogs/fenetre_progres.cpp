// The window "Progrès des joueurs": a thin view over its core-side model. The
// map is the game's own, each country's overlay tinted by how well the player
// knows it, on a scale that colour-blind players read by lightness too; a
// country too small to see there is marked by a disc of its tint on its circle.
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>

#include <map>
#include <vector>

#include "data/geometrie.hpp"
#include "dialogs/images.hpp"
#include "dialogs/dialogues.hpp"
#include "dialogs/fenetre_fixe.hpp"
#include "engine/progres/fenetre_progres.hpp"
#include "engine/socle/jeu.hpp"

namespace {

constexpr qreal ECHELLE_CARTE = 0.6;
constexpr int LARGEUR_CARTE = 479;  // 798 x 696 at 0.6
constexpr int HAUTEUR_CARTE = 418;
// Under 100 of the map's pixels (36 in the window), a country is a speck:
// the seven smallest of the map, from Luxembourg down, and nothing larger.
constexpr qreal AIRE_MIN_VISIBLE = 100;
constexpr qreal RAYON_MARQUE = 8;  // in the map's pixels: a game circle's size at this scale

struct Marche {
    QColor couleur;
    const char* libelle;
};

// Orange for what is missed, purple for what is known, grey for the unknown.
const std::array<Marche, 5> marches{{
    {QColor(0xd9, 0xd9, 0xd9), "jamais posé"},
    {QColor(0xe6, 0x61, 0x01), "faible"},
    {QColor(0xfd, 0xb8, 0x63), "en progrès"},
    {QColor(0xb2, 0xab, 0xd2), "connu"},
    {QColor(0x5e, 0x3c, 0x99), "maîtrisé"},
}};

const Marche& marche(Connaissance c) { return marches[static_cast<std::size_t>(c)]; }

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

class Carte_progres : public QWidget {
public:
    Carte_progres(QWidget* parent, const Modele_progres& modele) : QWidget(parent), modele_(modele)
    {
        setObjectName("carte_progres");
        setFixedSize(LARGEUR_CARTE, HAUTEUR_CARTE);
    }
    // Drawn once per choice of player or stage kind, at the screen's density.
    void composer()
    {
        const qreal densite = devicePixelRatioF();
        rendu_ = QPixmap(QSize(LARGEUR_CARTE, HAUTEUR_CARTE) * densite);
        rendu_.setDevicePixelRatio(densite);
        rendu_.fill(Qt::white);
        QPainter p(&rendu_);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.scale(ECHELLE_CARTE, ECHELLE_CARTE);
        p.drawPixmap(0, 0, image({Sorte_image::carte, 0}));
        // Multiplied, the tints keep the map's borders and coasts drawn over them.
        p.setCompositionMode(QPainter::CompositionMode_Multiply);
        const auto n = static_cast<std::int16_t>(modele_.teintes.size() - 1);
        for (std::int16_t i = 1; i <= n; ++i) {
            const Connaissance c = modele_.teintes[i];
            p.drawPixmap(modele_.gauche_pays[i], modele_.haut_pays[i],
                         teinter(image({Sorte_image::pays, i}), marche(c).couleur));
        }
        // The mark stands out of any tint around it: dark ring, white halo.
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setRenderHint(QPainter::Antialiasing);
        for (std::int16_t i = 1; i <= n; ++i) {
            if (!trop_petit_pour_la_carte(*modele_.jeu.carte, i)) continue;
            const QPointF centre(modele_.gauche_rond[i] + TAILLE_ROND / 2.0, modele_.haut_rond[i] + TAILLE_ROND / 2.0);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawEllipse(centre, RAYON_MARQUE + 3.5, RAYON_MARQUE + 3.5);
            p.setPen(QPen(QColor(0x40, 0x40, 0x40), 2.5));
            p.setBrush(marche(modele_.teintes[i]).couleur);
            p.drawEllipse(centre, RAYON_MARQUE, RAYON_MARQUE);
        }
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawPixmap(0, 0, rendu_);
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    const Modele_progres& modele_;
    QPixmap rendu_;
};

// First-click success game after game, 0 to 100 %.
class Courbe_progres : public QWidget {
public:
    Courbe_progres(QWidget* parent, const Modele_progres& modele) : QWidget(parent), modele_(modele)
    {
        setObjectName("courbe_progres");
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF zone = QRectF(rect()).adjusted(46, 8, -8, -8);
        p.fillRect(zone, Qt::white);
        p.setPen(QColor(0xbd, 0xbd, 0xbd));
        for (int pc : {0, 50, 100}) {
            const qreal y = zone.bottom() - zone.height() * pc / 100.0;
            p.drawLine(QPointF(zone.left(), y), QPointF(zone.right(), y));
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(QRectF(0, y - 8, 42, 16), Qt::AlignRight | Qt::AlignVCenter, QString("%1 %").arg(pc));
            p.setPen(QColor(0xbd, 0xbd, 0xbd));
        }
        const auto& courbe = modele_.courbe;
        if (courbe.empty()) {
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(zone, Qt::AlignCenter, QStringLiteral("Aucune partie à cette étape"));
            return;
        }
        const qreal pas = courbe.size() > 1 ? zone.width() / (courbe.size() - 1) : 0;
        const auto place = [&](std::size_t k) {
            return QPointF(zone.left() + pas * k + (courbe.size() == 1 ? zone.width() / 2 : 0),
                           zone.bottom() - zone.height() * courbe[k].reussite / 100.0);
        };
        // The line joins the whole games only; the others stand apart, hollow.
        QPainterPath trace;
        for (std::size_t k = 0; k < courbe.size(); ++k) {
            if (courbe[k].a_part) continue;
            if (trace.elementCount() == 0)
                trace.moveTo(place(k));
            else
                trace.lineTo(place(k));
        }
        p.setPen(QPen(marches[4].couleur, 2));
        p.drawPath(trace);
        for (std::size_t k = 0; k < courbe.size(); ++k) {
            p.setBrush(courbe[k].a_part ? QBrush(Qt::white) : QBrush(marches[4].couleur));
            const qreal rayon = courbe[k].a_part ? 3.5 : 2.5;
            p.drawEllipse(place(k), rayon, rayon);
        }
    }

private:
    const Modele_progres& modele_;
};

class Fenetre_progres : public QDialog {
public:
    Fenetre_progres(QWidget* parent, Modele_progres& modele) : QDialog(parent, fenetre_fixe), modele_(modele)
    {
        setObjectName("Progres_joueurs");
        setWindowTitle(QStringLiteral("Progrès des joueurs"));
        setProperty("sujet_aide", modele.sujet_aide);
        placer_fenetre_fixe(*this, modele.fenetre);
        // On a screen too small for the whole window, its content scrolls.
        auto* defilement = new QScrollArea(this);
        defilement->setFrameShape(QFrame::NoFrame);
        defilement->setGeometry(0, 0, modele.fenetre.Width, modele.fenetre.Height);
        contenu_ = new QWidget;
        contenu_->setFixedSize(LARGEUR_PROGRES, HAUTEUR_PROGRES);

        carte_ = new Carte_progres(contenu_, modele);
        carte_->move(10, 10);
        creer_legende(10, 436);
        auto* titre_courbe = new QLabel(QStringLiteral("Réussite du premier coup, partie après partie"), contenu_);
        titre_courbe->setGeometry(10, 466, LARGEUR_CARTE, 18);
        auto* a_part = new QLabel(QStringLiteral("○ courte, quittée ou en cours"), contenu_);
        a_part->setObjectName("legende_a_part");
        a_part->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        a_part->setGeometry(10, 466, LARGEUR_CARTE, 18);
        a_part->setToolTip(QStringLiteral("Un point creux, hors de la ligne : la partie est en cours à cette étape, "
                                          "ou elle y a posé moins de %1 questions, ou moins qu'à une autre de ses "
                                          "étapes (étape quittée avant la fin).")
                               .arg(NB_MIN_QUESTIONS_COURBE));
        courbe_ = new Courbe_progres(contenu_, modele);
        courbe_->setGeometry(10, 484, LARGEUR_CARTE, 106);

        const int x = 505, largeur = LARGEUR_PROGRES - x - 10;
        auto* l_joueur = new QLabel(QStringLiteral("Joueur :"), contenu_);
        l_joueur->setGeometry(x, 12, 60, 22);
        joueur_ = new QComboBox(contenu_);
        joueur_->setObjectName("joueur");
        joueur_->setGeometry(x + 64, 10, largeur - 64, 26);
        for (const std::string& nom : modele.joueurs) joueur_->addItem(QString::fromStdString(nom));
        joueur_->setCurrentIndex(modele.joueur);
        auto* l_etape = new QLabel(QStringLiteral("Étape :"), contenu_);
        l_etape->setGeometry(x, 46, 60, 22);
        sorte_ = new QComboBox(contenu_);
        sorte_->setObjectName("etape");
        sorte_->setGeometry(x + 64, 44, largeur - 64, 26);
        sorte_->addItems({QStringLiteral("Pays"), QStringLiteral("Capitales"), QStringLiteral("Drapeaux")});
        sorte_->setCurrentIndex(modele.sorte - 1);

        avertissement_ = new QLabel(QString::fromStdString(modele.avertissement), contenu_);
        avertissement_->setObjectName("avertissement");
        avertissement_->setWordWrap(true);
        avertissement_->setGeometry(x, 78, largeur, 60);
        avertissement_->setVisible(!modele.avertissement.empty());

        auto* faibles = new QGroupBox(QStringLiteral("Les moins connus, non maîtrisés (trouvés du premier coup)"), contenu_);
        faibles->setGeometry(x, 78, largeur, 236);
        faibles->setVisible(modele.avertissement.empty());
        for (std::size_t k = 0; k < NB_PLUS_FAIBLES; ++k) {
            auto* nom = new QLabel(faibles);
            nom->setGeometry(10, 22 + 21 * static_cast<int>(k), largeur - 120, 20);
            auto* reussite = new QLabel(faibles);
            reussite->setGeometry(largeur - 108, 22 + 21 * static_cast<int>(k), 100, 20);
            reussite->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            faibles_.push_back({nom, reussite});
        }

        auto* couteuses = new QGroupBox(QStringLiteral("Ce qui a coûté le plus à la dernière partie"), contenu_);
        couteuses->setGeometry(x, 322, largeur, 134);
        couteuses->setVisible(modele.avertissement.empty());
        for (std::size_t k = 0; k < NB_MAX_COUTEUSES; ++k) {
            auto* l = new QLabel(couteuses);
            l->setGeometry(10, 22 + 21 * static_cast<int>(k), largeur - 20, 20);
            couteuses_.push_back(l);
        }

        auto* l_nombre = new QLabel(QStringLiteral("Pays à entraîner :"), contenu_);
        l_nombre->setGeometry(x, 470, 130, 26);
        nombre_ = new QSpinBox(contenu_);
        nombre_->setObjectName("nb_a_entrainer");
        nombre_->setRange(NB_ENTRAINEMENT_MIN, static_cast<int>(modele.teintes.size()) - 1);
        nombre_->setValue(modele.nb_a_entrainer);
        nombre_->setGeometry(x + 132, 470, 60, 26);
        entrainer_ = new QPushButton(QStringLiteral("Entraîner ces pays"), contenu_);
        entrainer_->setObjectName("entrainer");
        entrainer_->setGeometry(x + 202, 468, largeur - 202, 30);
        note_ = new QLabel(contenu_);
        note_->setObjectName("note_maitrise");
        note_->setWordWrap(true);
        note_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        note_->setGeometry(x, 504, largeur, 50);
        auto* fermer = new QPushButton(QStringLiteral("Fermer"), contenu_);
        fermer->setObjectName("fermer");
        fermer->setGeometry(LARGEUR_PROGRES - 110, HAUTEUR_PROGRES - 40, 100, 30);
        fermer->setDefault(true);

        defilement->setWidget(contenu_);

        connect(joueur_, &QComboBox::currentIndexChanged, this, [this](int i) {
            modele_.choisir_joueur(i);
            afficher();
        });
        connect(sorte_, &QComboBox::currentIndexChanged, this, [this](int i) {
            modele_.choisir_sorte(static_cast<std::int16_t>(i + 1));
            afficher();
        });
        connect(nombre_, &QSpinBox::valueChanged, this, [this](int n) { modele_.choisir_nb_a_entrainer(n); });
        connect(entrainer_, &QPushButton::clicked, this, [this] { suivre([&] { modele_.Bouton_entrainer_Click(); }); });
        connect(fermer, &QPushButton::clicked, this, [this] { suivre([&] { modele_.Bouton_fermer_Click(); }); });
        afficher();
    }

private:
    template <class F>
    void suivre(F action)
    {
        action();
        if (modele_.fermee) accept();
    }

    void creer_legende(int x, int y)
    {
        for (const Marche& m : marches) {
            auto* pastille = new QLabel(contenu_);
            pastille->setGeometry(x, y + 3, 16, 16);
            pastille->setStyleSheet(QString("background: %1; border: 1px solid #606060;").arg(m.couleur.name()));
            auto* texte = new QLabel(QString::fromUtf8(m.libelle), contenu_);
            texte->setGeometry(x + 20, y, 76, 22);
            x += 97;
        }
    }

    // A text too long for its line ends in "…", and shows whole in its tooltip.
    static void montrer(QLabel* l, const std::string& texte)
    {
        const QString entier = QString::fromStdString(texte);
        const QString court = l->fontMetrics().elidedText(entier, Qt::ElideRight, l->width());
        l->setText(court);
        l->setToolTip(court == entier ? QString() : entier);
    }

    void afficher()
    {
        carte_->composer();
        courbe_->update();
        for (std::size_t k = 0; k < faibles_.size(); ++k) {
            const bool present = k < modele_.plus_faibles.size();
            montrer(faibles_[k].first, present ? modele_.plus_faibles[k].nom : std::string());
            faibles_[k].second->setText(present ? QString::fromStdString(modele_.plus_faibles[k].reussite) : QString());
        }
        for (std::size_t k = 0; k < couteuses_.size(); ++k)
            montrer(couteuses_[k], k < modele_.couteuses.size() ? modele_.couteuses[k] : std::string());
        note_->setText(QString::fromStdString(modele_.note_maitrise));
        entrainer_->setEnabled(modele_.entrainement_possible());
        nombre_->setEnabled(modele_.entrainement_possible());
    }

    Modele_progres& modele_;
    QWidget* contenu_;
    Carte_progres* carte_;
    Courbe_progres* courbe_;
    QComboBox* joueur_;
    QComboBox* sorte_;
    QSpinBox* nombre_;
    QPushButton* entrainer_;
    QLabel* note_;
    QLabel* avertissement_;
    std::vector<std::pair<QLabel*, QLabel*>> faibles_;
    std::vector<QLabel*> couteuses_;
};

}  // namespace

void executer_progres_joueurs(QWidget* parent, Modele_progres& modele)
{
    Fenetre_progres fenetre(parent, modele);
    fenetre.exec();
}
