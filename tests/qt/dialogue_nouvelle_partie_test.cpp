// The window "Nouvelle partie" offscreen, driven as a player would.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/dossier_temporaire.hpp"
#include "core/port_factice.hpp"
#include "dialogs/dialogues.hpp"
#include "engine/commandes/demarrage.hpp"
#include "engine/socle/jeu.hpp"
#include "engine/regles/nouvelle_partie.hpp"
#include "qt/modal.hpp"

namespace {

// The scripted port, but with the real window.
class Port_avec_fenetre : public Port_factice {
public:
    void nouvelle_partie(Modele_nouvelle_partie& m) override { executer_nouvelle_partie(nullptr, m); }
    void affichage_scores(Modele_scores&) override {}
};

class Dialogue_nouvelle_partie : public ::testing::Test {
protected:
    Dossier_temporaire dossier;
    Port_avec_fenetre port;
    Jeu jeu{port};

    Dialogue_nouvelle_partie()
    {
        charger_ecran_principal(jeu);
        port.messages.clear();
    }

    template <class W>
    static W* enfant(QWidget* fenetre, const char* nom)
    {
        W* w = fenetre->findChild<W*>(nom);
        EXPECT_NE(w, nullptr) << nom;
        return w;
    }
};

TEST_F(Dialogue_nouvelle_partie, la_fenetre_montre_le_dernier_nom_et_niveau_et_refuse_un_nom_vide)
{
    jeu.nom_joueur = "Bob";
    jeu.niveau = Niveau::moyen;
    Reponse_modale reponse([this](QWidget* f) {
        EXPECT_EQ(f->windowTitle(), "Nouvelle partie");
        EXPECT_EQ(f->property("sujet_aide").toInt(), 20);
        EXPECT_EQ(f->geometry(), QRect((1024 - LARGEUR_NOUVELLE_PARTIE) / 2, (768 - HAUTEUR_NOUVELLE_PARTIE) / 2,
                                       LARGEUR_NOUVELLE_PARTIE, HAUTEUR_NOUVELLE_PARTIE));
        EXPECT_NE(f->findChild<QLabel*>()->text().indexOf("Entrez votre nom"), -1);
        EXPECT_EQ(f->findChild<QGroupBox*>()->title(), "Difficulté");
        auto* nom = enfant<QLineEdit>(f, "boite_nom_joueur");
        EXPECT_EQ(nom->text(), "Bob");
        EXPECT_TRUE(enfant<QRadioButton>(f, "niveau_moyen")->isChecked());
        EXPECT_EQ(enfant<QRadioButton>(f, "Niveau_apprentissage")->text(), "Apprentissage");
        EXPECT_EQ(enfant<QPushButton>(f, "Bouton_annuler")->text(), "Annuler");

        nom->setText("   ");
        enfant<QPushButton>(f, "bouton_sortie")->click();
        EXPECT_TRUE(f->isVisible());
        ASSERT_EQ(port.messages.size(), 1u);
        EXPECT_EQ(port.messages[0].titre, "Saisie incomplète");

        nom->setText("  Zoé des Champs-Élysées de Paris");
        enfant<QRadioButton>(f, "Niveau_apprentissage")->click();
        enfant<QPushButton>(f, "bouton_sortie")->click();
    });
    nouvelle_partie_commande(jeu);
    EXPECT_TRUE(reponse.a_repondu());
    EXPECT_EQ(jeu.nom_joueur, "  Zoé des Champs-Ély");
    EXPECT_EQ(jeu.niveau, Niveau::facile);
    EXPECT_TRUE(jeu.apprentissage);
    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::pays);
    EXPECT_EQ(jeu.score, 999999);
}

TEST_F(Dialogue_nouvelle_partie, annuler_ou_fermer_la_fenetre_ne_commence_rien)
{
    const std::function<void(QWidget*)> sorties[] = {
        [](QWidget* f) { f->findChild<QPushButton*>("Bouton_annuler")->click(); },
        [](QWidget* f) { f->close(); },
    };
    for (const auto& sortie : sorties) {
        jeu.mode_jeu = Mode_jeu::capitales;
        Reponse_modale reponse(sortie);
        nouvelle_partie_commande(jeu);
        EXPECT_TRUE(reponse.a_repondu());
        EXPECT_EQ(jeu.mode_jeu, Mode_jeu::aucun);
        EXPECT_FALSE(jeu.plateau.que_faire.Visible);
    }
}

}  // namespace
