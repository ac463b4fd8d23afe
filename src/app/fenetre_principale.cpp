#include "app/fenetre_principale.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

#include "app/case_modele.hpp"
#include "dialogs/images.hpp"
#include "dialogs/polices.hpp"
#include "engine/demarrage.hpp"
#include "engine/jeu.hpp"
#include "engine/menus.hpp"
#include "engine/navigation.hpp"
#include "engine/reponse.hpp"
#include "settings/commandes_param.hpp"
#include "settings/panneau_param.hpp"

namespace {

constexpr int sujet_general = numero(Sujet_aide::general);

bool meme_place(const Controle& a, const Controle& b)
{
    return a.Left == b.Left && a.Top == b.Top && a.Width == b.Width && a.Height == b.Height;
}

// Place, then enabled state, then visibility last, so that a control appears
// already in its new state.
void afficher_controle(QWidget* w, const Controle& neuf, const Controle* avant)
{
    if (!avant || !meme_place(neuf, *avant)) w->setGeometry(neuf.Left, neuf.Top, neuf.Width, neuf.Height);
    if (!avant || neuf.Enabled != avant->Enabled) w->setEnabled(neuf.Enabled);
    if (!avant || neuf.Visible != avant->Visible) w->setVisible(neuf.Visible);
}

void afficher_libelle(QLabel* l, const Libelle& neuf, const Libelle* avant)
{
    if (!avant || neuf.Caption != avant->Caption) l->setText(QString::fromStdString(neuf.Caption));
    if (!avant || neuf.FontSize != avant->FontSize) {
        QFont police = l->font();
        police.setPointSize(neuf.FontSize);
        l->setFont(police);
    }
    afficher_controle(l, neuf, avant);
}

void afficher_chiffre(QLabel* l, const Boite_texte& neuf, const Boite_texte* avant)
{
    if (!avant || neuf.Text != avant->Text) l->setText(QString::fromStdString(neuf.Text));
    afficher_controle(l, neuf, avant);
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

QGroupBox* cadre(QWidget* parent, const char* titre)
{
    auto* c = new QGroupBox(QString::fromUtf8(titre), parent);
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
    setWindowTitle(QStringLiteral("Les pays d'Ostral"));
    auto* zone = new QWidget(this);
    zone->setFont(police_du_jeu(8));
    setCentralWidget(zone);
    creer_carte(zone);
    creer_panneau_question(zone);
    creer_compteurs(zone);
    creer_panneau_param(zone);
    menus = std::make_unique<Barre_menus>(menuBar(), jeu_, [this] { afficher(); });
    qApp->installEventFilter(this);

    lire_tailles_drapeaux(jeu_.plateau);
    charger_ecran_principal(jeu_);
    afficher();
}

Fenetre_principale::~Fenetre_principale() { qApp->removeEventFilter(this); }

void Fenetre_principale::creer_carte(QWidget* zone)
{
    carte = new Vue_carte(jeu_.plateau, zone);
    carte->setProperty("sujet_aide", sujet_general);
    connect(carte, &Vue_carte::clic_rond, this, [this](std::int16_t i) {
        clic_rond(jeu_, i);
        afficher();
    });

    barre_h = new QScrollBar(Qt::Horizontal, zone);
    barre_v = new QScrollBar(Qt::Vertical, zone);
    for (QScrollBar* b : {barre_h, barre_v}) {
        b->setProperty("sujet_aide", sujet_general);
        b->hide();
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
    afficher_controle(barre, neuf, avant);
}

void Fenetre_principale::afficher()
{
    const Plateau& p = jeu_.plateau;
    const Plateau* a = rendu_ ? &*rendu_ : nullptr;

    carte->actualiser();
    afficher_controle(carte, p.carte, a ? &a->carte : nullptr);
    afficher_barre(barre_h, p.barre_h, a ? &a->barre_h : nullptr);
    afficher_barre(barre_v, p.barre_v, a ? &a->barre_v : nullptr);

    afficher_libelle(que_faire, p.que_faire, a ? &a->que_faire : nullptr);
    if (!a || !(p.Image_recherchee.Picture == a->Image_recherchee.Picture))
        Image_recherchee->setPixmap(image(p.Image_recherchee.Picture));
    afficher_controle(Image_recherchee, p.Image_recherchee, a ? &a->Image_recherchee : nullptr);
    afficher_controle(Element_recherche, p.Element_recherche, a ? &a->Element_recherche : nullptr);
    afficher_libelle(Texte_a_chercher, p.Texte_a_chercher, a ? &a->Texte_a_chercher : nullptr);

    for (int k = 1; k <= 3; ++k) afficher_chiffre(Reste[k], p.Reste[k], a ? &a->Reste[k] : nullptr);
    afficher_controle(boite_restants, p.boite_restants, a ? &a->boite_restants : nullptr);
    for (int k = 0; k <= 6; ++k) afficher_chiffre(Digit[k], p.Digit[k], a ? &a->Digit[k] : nullptr);
    afficher_controle(Boite_score, p.Boite_score, a ? &a->Boite_score : nullptr);

    if (!a || !(p.Bouton_gruge.Picture == a->Bouton_gruge.Picture))
        Bouton_gruge->setIcon(QIcon(image(p.Bouton_gruge.Picture)));
    afficher_controle(Bouton_gruge, p.Bouton_gruge, a ? &a->Bouton_gruge : nullptr);

    for (int k = 1; k <= 11; ++k) {
        afficher_libelle(LBL_Param[k], p.LBL_Param[k], a ? &a->LBL_Param[k] : nullptr);
        if (!a || p.Bouton[k].Value != a->Bouton[k].Value) Bouton[k]->setChecked(p.Bouton[k].Value == 1);
        afficher_controle(Bouton[k], p.Bouton[k], a ? &a->Bouton[k] : nullptr);
    }
    for (int k = 1; k <= 2; ++k) {
        if (!a || p.BTN[k].Caption != a->BTN[k].Caption) BTN[k]->setText(QString::fromStdString(p.BTN[k].Caption));
        afficher_controle(BTN[k], p.BTN[k], a ? &a->BTN[k] : nullptr);
    }

    menus->actualiser();
    rendu_ = p;
}

void Fenetre_principale::fermer_a_l_activation(QWidget* patience) { patience_ = patience; }

bool Fenetre_principale::event(QEvent* evenement)
{
    if (evenement->type() == QEvent::WindowActivate && patience_) {
        patience_->close();
        patience_ = nullptr;
    }
    return QMainWindow::event(evenement);
}

bool Fenetre_principale::eventFilter(QObject* objet, QEvent* evenement)
{
    // F1 anywhere in the game, dialogs included: the focused element's topic.
    if (evenement->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evenement)->key() == Qt::Key_F1 &&
        objet->isWidgetType()) {
        aide_F1(jeu_, sujet_aide(static_cast<QWidget*>(objet)));
        afficher();
        return true;
    }
    return QMainWindow::eventFilter(objet, evenement);
}
