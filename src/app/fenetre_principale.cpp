#include "app/fenetre_principale.hpp"

#include <QAction>
#include <QApplication>
#include <QChildEvent>
#include <QMenuBar>

#include <cmath>

#include "app/case_modele.hpp"
#include "app/etiquette_clic_errone.hpp"
#include "dialogs/images.hpp"
#include "dialogs/polices.hpp"
#include "engine/commandes/choix_carte.hpp"
#include "engine/ecran/defilement.hpp"
#include "engine/commandes/demarrage.hpp"
#include "engine/socle/jeu.hpp"
#include "engine/commandes/menus.hpp"
#include "engine/ecran/navigation.hpp"
#include "engine/ecran/redisposition.hpp"
#include "engine/regles/reponse.hpp"
#include "engine/parametrage/commandes_param.hpp"
#include "engine/parametrage/panneau_param.hpp"

namespace {

constexpr int sujet_general = numero(Sujet_aide::general);

// The whole game area is drawn at the map's zoom: map pixels to the window's.
struct Zoom {
    double z;
    int px(int v) const { return static_cast<int>(std::lround(v * z)); }
    // Edges rounded, not sizes, so that controls side by side stay side by side.
    QRect place(const Controle& c) const
    {
        const int gauche = px(c.Left), haut = px(c.Top);
        return {gauche, haut, px(c.Left + c.Width) - gauche, px(c.Top + c.Height) - haut};
    }
};

QFont police_zoomee(int points, bool gras, double zoom)
{
    QFont police = police_du_jeu(points, gras);
    police.setPointSizeF(points * zoom);
    return police;
}

bool meme_place(const Controle& a, const Controle& b)
{
    return a.Left == b.Left && a.Top == b.Top && a.Width == b.Width && a.Height == b.Height;
}

// Place, then enabled state, then visibility last, so that a control appears
// already in its new state.
void afficher_controle(QWidget* w, const Controle& neuf, const Controle* avant, Zoom zoom)
{
    if (!avant || !meme_place(neuf, *avant)) w->setGeometry(zoom.place(neuf));
    if (!avant || neuf.Enabled != avant->Enabled) w->setEnabled(neuf.Enabled);
    if (!avant || neuf.Visible != avant->Visible) w->setVisible(neuf.Visible);
}

void afficher_cadre(Cadre_modele* c, const Cadre& neuf, const Cadre* avant, Zoom zoom)
{
    if (!avant || !meme_place(neuf, *avant) || neuf.Haut_bordure != avant->Haut_bordure)
        c->regler_haut_bordure(zoom.px(neuf.Top + neuf.Haut_bordure) - zoom.px(neuf.Top));
    afficher_controle(c, neuf, avant, zoom);
}

void afficher_libelle(QLabel* l, const Libelle& neuf, const Libelle* avant, Zoom zoom)
{
    if (!avant || neuf.Caption != avant->Caption) l->setText(QString::fromStdString(neuf.Caption));
    if (!avant || neuf.FontSize != avant->FontSize) {
        QFont police = l->font();
        police.setPointSizeF(neuf.FontSize * zoom.z);
        l->setFont(police);
    }
    afficher_controle(l, neuf, avant, zoom);
}

void afficher_chiffre(QLabel* l, const Boite_texte& neuf, const Boite_texte* avant, Zoom zoom)
{
    if (!avant || neuf.Text != avant->Text) l->setText(QString::fromStdString(neuf.Text));
    afficher_controle(l, neuf, avant, zoom);
}

QLabel* libelle(QWidget* parent, int points, bool gras)
{
    auto* l = new QLabel(parent);
    l->setFont(police_du_jeu(points, gras));
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->hide();
    return l;
}

// The counters' display boxes: yellow bold digits on black.
QLabel* boite_chiffre(QWidget* cadre)
{
    auto* l = libelle(cadre, 24, true);
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    QPalette couleurs = l->palette();
    couleurs.setColor(QPalette::Window, Qt::black);
    couleurs.setColor(QPalette::WindowText, QColor(255, 255, 0));
    l->setPalette(couleurs);
    return l;
}

Cadre_modele* cadre(QWidget* parent, const char* titre)
{
    auto* c = new Cadre_modele(QString::fromUtf8(titre), parent);
    c->setProperty("sujet_aide", sujet_general);
    c->hide();
    return c;
}

// The help topic of a widget: its own or its nearest ancestor's; 0 for none.
int sujet_aide(const QWidget* w)
{
    for (; w; w = w->parentWidget()) {
        const QVariant sujet = w->property("sujet_aide");
        if (sujet.isValid()) return sujet.toInt();
    }
    return 0;
}

}  // namespace

Fenetre_principale::Fenetre_principale(Jeu& jeu, QWidget* parent) : QMainWindow(parent), jeu_(jeu)
{
    auto* zone = new QWidget(this);
    zone->setFont(police_du_jeu(8));
    setCentralWidget(zone);
    creer_carte(zone);
    creer_panneau_question(zone);
    creer_compteurs(zone);
    creer_panneau_param(zone);
    menus = std::make_unique<Barre_menus>(menuBar(), jeu_, [this] { afficher(); });
    affichage = new Menu_affichage(menus->affichage);
    choix_carte = new Menu_carte(menus->affichage);
    connect(choix_carte, &Menu_carte::choisie, this, &Fenetre_principale::changer_de_carte);
    nom_clic_errone = new Etiquette_clic_errone(carte, menus->outils);
    connect(affichage, &Menu_affichage::choisi, this, [this] { disposer_selon_fenetre(0.5, 0.5); });
    connect(affichage, &Menu_affichage::pas, this,
            [this](int sens) { changer_taille(taille_voisine(affichage->choix(), carte->zoom(), sens), 0.5, 0.5); });
    zone->setMinimumSize(zone_minimale.largeur, zone_minimale.hauteur);
    creer_aide_F1();

    charger_ecran_principal(jeu_);
    choix_carte->montrer(*jeu_.carte);
    echelle_ = {1.0, {jeu_.largeur_ecran, jeu_.hauteur_ecran}};
    afficher();
}

Fenetre_principale::~Fenetre_principale() = default;

void Fenetre_principale::creer_aide_F1()
{
    // F1 anywhere in the game: the topic of the element the key is meant for,
    // an open menu or the focused control, or else the window's. Every window
    // of the game, dialogs and message boxes included, is one of this
    // window's: each is lent this key as it first shows (see event).
    aide_F1_ = new QAction(this);
    aide_F1_->setShortcut(Qt::Key_F1);
    aide_F1_->setShortcutContext(Qt::ApplicationShortcut);
    addAction(aide_F1_);
    connect(aide_F1_, &QAction::triggered, this, [this] {
        QWidget* element = QApplication::activePopupWidget();
        if (!element) element = QApplication::focusWidget();
        aide_F1(jeu_, sujet_aide(element));
        afficher();
    });
}

void Fenetre_principale::creer_carte(QWidget* zone)
{
    carte = new Vue_carte(jeu_.plateau, zone);
    carte->setProperty("sujet_aide", sujet_general);
    connect(carte, &Vue_carte::clic_rond, this, [this](std::int16_t i) {
        clic_rond(jeu_, i);
        afficher();
    });
    connect(carte, &Vue_carte::glisser, this, [this](int dx, int dy) {
        defiler(jeu_, dx, dy);
        afficher();
    });

    connect(carte, &Vue_carte::tournee, this,
            [this](QPoint angle, Qt::KeyboardModifiers touches, QPointF ou) { molette(angle, touches, false, ou); });

    barre_h = new Barre_carte(Qt::Horizontal, zone);
    barre_v = new Barre_carte(Qt::Vertical, zone);
    for (Barre_carte* b : {barre_h, barre_v}) {
        b->setProperty("sujet_aide", sujet_general);
        b->hide();
        connect(b, &Barre_carte::tournee, this, [this, b](QPoint angle, Qt::KeyboardModifiers touches) {
            molette(angle, touches, b == barre_h, {0.5, 0.5});
        });
    }
    connect(barre_h, &QScrollBar::valueChanged, this, [this](int valeur) {
        regler_barre_h(jeu_, valeur);
        afficher();
    });
    connect(barre_v, &QScrollBar::valueChanged, this, [this](int valeur) {
        regler_barre_v(jeu_, valeur);
        afficher();
    });
}

void Fenetre_principale::creer_panneau_question(QWidget* zone)
{
    que_faire = libelle(zone, 12, true);

    Element_recherche = new QWidget(zone);
    Element_recherche->hide();
    Image_recherchee = new QLabel(Element_recherche);
    Image_recherchee->setScaledContents(true);

    Texte_a_chercher = libelle(zone, 12, true);
    Texte_a_chercher->setWordWrap(true);
    Texte_a_chercher->setAlignment(Qt::AlignCenter);

    Bouton_gruge = new QPushButton(zone);
    Bouton_gruge->setIconSize(QSize(32, 32));
    Bouton_gruge->hide();
    connect(Bouton_gruge, &QPushButton::clicked, this, [this] {
        gruger(jeu_);
        afficher();
    });
}

void Fenetre_principale::creer_compteurs(QWidget* zone)
{
    boite_restants = cadre(zone, "Reste à placer");
    for (int k = 1; k <= 3; ++k) Reste[k] = boite_chiffre(boite_restants);
    Boite_score = cadre(zone, "Score");
    for (int k = 0; k <= 6; ++k) Digit[k] = boite_chiffre(Boite_score);
}

void Fenetre_principale::creer_panneau_param(QWidget* zone)
{
    for (int k = 1; k <= 11; ++k) {
        LBL_Param[k] = libelle(zone, 8, k == 1);
        LBL_Param[k]->setWordWrap(true);
        Bouton[k] = new Case_modele(zone);
        Bouton[k]->hide();
        connect(Bouton[k], &QCheckBox::clicked, this, [this, k] {
            cliquer_bouton(jeu_, k);
            afficher();
        });
    }
    for (int k = 1; k <= 2; ++k) {
        BTN[k] = new QPushButton(zone);
        BTN[k]->hide();
        connect(BTN[k], &QPushButton::clicked, this, [this, k] {
            BTN_Click(jeu_, k);
            afficher();
        });
    }
}

void Fenetre_principale::afficher_barre(QScrollBar* barre, const Barre& neuf, const Barre* avant)
{
    // The rules have already run for this value: the widget only follows.
    const QSignalBlocker silence(barre);
    if (!avant || neuf.Min != avant->Min || neuf.Max != avant->Max) barre->setRange(neuf.Min, neuf.Max);
    if (!avant || neuf.SmallChange != avant->SmallChange) barre->setSingleStep(neuf.SmallChange);
    if (!avant || neuf.LargeChange != avant->LargeChange) barre->setPageStep(neuf.LargeChange);
    if (barre->value() != neuf.Value) barre->setValue(neuf.Value);
    afficher_controle(barre, neuf, avant, Zoom{carte->zoom()});
}

void Fenetre_principale::afficher()
{
    const Plateau& p = jeu_.plateau;
    const Plateau* a = rendu_ ? &*rendu_ : nullptr;
    const Zoom zoom{carte->zoom()};

    if (!a || p.Caption != a->Caption) setWindowTitle(QString::fromStdString(p.Caption));
    carte->actualiser();
    nom_clic_errone->actualiser(p.nom_clic_errone);
    afficher_controle(carte, p.carte, a ? &a->carte : nullptr, zoom);
    afficher_barre(barre_h, p.barre_h, a ? &a->barre_h : nullptr);
    afficher_barre(barre_v, p.barre_v, a ? &a->barre_v : nullptr);

    afficher_libelle(que_faire, p.que_faire, a ? &a->que_faire : nullptr, zoom);
    if (!a || !(p.Image_recherchee.Picture == a->Image_recherchee.Picture))
        Image_recherchee->setPixmap(image_pour(p.Image_recherchee.Picture, zoom.z * devicePixelRatioF()));
    afficher_controle(Image_recherchee, p.Image_recherchee, a ? &a->Image_recherchee : nullptr, zoom);
    afficher_controle(Element_recherche, p.Element_recherche, a ? &a->Element_recherche : nullptr, zoom);
    afficher_libelle(Texte_a_chercher, p.Texte_a_chercher, a ? &a->Texte_a_chercher : nullptr, zoom);

    for (int k = 1; k <= 3; ++k) afficher_chiffre(Reste[k], p.Reste[k], a ? &a->Reste[k] : nullptr, zoom);
    afficher_cadre(boite_restants, p.boite_restants, a ? &a->boite_restants : nullptr, zoom);
    for (int k = 0; k <= 6; ++k) afficher_chiffre(Digit[k], p.Digit[k], a ? &a->Digit[k] : nullptr, zoom);
    afficher_cadre(Boite_score, p.Boite_score, a ? &a->Boite_score : nullptr, zoom);

    if (!a || !(p.Bouton_gruge.Picture == a->Bouton_gruge.Picture))
        Bouton_gruge->setIcon(icone(p.Bouton_gruge.Picture));
    if (!a || p.Bouton_gruge.ToolTipText != a->Bouton_gruge.ToolTipText)
        Bouton_gruge->setToolTip(QString::fromStdString(p.Bouton_gruge.ToolTipText));
    afficher_controle(Bouton_gruge, p.Bouton_gruge, a ? &a->Bouton_gruge : nullptr, zoom);

    for (int k = 1; k <= 11; ++k) {
        afficher_libelle(LBL_Param[k], p.LBL_Param[k], a ? &a->LBL_Param[k] : nullptr, zoom);
        if (!a || p.Bouton[k].Value != a->Bouton[k].Value) Bouton[k]->setChecked(p.Bouton[k].Value == 1);
        afficher_controle(Bouton[k], p.Bouton[k], a ? &a->Bouton[k] : nullptr, zoom);
    }
    for (int k = 1; k <= 2; ++k) {
        if (!a || p.BTN[k].Caption != a->BTN[k].Caption) BTN[k]->setText(QString::fromStdString(p.BTN[k].Caption));
        afficher_controle(BTN[k], p.BTN[k], a ? &a->BTN[k] : nullptr, zoom);
    }

    menus->actualiser();
    choix_carte->activer(p.menus.menu_carte);
    rendu_ = p;
}

void Fenetre_principale::fermer_a_l_activation(QWidget* patience) { patience_ = patience; }

bool Fenetre_principale::event(QEvent* evenement)
{
    if (evenement->type() == QEvent::WindowActivate && patience_) {
        patience_->close();
        patience_ = nullptr;
    }
    if (evenement->type() == QEvent::ChildPolished) {
        QObject* enfant = static_cast<QChildEvent*>(evenement)->child();
        if (enfant->isWidgetType() && static_cast<QWidget*>(enfant)->isWindow())
            static_cast<QWidget*>(enfant)->addAction(aide_F1_);
    }
    return QMainWindow::event(evenement);
}

void Fenetre_principale::showEvent(QShowEvent* evenement)
{
    QMainWindow::showEvent(evenement);
    montree_ = true;
    disposer_selon_fenetre(0, 0);
}

void Fenetre_principale::resizeEvent(QResizeEvent* evenement)
{
    QMainWindow::resizeEvent(evenement);
    disposer_selon_fenetre(0, 0);
}

void Fenetre_principale::changeEvent(QEvent* evenement)
{
    QMainWindow::changeEvent(evenement);
    if (evenement->type() == QEvent::WindowStateChange) disposer_selon_fenetre(0, 0);
}

void Fenetre_principale::disposer_selon_fenetre(double fx, double fy)
{
    // Before it is shown, the window's size is not yet the one it will have.
    if (!montree_) return;
    const QSize zone = centralWidget()->size();
    const Echelle_disposee e =
        echelle_disposee(jeu_.plateau, {jeu_.largeur_ecran, jeu_.hauteur_ecran}, affichage->choix(),
                         {zone.width(), zone.height()}, isMaximized() || isFullScreen());
    affichage->montrer_zoom(e.zoom);
    if (e == echelle_) return;
    if (e.disposee != echelle_.disposee) redisposer_ecran(jeu_, e.disposee, fx, fy);
    if (e.zoom != echelle_.zoom) {
        carte->regler_zoom(e.zoom);
        zoomer_polices(e.zoom);
        rendu_.reset();  // every control placed again
    }
    echelle_ = e;
    afficher();
}

void Fenetre_principale::changer_taille(int choix, double fx, double fy)
{
    affichage->choisir(choix);
    disposer_selon_fenetre(fx, fy);
}

void Fenetre_principale::changer_de_carte(const Carte& choisie)
{
    if (::changer_de_carte(jeu_, choisie)) {
        // The new board is laid out for the window from scratch.
        echelle_ = {};
        rendu_.reset();
        disposer_selon_fenetre(0, 0);
    }
    choix_carte->montrer(*jeu_.carte);
    afficher();
}

void Fenetre_principale::zoomer_polices(double zoom)
{
    centralWidget()->setFont(police_zoomee(8, false, zoom));
    for (int k = 1; k <= 3; ++k) Reste[k]->setFont(police_zoomee(24, true, zoom));
    for (int k = 0; k <= 6; ++k) Digit[k]->setFont(police_zoomee(24, true, zoom));
    Bouton_gruge->setIconSize(QSize(32, 32) * zoom);
}

void Fenetre_principale::molette(QPoint angle, Qt::KeyboardModifiers touches, bool sur_barre_h, QPointF ou)
{
    const int crans = tourner_molette(jeu_, molette_,
                                      {angle.x(), angle.y(), (touches & Qt::ControlModifier) != 0,
                                       (touches & Qt::ShiftModifier) != 0, sur_barre_h});
    // The map point under the pointer keeps its place.
    if (crans != 0) changer_taille(taille_voisine(affichage->choix(), carte->zoom(), crans), ou.x(), ou.y());
    afficher();
}
