// The window "Progrès des joueurs": a thin view over its core-side model,
// laid out by Qt's layouts in the place the model gives it. The map takes
// the room its column leaves; on a screen too small for the parts, the
// content scrolls.
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <vector>

#include "dialogs/carte_progres.hpp"
#include "dialogs/courbe_progres.hpp"
#include "dialogs/dialogues.hpp"
#include "dialogs/fenetre_fixe.hpp"
#include "engine/progres/fenetre_progres.hpp"

namespace {

// Between the lines of a list: read at a glance, yet all of them in 800 x 600.
constexpr int ECART_LIGNES = 4;

// Shorthand for turning the model's std::string texts into QString.
QString qt(const std::string& texte) { return QString::fromStdString(texte); }

// A line too long for its room ends in "…", and shows whole in its tooltip.
class Ligne : public QLabel {
public:
    // Starts empty; montrer() gives it its full text.
    explicit Ligne(QWidget* parent) : QLabel(parent) {}
    void montrer(const std::string& texte)
    {
        // The full text is kept, so each resize elides again from the whole line, not from an
        // already shortened one.
        entier_ = qt(texte);
        couper();
    }
    // The room of a few words: the line gives way to the titles around it.
    QSize sizeHint() const override { return {fontMetrics().averageCharWidth() * 16, QLabel::sizeHint().height()}; }
    // The layout may squeeze a line to 8 average characters, half its 16-character hint.
    QSize minimumSizeHint() const override { return {fontMetrics().averageCharWidth() * 8, QLabel::sizeHint().height()}; }

protected:
    void resizeEvent(QResizeEvent* evenement) override
    {
        QLabel::resizeEvent(evenement);
        // Re-elides at the new width once the base class has applied the resize.
        couper();
    }

private:
    void couper()
    {
        // Cuts at the right to fit the current width: a 30-character name in room for about 10
        // shows its first characters followed by "…".
        const QString court = fontMetrics().elidedText(entier_, Qt::ElideRight, width());
        setText(court);
        // The tooltip is set only when the text was cut, and cleared otherwise.
        setToolTip(court == entier_ ? QString() : entier_);
    }

    QString entier_;
};

// Each step of knowledge by its tint.
QHBoxLayout* legende(const Textes_progres& textes)
{
    auto* rangee = new QHBoxLayout;
    rangee->setSpacing(0);
    // Index k is cast to Connaissance, so textes.connaissances must list the steps in the enum's
    // order.
    for (std::size_t k = 0; k < textes.connaissances.size(); ++k) {
        auto* pastille = new QLabel;
        // The swatch side follows the font: a 16 px font height gives 14 px squares, 7 px before
        // each swatch after the first and 4 px between swatch and name.
        const int cote = pastille->fontMetrics().height() - 2;
        pastille->setFixedSize(cote, cote);
        pastille->setStyleSheet(QString("background: %1; border: 1px solid #606060;")
                                    .arg(couleur_connaissance(static_cast<Connaissance>(k)).name()));
        if (k > 0) rangee->addSpacing(cote / 2);
        rangee->addWidget(pastille);
        rangee->addSpacing(cote / 3);
        rangee->addWidget(new QLabel(qt(textes.connaissances[k])));
    }
    // The stretch keeps the legend packed to the left.
    rangee->addStretch();
    return rangee;
}

class Fenetre_progres : public QDialog {
public:
    // Holds pointers to the widgets afficher() refreshes; Qt deletes them with the dialog, and the
    // model is borrowed across exec().
    Fenetre_progres(QWidget* parent, Modele_progres& modele) : QDialog(parent, fenetre_fixe), modele_(modele)
    {
        setObjectName("Progres_joueurs");
        const Textes_progres& textes = modele.textes;
        setWindowTitle(qt(textes.titre));
        setProperty("sujet_aide", numero(modele.sujet_aide));
        placer_fenetre_fixe(*this, modele.fenetre);

        // Both columns sit in one widget inside a scroll area; widgetResizable lets it grow with
        // the window and scroll only when its minimum size does not fit.
        auto* contenu = new QWidget;
        contenu->setObjectName("contenu");
        auto* colonnes = new QHBoxLayout(contenu);
        // Stretch 1 gives the map column all spare width; the list column keeps its own size.
        colonnes->addLayout(colonne_carte(contenu), 1);
        colonnes->addLayout(colonne_listes(contenu));

        // On a screen too small for the parts, the content scrolls.
        auto* defilement = new QScrollArea;
        defilement->setFrameShape(QFrame::NoFrame);
        defilement->setWidgetResizable(true);
        defilement->setWidget(contenu);
        auto* fenetre = new QVBoxLayout(this);
        // Zero margins, so the scroll area fills the window.
        fenetre->setContentsMargins(0, 0, 0, 0);
        fenetre->addWidget(defilement);
        // Runs only after both columns are built, since it touches the map, curve, lists and
        // buttons.
        afficher();
    }

private:
    QVBoxLayout* colonne_carte(QWidget* contenu)
    {
        const Textes_progres& textes = modele_.textes;
        auto* colonne = new QVBoxLayout;
        // Map and curve take contenu as parent and are kept, so afficher() can redraw them from
        // the model.
        place_carte_ = new Place_carte_progres(contenu, modele_);
        colonne->addWidget(place_carte_);
        colonne->addLayout(legende(textes));

        auto* titre = new QLabel(qt(textes.courbe));
        titre->setWordWrap(true);
        auto* a_part = new QLabel(qt(textes.a_part));
        a_part->setObjectName("legende_a_part");
        a_part->setAlignment(Qt::AlignRight | Qt::AlignTop);
        a_part->setToolTip(qt(textes.bulle_a_part));
        auto* titres = new QHBoxLayout;
        // The curve title takes the spare width and wraps; the a_part label keeps its width at the
        // right.
        titres->addWidget(titre, 1);
        titres->addWidget(a_part);
        colonne->addLayout(titres);
        courbe_ = new Courbe_progres(contenu, modele_);
        colonne->addWidget(courbe_);
        return colonne;
    }

    QVBoxLayout* colonne_listes(QWidget* contenu)
    {
        const Textes_progres& textes = modele_.textes;
        auto* colonne = new QVBoxLayout;

        auto* choix = new QHBoxLayout;
        joueur_ = new QComboBox(contenu);
        joueur_->setObjectName("joueur");
        for (const std::string& nom : modele_.joueurs) joueur_->addItem(qt(nom));
        // The current player is set before the signals are connected below, so building the list
        // calls no choisir_joueur.
        joueur_->setCurrentIndex(modele_.joueur);
        etape_ = new QComboBox(contenu);
        etape_->setObjectName("etape");
        for (const std::string& nom : textes.etapes) etape_->addItem(qt(nom));
        // Combo box index 0 is the step of value 1; the handler maps an index back through ETAPES.
        etape_->setCurrentIndex(valeur(modele_.etape) - 1);
        choix->addWidget(new QLabel(qt(textes.joueur)));
        choix->addWidget(joueur_, 1);
        choix->addSpacing(joueur_->fontMetrics().averageCharWidth() * 2);
        choix->addWidget(new QLabel(qt(textes.etape)));
        choix->addWidget(etape_);
        colonne->addLayout(choix);

        auto* avertissement = new QLabel(qt(modele_.avertissement));
        avertissement->setObjectName("avertissement");
        avertissement->setWordWrap(true);
        avertissement->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The warning and the two lists are shown alternately, decided once here; afficher() never
        // changes their visibility.
        avertissement->setVisible(!modele_.listes_visibles());
        colonne->addWidget(avertissement);

        auto* faibles = new QGroupBox(qt(textes.plus_faibles));
        faibles->setVisible(modele_.listes_visibles());
        auto* lignes_faibles = new QGridLayout(faibles);
        lignes_faibles->setVerticalSpacing(ECART_LIGNES);
        // Names take all spare width; success rates sit right-aligned in their own column.
        lignes_faibles->setColumnStretch(0, 1);
        // NB_PLUS_FAIBLES rows are made once and kept in faibles_; afficher() fills them or leaves
        // them blank.
        for (std::size_t k = 0; k < NB_PLUS_FAIBLES; ++k) {
            auto* nom = new Ligne(faibles);
            auto* reussite = new QLabel(faibles);
            reussite->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            lignes_faibles->addWidget(nom, static_cast<int>(k), 0);
            lignes_faibles->addWidget(reussite, static_cast<int>(k), 1);
            faibles_.push_back({nom, reussite});
        }
        colonne->addWidget(faibles);

        auto* couteuses = new QGroupBox(qt(textes.couteuses));
        couteuses->setVisible(modele_.listes_visibles());
        auto* lignes_couteuses = new QVBoxLayout(couteuses);
        lignes_couteuses->setSpacing(ECART_LIGNES);
        for (std::size_t k = 0; k < NB_MAX_COUTEUSES; ++k) {
            auto* l = new Ligne(couteuses);
            lignes_couteuses->addWidget(l);
            couteuses_.push_back(l);
        }
        colonne->addWidget(couteuses);

        auto* entrainement = new QHBoxLayout;
        nombre_ = new QSpinBox(contenu);
        nombre_->setObjectName("nb_a_entrainer");
        // The range runs from NB_ENTRAINEMENT_MIN to one less than the number of tints, 9 for 10
        // tints, and is set before the value so setValue is not clamped to the default 0 to 99.
        nombre_->setRange(NB_ENTRAINEMENT_MIN, static_cast<int>(modele_.teintes.size()) - 1);
        nombre_->setValue(modele_.nb_a_entrainer);
        entrainer_ = new QPushButton(qt(textes.entrainer), contenu);
        entrainer_->setObjectName("entrainer");
        entrainement->addWidget(new QLabel(qt(textes.nb_a_entrainer)));
        entrainement->addWidget(nombre_);
        entrainement->addWidget(entrainer_, 1);
        colonne->addLayout(entrainement);

        note_ = new QLabel(contenu);
        note_->setObjectName("note_maitrise");
        note_->setWordWrap(true);
        note_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        colonne->addWidget(note_);
        // The stretch pushes the close button to the bottom of the column.
        colonne->addStretch(1);

        auto* fermer = new QPushButton(qt(textes.fermer), contenu);
        fermer->setObjectName("fermer");
        // As the default button, Enter goes to fermer and so to Bouton_fermer_Click.
        fermer->setDefault(true);
        colonne->addWidget(fermer, 0, Qt::AlignRight);

        // currentIndexChanged also fires on programmatic changes; it is connected only after the
        // initial index was set above.
        connect(joueur_, &QComboBox::currentIndexChanged, this, [this](int i) {
            modele_.choisir_joueur(i);
            afficher();
        });
        connect(etape_, &QComboBox::currentIndexChanged, this, [this](int i) {
            // An index of -1, for an emptied list, leaves the model's step alone but still
            // refreshes the view.
            if (i >= 0) modele_.choisir_etape(ETAPES[static_cast<std::size_t>(i)]);
            afficher();
        });
        // Only the model is updated here; the view depends on this number only through the
        // training button, refreshed elsewhere.
        connect(nombre_, &QSpinBox::valueChanged, this, [this](int n) { modele_.choisir_nb_a_entrainer(n); });
        connect(entrainer_, &QPushButton::clicked, this, [this] { suivre([&] { modele_.Bouton_entrainer_Click(); }); });
        connect(fermer, &QPushButton::clicked, this, [this] { suivre([&] { modele_.Bouton_fermer_Click(); }); });
        return colonne;
    }

    // Runs a button's model action, then closes only if the model set fermee; otherwise the window
    // stays as is.
    template <class F>
    void suivre(F action)
    {
        action();
        if (modele_.fermee) accept();
    }

    void afficher()
    {
        // After each choice the map is redrawn and the curve repainted from the model's new state.
        place_carte_->carte()->redessiner();
        courbe_->update();
        for (std::size_t k = 0; k < faibles_.size(); ++k) {
            // The model's list may be shorter than the rows; rows past its end are blanked, name
            // and rate together.
            const bool present = k < modele_.plus_faibles.size();
            faibles_[k].first->montrer(present ? modele_.plus_faibles[k].nom : std::string());
            faibles_[k].second->setText(present ? qt(modele_.plus_faibles[k].reussite) : QString());
        }
        for (std::size_t k = 0; k < couteuses_.size(); ++k)
            couteuses_[k]->montrer(k < modele_.couteuses.size() ? modele_.couteuses[k] : std::string());
        note_->setText(qt(modele_.note_maitrise));
        // The training button and its count are enabled together, by the same model test.
        entrainer_->setEnabled(modele_.entrainement_possible());
        nombre_->setEnabled(modele_.entrainement_possible());
    }

    Modele_progres& modele_;
    Place_carte_progres* place_carte_;
    Courbe_progres* courbe_;
    QComboBox* joueur_;
    QComboBox* etape_;
    QSpinBox* nombre_;
    QPushButton* entrainer_;
    QLabel* note_;
    // Each row's name and success-rate label, in row order.
    std::vector<std::pair<Ligne*, QLabel*>> faibles_;
    std::vector<Ligne*> couteuses_;
};

}  // namespace

void executer_progres_joueurs(QWidget* parent, Modele_progres& modele)
{
    // Modal: returns once a button's model action set fermee or the window was closed otherwise.
    Fenetre_progres fenetre(parent, modele);
    fenetre.exec();
}
