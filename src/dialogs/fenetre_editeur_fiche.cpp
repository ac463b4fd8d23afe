// The window "Fiche d'un pays": shows its model, hands every choice, keystroke
// and button to it, and closes when the model says so. Esc and the close
// button write nothing, and ask first when typed text would be lost.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextDocument>

#include "dialogs/dialogues.hpp"
#include "dialogs/fenetre_fixe.hpp"
#include "engine/fiches/editeur_fiche.hpp"

namespace {

// Owns only pointers to its child widgets, which Qt deletes with the dialog; the model is borrowed
// and outlives the exec() call.
class Fenetre_editeur_fiche : public QDialog {
public:
    Fenetre_editeur_fiche(QWidget* parent, Modele_editeur_fiche& modele)
        : QDialog(parent, fenetre_fixe), modele_(modele)
    {
        setObjectName("editeur_fiche");
        setWindowTitle(QStringLiteral("Fiche d'un pays"));
        setProperty("sujet_aide", numero(modele.sujet_aide));
        placer_fenetre_fixe(*this, modele.fenetre);

        auto* libelle_pays = new QLabel(QStringLiteral("&Pays :"), this);
        libelle_pays->setGeometry(16, 16, 60, 24);
        liste_pays_ = new QComboBox(this);
        liste_pays_->setObjectName("liste_pays");
        liste_pays_->setGeometry(80, 14, 384, 28);
        for (const std::string& nom : modele.noms_pays) liste_pays_->addItem(QString::fromStdString(nom));
        libelle_pays->setBuddy(liste_pays_);

        auto* libelle_texte = new QLabel(QStringLiteral("&Texte de la fiche :"), this);
        libelle_texte->setGeometry(16, 52, 448, 22);
        texte_ = new QPlainTextEdit(this);
        texte_->setObjectName("texte_fiche");
        texte_->setGeometry(16, 76, 448, 254);
        texte_->setTabChangesFocus(true);
        libelle_texte->setBuddy(texte_);

        etat_ = new QLabel(this);
        etat_->setObjectName("etat_fiche");
        etat_->setGeometry(16, 336, 448, 36);
        etat_->setWordWrap(true);

        enregistrer_ = new QPushButton(QStringLiteral("Enregistrer"), this);
        enregistrer_->setObjectName("bouton_enregistrer");
        enregistrer_->setGeometry(256, 378, 100, 30);
        // Neither button becomes the dialog's default, so Enter does not trigger Enregistrer or
        // Annuler.
        enregistrer_->setAutoDefault(false);
        auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
        annuler->setObjectName("bouton_annuler");
        annuler->setGeometry(364, 378, 100, 30);
        annuler->setAutoDefault(false);

        // activated fires only on the player's choice. The model may refuse the change, for
        // example while typed text is unsaved, leaving pays as it was; the combo box is then put
        // back on the model's country.
        connect(liste_pays_, &QComboBox::activated, this, [this](int rang) {
            const std::int16_t avant = modele_.pays;
            // rang indexes pays_liste in the order of noms_pays; at() throws if they differ in
            // length.
            modele_.choisir_pays(modele_.pays_liste.at(static_cast<std::size_t>(rang)));
            if (modele_.pays != avant)
                montrer_pays();
            else
                liste_pays_->setCurrentIndex(modele_.rang_pays());  // the typed text stays, cursor and all
        });
        // Every keystroke goes to the model at once, then the status line and Enregistrer's
        // enabled state follow the model's new answer.
        connect(texte_, &QPlainTextEdit::textChanged, this, [this] {
            modele_.changer_texte(texte_saisi());
            montrer_etat();
        });
        connect(enregistrer_, &QPushButton::clicked, this, [this] {
            modele_.enregistrer();
            // When the model does not set ferme, for example after a refused save, the window
            // stays open with the text as typed.
            if (modele_.ferme) accept();
        });
        connect(annuler, &QPushButton::clicked, this, [this] {
            modele_.annuler();
            // Annuler closes whatever the model says, after telling it.
            accept();
        });

        // The country's text is loaded before focus goes to the box.
        montrer_pays();
        texte_->setFocus();
    }

    // Esc and the window's close button come here.
    void reject() override
    {
        // The model decides through ferme whether the window really closes; if it keeps it open,
        // Esc is swallowed.
        modele_.fermer();
        if (modele_.ferme) QDialog::reject();
    }

private:
    // The text as typed: toPlainText() would turn no-break spaces into spaces.
    std::string texte_saisi() const
    {
        // toRawText keeps no-break spaces but separates paragraphs with U+2029; both separators
        // become '\n', so "a", U+2029, "b" reaches the model as "a\nb".
        QString texte = texte_->document()->toRawText();
        texte.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
        return texte.toStdString();
    }

    void montrer_pays()
    {
        // Blocks textChanged, so loading the model's text is not sent back to it as if typed.
        const QSignalBlocker bloque(texte_);
        liste_pays_->setCurrentIndex(modele_.rang_pays());
        texte_->setPlainText(QString::fromStdString(modele_.texte));
        // Called by hand because the blocker suppressed the textChanged handler that would
        // otherwise refresh the state.
        montrer_etat();
    }

    void montrer_etat()
    {
        etat_->setText(QString::fromStdString(modele_.etat()));
        const bool possible = modele_.peut_enregistrer();
        // Red when saving is impossible; an empty style sheet restores the default colour.
        etat_->setStyleSheet(possible ? QString() : QStringLiteral("color: #b00000;"));
        enregistrer_->setEnabled(possible);
    }

    Modele_editeur_fiche& modele_;
    QComboBox* liste_pays_;
    QPlainTextEdit* texte_;
    QLabel* etat_;
    QPushButton* enregistrer_;
};

}  // namespace

void executer_editeur_fiche(QWidget* parent, Modele_editeur_fiche& modele)
{
    Fenetre_editeur_fiche fenetre(parent, modele);
    fenetre.exec();
}
