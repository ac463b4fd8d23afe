#include "app/barre_menus.hpp"

#include <QKeySequence>

#include "engine/fiches/atlas_fiches.hpp"
#include "engine/fiches/editeur_fiche.hpp"
#include "engine/progres/fenetre_progres.hpp"
#include "engine/regles/fin_partie.hpp"
#include "engine/socle/jeu.hpp"
#include "engine/regles/meilleurs_scores.hpp"
#include "engine/commandes/menus.hpp"
#include "engine/commandes/mnemoniques.hpp"
#include "engine/regles/nouvelle_partie.hpp"
#include "engine/commandes/partie_en_cours.hpp"
#include "engine/parametrage/commandes_param.hpp"

namespace {

// Each caption of a menu, or of the bar, with its letter for Alt.
void donner_lettres(const QList<QAction*>& actions)
{
    std::vector<QAction*> commandes;
    std::vector<std::string> libelles;
    for (QAction* a : actions)
        if (!a->isSeparator()) {
            commandes.push_back(a);
            libelles.push_back(a->text().toStdString());
        }
    const std::vector<std::string> marques = avec_mnemoniques(libelles);
    for (std::size_t k = 0; k < commandes.size(); ++k)
        if (marques[k] != libelles[k]) commandes[k]->setText(QString::fromStdString(marques[k]));
}

// Letters given each time the menu opens: other parts of the window add
// commands to it, or rename them, after the bar is built.
void lettres_a_l_ouverture(QMenu* menu)
{
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] {
        donner_lettres(menu->actions());
        for (QAction* a : menu->actions())
            if (QMenu* sous_menu = a->menu(); sous_menu && !sous_menu->property("lettres").toBool()) {
                sous_menu->setProperty("lettres", true);
                lettres_a_l_ouverture(sous_menu);
            }
    });
}

}  // namespace

Barre_menus::Barre_menus(QMenuBar* barre, Jeu& jeu, std::function<void()> apres)
    : barre_(barre), jeu_(jeu), apres_(std::move(apres))
{
    const Menus& m = jeu.plateau.menus;

    QMenu* fichier = menu(QStringLiteral("Fichier"), &m.menu_fichier);
    // The usual keys of these commands; the game's own keys are F1 and the map's size.
    commande(fichier, QStringLiteral("Nouvelle Partie"), nouvelle_partie_commande)->setShortcut(Qt::CTRL | Qt::Key_N);
    commande(fichier, QStringLiteral("Enregistrer la partie en cours"), commande_enregistrer)
        ->setShortcut(Qt::CTRL | Qt::Key_S);
    commande(fichier, QStringLiteral("Lire une partie entamée"), commande_lire)->setShortcut(Qt::CTRL | Qt::Key_O);
    commande(fichier, QStringLiteral("Quitter"), quitter)->setShortcut(Qt::CTRL | Qt::Key_Q);

    QMenu* scores = menu(QStringLiteral("Score"), &m.menu_scores);
    commande(scores, QStringLiteral("Niveau en cours"), [](Jeu& j) { afficher_meilleurs_scores(j, j.niveau); });
    commande(scores, QStringLiteral("Niveau facile"), [](Jeu& j) { afficher_meilleurs_scores(j, Niveau::facile); });
    commande(scores, QStringLiteral("Niveau moyen"), [](Jeu& j) { afficher_meilleurs_scores(j, Niveau::moyen); });
    commande(scores, QStringLiteral("Niveau difficile"), [](Jeu& j) { afficher_meilleurs_scores(j, Niveau::difficile); });
    commande(scores, QStringLiteral("Remise à zéro"), raz_scores);
    commande(scores, QStringLiteral("Progrès des joueurs…"), progres_joueurs_commande);

    commande(nullptr, QStringLiteral("Révision"), revision, &m.Menu_revision);

    QMenu* parametrer = menu(QStringLiteral("Paramétrer"), &m.Menu_parametrer);
    commande(parametrer, QStringLiteral("Afficher le paramétrage courant"), Menu_affiche_parametres_Click);
    commande(parametrer, QStringLiteral("Recharger un paramétrage existant"), Menu_recharger_Click);
    commande(parametrer, QStringLiteral("Paramétrer le jeu"), Menu_definir_Click);
    commande(parametrer, QStringLiteral("Revenir au paramétrage habituel"), revenir_au_parametrage_habituel,
             &m.Menu_habituel);

    outils = menu(QStringLiteral("Outils"), &m.Menu_outils);
    completer_ = commande(outils, {}, completer_fiches);
    commande(outils, QStringLiteral("Modifier la fiche d'un pays…"), modifier_fiche);

    affichage = menu(QStringLiteral("Affichage"), nullptr);

    commande(nullptr, QStringLiteral("Aide"), aide);
    commande(nullptr, QStringLiteral("A propos"), a_propos);
    donner_lettres(barre_->actions());
    actualiser();
}

QMenu* Barre_menus::menu(const QString& titre, const bool* permis)
{
    QMenu* m = barre_->addMenu(titre);
    m->setProperty("sujet_aide", numero(Sujet_aide::general));
    entrees_.push_back({m->menuAction(), permis});
    lettres_a_l_ouverture(m);
    return m;
}

QAction* Barre_menus::commande(QMenu* menu, const QString& libelle, std::function<void(Jeu&)> routine,
                               const bool* permis)
{
    // A command of the bar itself, like "Aide", is an action without a menu.
    QAction* a = menu ? menu->addAction(libelle) : barre_->addAction(libelle);
    QObject::connect(a, &QAction::triggered, barre_, [this, routine = std::move(routine)] {
        routine(jeu_);
        apres_();
    });
    entrees_.push_back({a, permis});
    return a;
}

void Barre_menus::actualiser()
{
    for (const Entree& e : entrees_) e.action->setEnabled(!e.permis || *e.permis);
    // Each map fills the sheets from its own atlas.
    completer_->setText(QStringLiteral("Compléter les fiches avec l'") + QString::fromStdString(jeu_.carte->nom_atlas));
}
