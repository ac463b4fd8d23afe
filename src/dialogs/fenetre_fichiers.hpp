#pragma once
// The common view of the two file windows, "Sauvegarde de parties en cours"
// and "Paramétrage de la partie": a drive list, a folder list, a file list, a
// name box, a heading and OK / Annuler, over a core model that decides
// everything. Closing the window any other way than by its buttons is Annuler.
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <array>
#include <cstddef>
#include <functional>

#include "dialogs/fenetre_fixe.hpp"
#include "engine/socle/plateau.hpp"

class Selecteur_fichiers;

// A designed place, in twips (15 per pixel).
struct Place_twips {
    int gauche, haut, largeur, hauteur;
    QRect pixels() const { return {gauche / 15, haut / 15, largeur / 15, hauteur / 15}; }
};

// The window's controls, in the order of `Dessin_fenetre_fichiers::places`.
enum class Controle_fichiers : std::size_t { Lecteur, Repertoire, Fichier, Nom_fichier, Entete, Bouton_OK, Bouton_annuler };

struct Dessin_fenetre_fichiers {
    const char* nom_objet;
    const char* titre;
    Sujet_aide sujet_aide;
    std::array<Place_twips, 7> places;
    std::array<Controle_fichiers, 6> ordre_tab;  // the heading takes no focus
};

// The drive, folder and file lists, kept in step with the core's selector.
class Listes_fichiers {
public:
    Listes_fichiers(QWidget* fenetre, Selecteur_fichiers& selecteur);
    void afficher();

    QComboBox* Lecteur;
    QListWidget* Repertoire;
    QListWidget* Fichier;
    std::function<void()> sur_double_clic_fichier;

private:
    QWidget* fenetre_;
    Selecteur_fichiers& selecteur_;
};

template <class Modele>
class Fenetre_fichiers : public QDialog {
public:
    Fenetre_fichiers(QWidget* parent, Modele& modele, const Dessin_fenetre_fichiers& dessin)
        : QDialog(parent, fenetre_fixe),
          modele_(modele), listes_(this, modele.selecteur)
    {
        setObjectName(dessin.nom_objet);
        setWindowTitle(QString::fromUtf8(dessin.titre));
        const Controle& f = modele.fenetre;
        setGeometry(f.Left, f.Top, f.Width, f.Height);
        setFixedSize(f.Width, f.Height);

        entete_ = new QLabel(QString::fromStdString(modele.Entete), this);
        entete_->setAlignment(Qt::AlignCenter);
        QFont gras = entete_->font();
        gras.setBold(true);
        gras.setPointSizeF(9.75);
        entete_->setFont(gras);

        nom_ = new QLineEdit(QString::fromStdString(modele.Nom_fichier), this);
        nom_->setVisible(modele.Nom_fichier_visible);
        ok_ = bouton("OK");
        annuler_ = bouton("Annuler");
        if constexpr (requires { modele.Fichier_actif; }) listes_.Fichier->setEnabled(modele.Fichier_actif);

        const std::array<QWidget*, 7> controles{listes_.Lecteur, listes_.Repertoire, listes_.Fichier, nom_,
                                                entete_,         ok_,                annuler_};
        const char* noms[7] = {"Lecteur", "Repertoire", "Fichier", "Nom_fichier", "Entete", "Bouton_OK", "Bouton_annuler"};
        for (std::size_t k = 0; k < controles.size(); ++k) {
            controles[k]->setObjectName(noms[k]);
            controles[k]->setGeometry(dessin.places[k].pixels());
            controles[k]->setProperty("sujet_aide", numero(dessin.sujet_aide));
        }
        setProperty("sujet_aide", numero(dessin.sujet_aide));
        const auto controle = [&](Controle_fichiers c) { return controles[static_cast<std::size_t>(c)]; };
        for (std::size_t k = 1; k < dessin.ordre_tab.size(); ++k)
            setTabOrder(controle(dessin.ordre_tab[k - 1]), controle(dessin.ordre_tab[k]));

        connect(ok_, &QPushButton::clicked, this, [this] { agir([this] { modele_.Bouton_OK_Click(); }); });
        connect(annuler_, &QPushButton::clicked, this, [this] { reject(); });
        connect(nom_, &QLineEdit::returnPressed, this, [this] { agir([this] { modele_.Nom_fichier_KeyDown(13); }); });
        listes_.sur_double_clic_fichier = [this] { agir([this] { modele_.Fichier_DblClick(); }); };
        if (modele.Nom_fichier_visible) nom_->setFocus();
    }

    void reject() override
    {
        modele_.Bouton_annuler_Click();
        QDialog::reject();
    }

protected:
    void keyPressEvent(QKeyEvent* evenement) override
    {
        // No button is the window's default: Enter acts only in the name box.
        if (evenement->key() == Qt::Key_Return || evenement->key() == Qt::Key_Enter) return;
        QDialog::keyPressEvent(evenement);
    }

private:
    QPushButton* bouton(const char* texte)
    {
        auto* b = new QPushButton(QString::fromUtf8(texte), this);
        b->setAutoDefault(false);
        return b;
    }

    // The model acts on what the player typed, then the window shows its
    // answer, or closes when the model says so.
    void agir(const std::function<void()>& action)
    {
        modele_.Nom_fichier = nom_->text().toStdString();
        action();
        if (modele_.fermee) {
            accept();
            return;
        }
        nom_->setText(QString::fromStdString(modele_.Nom_fichier));
        listes_.afficher();
    }

    Modele& modele_;
    Listes_fichiers listes_;
    QLabel* entete_;
    QLineEdit* nom_;
    QPushButton* ok_;
    QPushButton* annuler_;
};
