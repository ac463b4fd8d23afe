// The main window renders the board model and passes the player's actions to
// the rules: checked on the model and on what the widgets show.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QMenuBar>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

#include <map>
#include <memory>
#include <tuple>

#include "app/case_modele.hpp"
#include "app/fenetre_principale.hpp"
#include "app/reglages.hpp"
#include "dialogs/images.hpp"
#include "core/dossier_temporaire.hpp"
#include "core/port_factice.hpp"
#include "engine/ecran/affichage.hpp"
#include "engine/parametrage/panneau_param.hpp"
#include "engine/socle/jeu.hpp"
#include "qt/libelle_lu.hpp"

namespace {

class Fenetre_principale_test : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Cleared before the window exists, so that it is built from default settings rather than
        // from whatever an earlier test stored.
        reglages().clear();  // 100 %, as on a first start
        fenetre = std::make_unique<Fenetre_principale>(jeu);
        // An inner size of the scripted screen's 1024 x 768: its own layout.
        fenetre->resize(1024, 768 + fenetre->menuBar()->sizeHint().height());
        fenetre->show();
    }

    // The settings editor: every circle shown, yellow or red, clicks toggle countries.
    void entrer_parametrage(Mode_jeu mode)
    {
        // The order matters: the mode is set first, the rules then fill the panel, prepare the
        // step and place the countries, and afficher last copies the finished model into the
        // widgets.
        jeu.mode_jeu = mode;
        remplir_panneau_param(jeu);
        preparer_etape(jeu);
        afficher_pays(jeu);
        fenetre->afficher();
    }

    // What the map widget renders, to compare with the source images pixel by pixel.
    QImage carte_affichee() { return fenetre->carte->grab().toImage(); }

    static QRgb pixel_image(Image_ref ref, QPoint p) { return image(ref).toImage().pixel(p); }

    // A press and a release at the same place.
    void presser(QPoint ou, Qt::MouseButton bouton)
    {
        // Sent straight to the map widget rather than through a real pointer, so the test does not
        // depend on where the window lies on the desktop.
        QMouseEvent pression(QEvent::MouseButtonPress, ou, fenetre->carte->mapToGlobal(ou), bouton, bouton,
                             Qt::NoModifier);
        QApplication::sendEvent(fenetre->carte, &pression);
        // On release the button is no longer held, hence Qt::NoButton in the buttons-down field.
        QMouseEvent relache(QEvent::MouseButtonRelease, ou, fenetre->carte->mapToGlobal(ou), bouton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(fenetre->carte, &relache);
    }

    // Member order matters: port must exist before jeu is built from it, and fenetre, declared
    // last, is destroyed before the game it shows.
    Dossier_temporaire dossier;
    Port_factice port;
    Jeu jeu{port};
    std::unique_ptr<Fenetre_principale> fenetre;
};

TEST_F(Fenetre_principale_test, montre_la_carte_a_sa_place)
{
    const Plateau& p = jeu.plateau;
    EXPECT_EQ(fenetre->windowTitle(), QString::fromUtf8("Les pays d'Ostral"));
    EXPECT_EQ(fenetre->carte->geometry(), QRect(10, 38, 652, 614));
    EXPECT_EQ(fenetre->barre_h->geometry(), QRect(p.barre_h.Left, p.barre_h.Top, p.barre_h.Width, 15));
    EXPECT_TRUE(fenetre->barre_v->isVisible());

    ASSERT_FALSE(image({Sorte_image::carte, 0}).isNull());
    const QImage vue = carte_affichee();
    for (const QPoint point : {QPoint(0, 0), QPoint(300, 200), QPoint(651, 613)})
        EXPECT_EQ(vue.pixel(point), pixel_image({Sorte_image::carte, 0}, point)) << point.x() << "," << point.y();
}

TEST_F(Fenetre_principale_test, les_ronds_se_dessinent_au_dessus_de_la_carte)
{
    entrer_parametrage(Mode_jeu::edition_parametrage);
    const Image& rond = jeu.plateau.rond[5];
    ASSERT_TRUE(rond.Visible);
    const QPoint centre(10, 10);
    // The circle's own pixel at (10, 10) shows on the map at its corner plus (10, 10), so it is
    // drawn over the map, not under it.
    EXPECT_EQ(carte_affichee().pixel(QPoint(rond.Left, rond.Top) + centre), pixel_image(rond.Picture, centre));
}

struct Cas_clic {
    const char* nom;
    Qt::MouseButton bouton;
    // With circles 20 pixels square, {10, 10} is the centre and {0, 0} and {19, 19} are opposite
    // corners.
    QPoint decalage;  // from the circle's corner
    bool compte;
};

void PrintTo(const Cas_clic& cas, std::ostream* os) { *os << cas.nom; }

class Clic_rond_test : public Fenetre_principale_test, public ::testing::WithParamInterface<Cas_clic> {};

TEST_P(Clic_rond_test, seul_un_pixel_du_rond_atteint_les_regles)
{
    entrer_parametrage(Mode_jeu::edition_parametrage);
    const Cas_clic cas = GetParam();
    const Image& rond = jeu.plateau.rond[5];
    presser(QPoint(rond.Left, rond.Top) + cas.decalage, cas.bouton);

    // A counted click sets the country's state to -1 and turns the circle red; a click that does
    // not count leaves state 0 and the circle yellow.
    EXPECT_EQ(jeu.table_pays[5].etat, cas.compte ? -1 : 0);
    const Sorte_image attendue = cas.compte ? Sorte_image::Rondrouge : Sorte_image::Rondjaune;
    EXPECT_EQ(rond.Picture.sorte, attendue);
    // What the player sees follows at once.
    EXPECT_EQ(carte_affichee().pixel(QPoint(rond.Left + 10, rond.Top + 10)),
              pixel_image({attendue, 0}, QPoint(10, 10)));
}

INSTANTIATE_TEST_SUITE_P(Clics, Clic_rond_test,
                         ::testing::Values(Cas_clic{"gauche_au_centre", Qt::LeftButton, {10, 10}, true},
                                           Cas_clic{"droit_au_centre", Qt::RightButton, {10, 10}, true},
                                           Cas_clic{"milieu_au_centre", Qt::MiddleButton, {10, 10}, false},
                                           Cas_clic{"coin_transparent", Qt::LeftButton, {0, 0}, false},
                                           Cas_clic{"coin_oppose", Qt::LeftButton, {19, 19}, false}),
                         [](const auto& cas) { return std::string(cas.param.nom); });

TEST_F(Fenetre_principale_test, le_rond_du_dessus_gagne_et_un_rond_cache_ne_compte_pas)
{
    entrer_parametrage(Mode_jeu::edition_parametrage);
    Plateau& p = jeu.plateau;
    // Circle 9 laid over circle 8: the later one is drawn on top.
    p.rond[9].Left = p.rond[8].Left;
    p.rond[9].Top = p.rond[8].Top;
    fenetre->afficher();
    const QPoint centre(p.rond[8].Left + 10, p.rond[8].Top + 10);
    // rond_sous gives the topmost visible circle under the point: 9 while it lies over 8, then 8
    // once 9 is hidden, and 0 when neither is shown.
    EXPECT_EQ(fenetre->carte->rond_sous(centre), 9);
    p.rond[9].Visible = false;
    fenetre->afficher();
    EXPECT_EQ(fenetre->carte->rond_sous(centre), 8);
    p.rond[8].Visible = false;
    fenetre->afficher();
    EXPECT_EQ(fenetre->carte->rond_sous(centre), 0);
}

struct Cas_barre {
    const char* nom;
    Qt::Orientation sens;
    QAbstractSlider::SliderAction geste;  // SliderNoAction: the value is dragged to `valeur`
    int valeur;
    int attendue;
};

void PrintTo(const Cas_barre& cas, std::ostream* os) { *os << cas.nom; }

class Barre_test : public Fenetre_principale_test, public ::testing::WithParamInterface<Cas_barre> {};

TEST_P(Barre_test, le_geste_du_joueur_deplace_la_carte_et_ses_pays)
{
    entrer_parametrage(Mode_jeu::affichage_parametrage);
    const Cas_barre cas = GetParam();
    const bool horizontale = cas.sens == Qt::Horizontal;
    QScrollBar* barre = horizontale ? fenetre->barre_h : fenetre->barre_v;
    // SliderNoAction stands for a drag: the value is set directly, while the other cases trigger
    // the arrow or page action.
    if (cas.geste == QAbstractSlider::SliderNoAction)
        barre->setValue(cas.valeur);
    else
        barre->triggerAction(cas.geste);

    const Plateau& p = jeu.plateau;
    const Barre& modele = horizontale ? p.barre_h : p.barre_v;
    EXPECT_EQ(modele.Value, cas.attendue);
    EXPECT_EQ(barre->value(), cas.attendue);
    const int x = horizontale ? cas.attendue : 0;
    const int y = horizontale ? 0 : cas.attendue;
    // The map moves opposite to the bar; for h_glissee, x = 100, so the picture's left is -100 and
    // each circle sits 100 pixels left of its table position.
    EXPECT_EQ(p.Image_principale.Left, -x);
    EXPECT_EQ(p.Image_principale.Top, -y);
    EXPECT_EQ(p.rond[12].Left, jeu.table_pays[12].gauche_rond - x);
    EXPECT_EQ(p.rond[12].Top, jeu.table_pays[12].haut_rond - y);
    EXPECT_TRUE(p.rond[12].Visible);
    // The picture moved on screen too.
    EXPECT_EQ(carte_affichee().pixel(QPoint(40, 30)), pixel_image({Sorte_image::carte, 0}, QPoint(40 + x, 30 + y)));
}

// A scroll step moves the pixels already on screen and paints only the strip
// it uncovers: the result must be the map a full repaint would give.
TEST_F(Fenetre_principale_test, un_pas_de_defilement_montre_ce_qu_un_dessin_complet_montrerait)
{
    // No room is added for the menu bar here, unlike SetUp, so the whole map window stays inside
    // the grabbed window.
    fenetre->resize(1024, 768);  // the whole map window on screen
    entrer_parametrage(Mode_jeu::affichage_parametrage);
    QApplication::processEvents();
    // Horizontal, vertical, then horizontal again; on the third pass the bar is above 0, so it
    // steps back, and the scroll runs the other way too.
    for (QScrollBar* barre : {fenetre->barre_h, fenetre->barre_v, fenetre->barre_h}) {
        barre->triggerAction(barre == fenetre->barre_h && barre->value() > 0 ? QAbstractSlider::SliderSingleStepSub
                                                                             : QAbstractSlider::SliderSingleStepAdd);
        QApplication::processEvents();
        const QRect place(fenetre->carte->mapTo(fenetre.get(), QPoint(0, 0)), fenetre->carte->size());
        // grabWindow reads what is on screen, pixels moved by the scroll included, whereas
        // carte_affichee repaints the whole map; the two must match.
        const QImage ecran = fenetre->screen()->grabWindow(fenetre->winId()).toImage().copy(place);
        // Both converted to one format, so that only pixel values are compared.
        EXPECT_EQ(ecran.convertToFormat(QImage::Format_RGB32), carte_affichee().convertToFormat(QImage::Format_RGB32));
    }
}

// At 1024 x 768: barre_h of range 146, steps 29 and 146; barre_v of range 82, steps 82.
INSTANTIATE_TEST_SUITE_P(Gestes, Barre_test,
                         ::testing::Values(
                             Cas_barre{"h_glissee", Qt::Horizontal, QAbstractSlider::SliderNoAction, 100, 100},
                             Cas_barre{"h_fleche", Qt::Horizontal, QAbstractSlider::SliderSingleStepAdd, 0, 29},
                             Cas_barre{"h_page", Qt::Horizontal, QAbstractSlider::SliderPageStepAdd, 0, 146},
                             Cas_barre{"v_glissee", Qt::Vertical, QAbstractSlider::SliderNoAction, 50, 50},
                             Cas_barre{"v_fleche", Qt::Vertical, QAbstractSlider::SliderSingleStepAdd, 0, 82}),
                         [](const auto& cas) { return std::string(cas.param.nom); });

TEST_F(Fenetre_principale_test, les_cases_du_parametrage_suivent_les_regles)
{
    entrer_parametrage(Mode_jeu::edition_parametrage);
    Plateau& p = jeu.plateau;
    ASSERT_TRUE(fenetre->Bouton[10]->isChecked());
    ASSERT_TRUE(fenetre->Bouton[11]->isVisible());

    fenetre->Bouton[10]->click();
    EXPECT_EQ(p.Bouton[10].Value, 0);
    EXPECT_FALSE(fenetre->Bouton[10]->isChecked());
    // Unchecking box 10 hides box 11, which depends on it.
    EXPECT_FALSE(fenetre->Bouton[11]->isVisible());

    // The first rank cannot be left empty: the rules refuse, and so does the box.
    ASSERT_TRUE(fenetre->Bouton[1]->isChecked());
    fenetre->Bouton[1]->click();
    // Counts every message since the fixture began: one from creating the information file, then
    // the refusal.
    ASSERT_EQ(port.messages.size(), 2u);  // the information file's creation, then the refusal
    EXPECT_EQ(port.messages.back().texte, "Par quel jeu voulez-vous démarrer ???");
    EXPECT_EQ(p.Bouton[1].Value, 1);
    EXPECT_TRUE(fenetre->Bouton[1]->isChecked());

    // "Annuler" leaves the mode: the panel goes away.
    ASSERT_EQ(fenetre->BTN[2]->text(), QString::fromUtf8("Annuler"));
    ASSERT_TRUE(fenetre->BTN[2]->isVisible());
    fenetre->BTN[2]->click();
    // Annuler returns to Mode_jeu::aucun, and the same call hides the panel's buttons, boxes and
    // labels.
    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::aucun);
    EXPECT_FALSE(fenetre->BTN[2]->isVisible());
    EXPECT_FALSE(fenetre->Bouton[1]->isVisible());
    EXPECT_FALSE(fenetre->LBL_Param[1]->isVisible());
}

TEST_F(Fenetre_principale_test, le_panneau_affiche_le_modele)
{
    Plateau& p = jeu.plateau;
    p.que_faire.Visible = true;
    p.Texte_a_chercher.Caption = "République tchèque";
    p.Texte_a_chercher.FontSize = 10;
    p.Texte_a_chercher.Visible = true;
    p.Boite_score.Visible = true;
    p.Digit[1].Text = "9";
    p.Digit[1].Visible = true;
    p.Bouton_gruge.Visible = true;
    p.Bouton_gruge.ToolTipText = "Prix : 384 points";
    // Widgets change only when afficher copies the model into them; the fields set above take
    // effect only from here.
    fenetre->afficher();

    EXPECT_EQ(fenetre->que_faire->text(), QString::fromUtf8("Trouvez-moi..."));
    EXPECT_TRUE(fenetre->que_faire->font().bold());
    EXPECT_EQ(fenetre->que_faire->font().pointSize(), 12);
    EXPECT_EQ(fenetre->Texte_a_chercher->text(), QString::fromUtf8("République tchèque"));
    EXPECT_EQ(fenetre->Texte_a_chercher->font().pointSize(), 10);
    EXPECT_EQ(fenetre->Texte_a_chercher->pos(), QPoint(p.Texte_a_chercher.Left, p.Texte_a_chercher.Top));
    EXPECT_TRUE(fenetre->Boite_score->isVisible());
    EXPECT_EQ(fenetre->Boite_score->title(), QString::fromUtf8("Score"));
    EXPECT_EQ(fenetre->Digit[1]->text(), QString::fromUtf8("9"));
    // The digit's place and size stay the same whatever the model holds.
    EXPECT_EQ(fenetre->Digit[1]->pos(), QPoint(231, 20));
    EXPECT_EQ(fenetre->Digit[1]->font().pointSize(), 24);
    EXPECT_TRUE(fenetre->Bouton_gruge->isVisible());
    EXPECT_EQ(fenetre->Bouton_gruge->geometry(), QRect(914, 366, 60, 45));
    EXPECT_EQ(fenetre->Bouton_gruge->toolTip(), QString::fromUtf8("Prix : 384 points"));

    // Shows that afficher hides a frame, not only that it shows one.
    p.Boite_score.Visible = false;
    fenetre->afficher();
    EXPECT_FALSE(fenetre->Boite_score->isVisible());
}

TEST_F(Fenetre_principale_test, les_cadres_des_compteurs_tracent_leur_bordure_ou_le_modele_la_met)
{
    Plateau& p = jeu.plateau;
    for (Cadre* cadre : {&p.boite_restants, &p.Boite_score}) cadre->Visible = true;
    fenetre->afficher();
    for (const auto& [vue, cadre] : {std::pair{fenetre->boite_restants, &p.boite_restants},
                                     std::pair{fenetre->Boite_score, &p.Boite_score}}) {
        SCOPED_TRACE(vue->title().toStdString());
        const QImage image = vue->grab().toImage();
        ASSERT_EQ(image.size(), QSize(cadre->Width, cadre->Height));
        // Down the right-hand side, clear of the caption: the background, then the border's top.
        const int x = image.width() - 3;
        const QRgb fond = image.pixel(x, 0);
        int haut = 0;
        while (haut < image.height() && image.pixel(x, haut) == fond) ++haut;
        EXPECT_EQ(haut, cadre->Haut_bordure);
        EXPECT_NE(image.pixel(x, image.height() - 1), fond);  // and its bottom, the frame's last row
    }
}

TEST_F(Fenetre_principale_test, la_barre_de_menus_suit_l_arbre_du_jeu)
{
    const std::vector<std::pair<QString, QStringList>> arbre{
        {"Fichier", {"Nouvelle Partie", "Enregistrer la partie en cours", "Lire une partie entamée", "Quitter"}},
        {"Score", {"Niveau en cours", "Niveau facile", "Niveau moyen", "Niveau difficile", "Remise à zéro", "Progrès des joueurs…"}},
        {"Révision", {}},
        {"Paramétrer",
         {"Afficher le paramétrage courant", "Recharger un paramétrage existant", "Paramétrer le jeu",
          "Revenir au paramétrage habituel"}},
        {"Outils", {"Compléter les fiches avec l'atlas de 2001", "Modifier la fiche d'un pays…", "Nommer le pays cliqué par erreur"}},
        {"Affichage", {"Taille de la carte", "Agrandir la carte", "Réduire la carte", "Carte"}},
        {"Aide", {}},
        {"A propos", {}},
    };
    // The usual keys of the file commands; otherwise only the map's size has keys.
    const std::map<QString, QString> touches{
        {"Nouvelle Partie", "Ctrl+N"}, {"Enregistrer la partie en cours", "Ctrl+S"},
        {"Lire une partie entamée", "Ctrl+O"}, {"Quitter", "Ctrl+Q"},
    };
    const QList<QAction*> menus = fenetre->menuBar()->actions();
    // Same number of titles as the tree, in the same order, so a title missing or added fails
    // before the loop.
    ASSERT_EQ(menus.size(), static_cast<qsizetype>(arbre.size()));
    for (std::size_t m = 0; m < arbre.size(); ++m) {
        EXPECT_EQ(libelle_lu(menus[m]), arbre[m].first);
        QStringList commandes;
        if (QMenu* menu = menus[m]->menu())
            for (QAction* a : menu->actions()) {
                commandes << libelle_lu(a);
                if (arbre[m].first == "Affichage")
                    EXPECT_EQ(a->shortcut().isEmpty(), a->menu() != nullptr) << libelle_lu(a).toStdString();
                else
                    EXPECT_EQ(a->shortcut().toString(), touches.count(libelle_lu(a)) ? touches.at(libelle_lu(a)) : QString())
                        << libelle_lu(a).toStdString();
            }
        EXPECT_EQ(commandes, arbre[m].second);
    }
}

// Linear search of the bar's titles by caption; returns nullptr when none matches, and the callers
// below use the result without checking.
QAction* action_de_barre(QMenuBar* barre, const char* libelle)
{
    for (QAction* a : barre->actions())
        if (libelle_lu(a) == QString::fromUtf8(libelle)) return a;
    return nullptr;
}

// The letter of a caption for Alt, if it has one.
QChar lettre(const QAction* a)
{
    const QString texte = a->text();
    const qsizetype marque = texte.indexOf(QLatin1Char('&'));
    // The character after the first '&', in lower case, or a null QChar when there is no '&' or it
    // ends the text.
    return marque >= 0 && marque + 1 < texte.size() ? texte[marque + 1].toLower() : QChar();
}

TEST_F(Fenetre_principale_test, alt_et_une_lettre_ouvrent_chaque_menu_ou_ses_commandes)
{
    fenetre->activateWindow();
    // Alt shortcuts reach only the active window, so the test waits until the window is active
    // before sending keys.
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    QString lettres_barre;
    for (QAction* titre : fenetre->menuBar()->actions()) {
        SCOPED_TRACE(libelle_lu(titre).toStdString());
        const QChar l = lettre(titre);
        // "A propos": each of its letters already opens another title.
        if (libelle_lu(titre) == QStringLiteral("A propos")) {
            EXPECT_TRUE(l.isNull());
            continue;
        }
        ASSERT_FALSE(l.isNull());
        // Letters collect across the whole bar, so two titles sharing a letter fail here.
        EXPECT_FALSE(lettres_barre.contains(l));
        lettres_barre += l;
        // For a letter, the Qt::Key value equals the code of the capital letter, hence toUpper.
        const auto touche = static_cast<Qt::Key>(l.toUpper().unicode());
        if (!titre->menu()) continue;  // "Révision" and "Aide" run at once; tried below
        QTest::keyClick(fenetre.get(), touche, Qt::AltModifier);
        ASSERT_EQ(QApplication::activePopupWidget(), titre->menu());
        QString lettres_menu;
        for (QAction* a : titre->menu()->actions()) {
            if (a->isSeparator()) continue;
            EXPECT_FALSE(lettre(a).isNull()) << libelle_lu(a).toStdString();
            // Letters need only differ within one menu: lettres_menu starts afresh for each title.
            EXPECT_FALSE(lettres_menu.contains(lettre(a))) << libelle_lu(a).toStdString();
            lettres_menu += lettre(a);
        }
        QTest::keyClick(titre->menu(), Qt::Key_Escape);
        // The first Escape closes the menu, the second leaves the bar's keyboard mode, so the next
        // Alt shortcut starts from a clean state.
        QTest::keyClick(fenetre->menuBar(), Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }

    QTest::keyClick(fenetre.get(), Qt::Key_R, Qt::AltModifier);
    // Révision and Aide have no menu: their letter runs the command at once, switching the mode or
    // asking for help.
    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::revision);
    QTest::keyClick(fenetre.get(), Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(port.aides.size(), 1u);

    // Alt+F, then Q: "Quitter", with no game to abandon.
    QTest::keyClick(fenetre.get(), Qt::Key_F, Qt::AltModifier);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Q);
    EXPECT_EQ(port.fermetures, 1);
}

TEST_F(Fenetre_principale_test, les_touches_des_commandes_de_fichier_et_rien_quand_le_menu_est_grise)
{
    fenetre->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    int nouvelles = 0, lectures = 0;
    // Messages sent before this point, such as the one from creating the information file, are
    // left out of the counts.
    const std::size_t deja = port.messages.size();
    port.sur_nouvelle_partie = [&](Modele_nouvelle_partie&) { ++nouvelles; };
    port.sur_partie_en_cours = [&](Modele_partie_en_cours&) { ++lectures; };
    const auto frapper = [&](Qt::Key touche) {
        QTest::keyClick(fenetre.get(), touche, Qt::ControlModifier);
        // Each press is reported as the tuple of new games, messages, readings and closings so
        // far, so one comparison shows which command ran and that no other did.
        return std::make_tuple(nouvelles, port.messages.size() - deja, lectures, port.fermetures);
    };
    // Settings editing greys the menu: its keys do nothing either.
    jeu.plateau.menus.menu_fichier = false;
    fenetre->afficher();
    for (const Qt::Key touche : {Qt::Key_N, Qt::Key_S, Qt::Key_O, Qt::Key_Q})
        EXPECT_EQ(frapper(touche), std::make_tuple(0, std::size_t{0}, 0, 0)) << touche;

    jeu.plateau.menus.menu_fichier = true;
    fenetre->afficher();
    EXPECT_EQ(frapper(Qt::Key_N), std::make_tuple(1, std::size_t{0}, 0, 0));
    // Each key moves only its own counter: N starts a new game, S sends a message, O opens a game,
    // Q closes.
    EXPECT_EQ(frapper(Qt::Key_S), std::make_tuple(1, std::size_t{1}, 0, 0));
    EXPECT_EQ(port.messages.back().titre, "Enregistrer la partie en cours");
    EXPECT_EQ(frapper(Qt::Key_O), std::make_tuple(1, std::size_t{1}, 1, 0));
    EXPECT_EQ(frapper(Qt::Key_Q), std::make_tuple(1, std::size_t{1}, 1, 1));
}

TEST_F(Fenetre_principale_test, les_menus_suivent_leur_etat_dans_le_modele)
{
    const char* bloques[] = {"Fichier", "Score", "Révision", "Paramétrer", "Outils"};
    // Checked with false and then true, so afficher must both grey and re-enable each menu.
    for (const bool permis : {false, true}) {
        Menus& m = jeu.plateau.menus;
        m.menu_fichier = m.menu_scores = m.Menu_revision = m.Menu_parametrer = m.Menu_outils = permis;
        fenetre->afficher();
        for (const char* menu : bloques) EXPECT_EQ(action_de_barre(fenetre->menuBar(), menu)->isEnabled(), permis) << menu;
        // Help and About stay within reach, settings editing included.
        EXPECT_TRUE(action_de_barre(fenetre->menuBar(), "Aide")->isEnabled());
        EXPECT_TRUE(action_de_barre(fenetre->menuBar(), "A propos")->isEnabled());
    }
}

TEST_F(Fenetre_principale_test, les_commandes_de_la_barre_appellent_leur_routine)
{
    action_de_barre(fenetre->menuBar(), "Révision")->trigger();
    EXPECT_EQ(jeu.mode_jeu, Mode_jeu::revision);
    // In revision the map widget takes its whole width of 798 pixels at once, and the centre of
    // circle 3 finds circle 3.
    EXPECT_EQ(fenetre->carte->width(), 798);  // the whole width, shown at once
    EXPECT_TRUE(fenetre->carte->rond_sous(QPoint(jeu.plateau.rond[3].Left + 10, jeu.plateau.rond[3].Top + 10)) == 3);

    action_de_barre(fenetre->menuBar(), "A propos")->trigger();
    EXPECT_EQ(port.messages.back().titre, "A propos...");

    jeu.plateau.aide_contexte = Sujet_aide::parametrage;
    action_de_barre(fenetre->menuBar(), "Aide")->trigger();
    ASSERT_EQ(port.aides.size(), 1u);
    // Help opens on the topic of the model's aide_contexte, here the parametrage topic, number 10.
    EXPECT_EQ(port.aides.back(), std::make_pair(std::string("OSTRAL.HLP"), 10));
}

TEST_F(Fenetre_principale_test, f1_ouvre_l_aide_au_sujet_de_l_element)
{
    jeu.plateau.aide_contexte = Sujet_aide::parametrage;
    QMenu* fichier = action_de_barre(fenetre->menuBar(), "Fichier")->menu();
    QMenu* cartes = nullptr;  // "Affichage > Carte", which has the two maps' topic
    for (QAction* a : action_de_barre(fenetre->menuBar(), "Affichage")->menu()->actions())
        if (libelle_lu(a) == "Carte") cartes = a->menu();
    ASSERT_NE(cartes, nullptr);
    const std::vector<std::pair<QWidget*, int>> cas{
        {fenetre->barre_h, 10},       // the scroll bars, the map and the frames carry topic 10
        {fenetre->carte, 10},
        {fenetre->Digit[3], 10},      // inside the score frame
        {fenetre->Bouton_gruge, 65},  // no topic of its own: the window's
        {fichier, 10},
        {cartes, 180},
    };
    QApplication::setActiveWindow(fenetre.get());
    // The gruge button is hidden outside a game and could not take the focus, so it is shown
    // first.
    fenetre->Bouton_gruge->show();  // as in a game: only a control shown takes the focus
    for (const auto& [element, sujet] : cas) {
        // The key reaches an open menu, or else the control with the focus.
        auto* menu = qobject_cast<QMenu*>(element);
        // An open popup receives keys ahead of the focus, so each menu is popped up instead of
        // focused.
        if (menu)
            menu->popup(fenetre->mapToGlobal(QPoint(20, 20)));
        else
            element->setFocus();
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(element, &f1);
        // Closed before the next case so its popup does not catch the next F1.
        if (menu) menu->close();
        ASSERT_FALSE(port.aides.empty());
        EXPECT_EQ(port.aides.back(), std::make_pair(std::string("OSTRAL.HLP"), sujet)) << element->metaObject()->className();
    }
    // Exactly one help request per case: no F1 was handled twice or lost.
    EXPECT_EQ(port.aides.size(), cas.size());
}

}  // namespace
