// The window "Nouvelle partie": shows its model, hands OK and Annuler to it.
// Closing it any other way leaves the model open, which the game takes as Annuler.
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "dialogs/dialogues.hpp"
#include "dialogs/fenetre_fixe.hpp"
#include "engine/regles/nouvelle_partie.hpp"

namespace {

class Dialogue_nouvelle_partie : public QDialog {
public:
    Dialogue_nouvelle_partie(QWidget* parent, Modele_nouvelle_partie& modele)
        : QDialog(parent, fenetre_fixe), modele_(modele)
    {
        setObjectName("nouvelle_partie");
        setWindowTitle(QStringLiteral("Nouvelle partie"));
        setProperty("sujet_aide", numero(modele.sujet_aide));
        placer_fenetre_fixe(*this, modele.fenetre);

        auto* Label1 = new QLabel(QStringLiteral("Entrez votre nom"), this);
        Label1->setGeometry(16, 12, 268, 20);

        boite_nom_joueur = new QLineEdit(QString::fromStdString(modele.boite_nom_joueur), this);
        boite_nom_joueur->setObjectName("boite_nom_joueur");
        boite_nom_joueur->setGeometry(16, 34, 268, 26);
        Label1->setBuddy(boite_nom_joueur);

        auto* Frame1 = new QGroupBox(QStringLiteral("Difficulté"), this);
        Frame1->setGeometry(16, 72, 160, 116);
        niveau_facile = option(Frame1, "niveau_facile", "Facile", 22, modele.niveau_facile);
        niveau_moyen = option(Frame1, "niveau_moyen", "Moyen", 44, modele.niveau_moyen);
        niveau_difficile = option(Frame1, "niveau_difficile", "Difficile", 66, modele.niveau_difficile);
        Niveau_apprentissage = option(Frame1, "Niveau_apprentissage", "Apprentissage", 88, modele.Niveau_apprentissage);

        auto* bouton_sortie = bouton("bouton_sortie", "OK", 92);
        bouton_sortie->setDefault(true);
        connect(bouton_sortie, &QPushButton::clicked, this, [this] { ok(); });
        connect(bouton("Bouton_annuler", "Annuler", 140), &QPushButton::clicked, this, [this] {
            modele_.annuler();
            accept();
        });
        boite_nom_joueur->setFocus();
    }

private:
    QRadioButton* option(QWidget* cadre, const char* nom, const char* texte, int haut, bool choisie)
    {
        auto* b = new QRadioButton(QString::fromUtf8(texte), cadre);
        b->setObjectName(nom);
        b->setGeometry(12, haut, 140, 20);
        b->setChecked(choisie);
        return b;
    }

    QPushButton* bouton(const char* nom, const char* texte, int haut)
    {
        auto* b = new QPushButton(QString::fromUtf8(texte), this);
        b->setObjectName(nom);
        b->setGeometry(196, haut, 88, 32);
        b->setAutoDefault(false);
        return b;
    }

    void ok()
    {
        modele_.boite_nom_joueur = boite_nom_joueur->text().toStdString();
        modele_.niveau_facile = niveau_facile->isChecked();
        modele_.niveau_moyen = niveau_moyen->isChecked();
        modele_.niveau_difficile = niveau_difficile->isChecked();
        modele_.Niveau_apprentissage = Niveau_apprentissage->isChecked();
        modele_.ok();
        if (modele_.ferme)
            accept();
        else
            boite_nom_joueur->setFocus();
    }

    Modele_nouvelle_partie& modele_;
    QLineEdit* boite_nom_joueur;
    QRadioButton* niveau_facile;
    QRadioButton* niveau_moyen;
    QRadioButton* niveau_difficile;
    QRadioButton* Niveau_apprentissage;
};

}  // namespace

void executer_nouvelle_partie(QWidget* parent, Modele_nouvelle_partie& modele)
{
    Dialogue_nouvelle_partie dialogue(parent, modele);
    dialogue.exec();
}
