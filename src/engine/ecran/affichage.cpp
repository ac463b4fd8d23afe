#include "engine/ecran/affichage.hpp"

#include "engine/socle/jeu.hpp"
#include "engine/ecran/navigation.hpp"
#include "engine/ecran/titre_entrainement.hpp"

namespace {

void montrer_compteurs(Plateau& p, bool visible)
{
    p.Boite_score.Visible = visible;
    for (auto& d : p.Digit) d.Visible = visible;
    p.boite_restants.Visible = visible;
    for (int k = 1; k <= 3; ++k) p.Reste[k].Visible = visible;
}

// Places the question picture's frame under the heading, as at level "Facile".
void placer_cadre_image(Plateau& p)
{
    p.Element_recherche.Top = arrondi_pair(p.que_faire.Top + 1.2 * p.que_faire.Height);
    p.Element_recherche.Left = p.que_faire.Left;
}

void montrer_image_question(Plateau& p, bool visible)
{
    p.Image_recherchee.Visible = visible;
    p.Element_recherche.Visible = visible;
}

void texte_sous_titre(Plateau& p, int taille_police)
{
    p.Texte_a_chercher.Left = p.Element_recherche.Left;
    p.Texte_a_chercher.Top = p.que_faire.Top + 2 * p.que_faire.Height;
    p.Texte_a_chercher.FontSize = taille_police;
}

// Which parts of the question each mode shows: the text asked, the picture.
void montrer_question(Jeu& jeu)
{
    Plateau& p = jeu.plateau;
    switch (jeu.mode_jeu) {
    case Mode_jeu::pays:
        p.Texte_a_chercher.Visible = true;
        if (jeu.niveau == Niveau::facile)
            montrer_image_question(p, true);
        else if (jeu.niveau == Niveau::moyen || jeu.niveau == Niveau::difficile)
            montrer_image_question(p, false);
        break;
    case Mode_jeu::capitales:
        p.Texte_a_chercher.Visible = true;
        montrer_image_question(p, false);
        break;
    case Mode_jeu::drapeaux:
        p.Texte_a_chercher.Visible = false;
        montrer_image_question(p, true);
        break;
    case Mode_jeu::edition_parametrage:
    case Mode_jeu::affichage_parametrage:
        p.Texte_a_chercher.Visible = false;
        montrer_image_question(p, false);
        break;
    default:
        break;
    }
}

}  // namespace

void preparer_etape(Jeu& jeu)
{
    Plateau& p = jeu.plateau;
    regler_barre_h(jeu, 0);
    regler_barre_v(jeu, 0);

    if (jeu.mode_jeu == Mode_jeu::aucun) {
        cacher_panneau_param(jeu);
        p.Texte_a_chercher.Visible = false;
        p.que_faire.Visible = false;
        montrer_compteurs(p, false);
    } else if (est_parametrage(jeu.mode_jeu)) {
        // The settings mode has filled its panel.
        montrer_compteurs(p, false);
    } else {
        cacher_panneau_param(jeu);
        p.que_faire.Visible = true;
        montrer_compteurs(p, true);
    }

    jeu.nb_restants = 0;
    jeu.nb_pays_jeu = 0;

    switch (jeu.mode_jeu) {
    case Mode_jeu::pays:
        if (jeu.niveau == Niveau::facile) {
            placer_cadre_image(p);
            p.Texte_a_chercher.Left = p.Element_recherche.Left;
            p.Texte_a_chercher.Top = arrondi_pair(p.Element_recherche.Top + 1.1 * p.Element_recherche.Height);
            p.Texte_a_chercher.FontSize = 10;
        } else if (jeu.niveau == Niveau::moyen || jeu.niveau == Niveau::difficile) {
            texte_sous_titre(p, 10);
        }
        break;
    case Mode_jeu::capitales:
        texte_sous_titre(p, 12);
        break;
    case Mode_jeu::drapeaux:
        placer_cadre_image(p);
        p.Image_recherchee.Picture = {Sorte_image::drapeau, 1};  // until the first question
        break;
    default:
        break;
    }
    montrer_question(jeu);

    for (std::int16_t i = 1; i <= nb_pays(jeu.table_pays); ++i) {
        Donnees_pays& d = jeu.table_pays[i];
        if (d.exclu != 0) {
            d.etat = -1;
        } else {
            d.etat = 0;
            ++jeu.nb_restants;
            ++jeu.nb_pays_jeu;
        }
        dessiner_rond(jeu, i);
        // Revision is browsing: the circle under the mouse names its country.
        p.bulle_rond[i] = jeu.mode_jeu == Mode_jeu::revision ? d.nom_officiel : std::string();
        p.rond[i].Left = d.gauche_rond;
        p.rond[i].Top = d.haut_rond;
        p.pays[i].Left = p.inv[i].Left = d.gauche_pays;
        p.pays[i].Top = p.inv[i].Top = d.haut_pays;
    }
    p.Image_principale.Top = 0;
    p.Image_principale.Left = 0;

    jeu.nb_erreurs = 0;
    jeu.partie_terminee = false;
    jeu.gruge_question = false;
    jeu.partie_vierge = true;
    p.Bouton_gruge.Visible = false;
    jeu.pays_cherche = 0;
    // Every change of the settings in force is followed by a new stage set-up.
    montrer_entrainement(jeu);
}

void activer_menus(Plateau& p, bool actifs)
{
    p.menus.menu_fichier = actifs;
    p.menus.menu_scores = actifs;
    p.menus.Menu_revision = actifs;
    p.menus.Menu_parametrer = actifs;
    p.menus.Menu_outils = actifs;
    p.menus.menu_carte = actifs;
}

void cacher_panneau_param(Jeu& jeu)
{
    Plateau& p = jeu.plateau;
    for (int k = 1; k <= 11; ++k) {
        p.LBL_Param[k].Visible = false;
        p.Bouton[k].Visible = false;
    }
    p.BTN[1].Visible = false;
    p.BTN[2].Visible = false;
    activer_menus(p, true);
}

void dessiner_rond(Jeu& jeu, std::int16_t i)
{
    const Donnees_pays& d = jeu.table_pays[i];
    Image_ref& image = jeu.plateau.rond[i].Picture;
    const auto prendre = [&](Sorte_image s) { image = {s, 0}; };
    const auto jaune_ou_rouge = [&] { prendre(d.etat == 0 ? Sorte_image::Rondjaune : Sorte_image::Rondrouge); };

    switch (jeu.mode_jeu) {
    case Mode_jeu::pays:
    case Mode_jeu::capitales:
    case Mode_jeu::drapeaux:
        if (jeu.niveau == Niveau::facile) {
            if (jeu.mode_jeu != Mode_jeu::pays)
                prendre(Sorte_image::Rond_inv);
            else
                prendre(jeu.apprentissage && d.etat != 0 ? Sorte_image::Interrogation : Sorte_image::Rondjaune);
        } else if (jeu.niveau == Niveau::moyen) {
            jaune_ou_rouge();
        } else if (jeu.niveau == Niveau::difficile) {
            prendre(Sorte_image::Rondjaune);
        }
        break;
    case Mode_jeu::edition_parametrage:
    case Mode_jeu::affichage_parametrage:
        jaune_ou_rouge();
        break;
    case Mode_jeu::revision:
        prendre(Sorte_image::Interrogation);
        break;
    default:
        break;
    }
}

void marquer_trouve(Jeu& jeu, std::int16_t i)
{
    Donnees_pays& d = jeu.table_pays[i];
    Image_ref& image = jeu.plateau.rond[i].Picture;
    switch (jeu.niveau) {
    case Niveau::facile:
        if (!est_etape(jeu.mode_jeu)) break;
        d.etat = -1;
        if (jeu.apprentissage && d.exclu == 0) image = {Sorte_image::Interrogation, 0};
        break;
    case Niveau::moyen:
        d.etat = -1;
        image = {Sorte_image::Rondrouge, 0};
        break;
    case Niveau::difficile:
        d.etat = -1;
        break;
    default:
        break;
    }
}

void afficher_un_pays(Jeu& jeu, std::int16_t i)
{
    const Donnees_pays& d = jeu.table_pays[i];
    Plateau& p = jeu.plateau;
    Image& pays = p.pays[i];
    Image& inv = p.inv[i];
    Image& rond = p.rond[i];
    const Mode_jeu mode = jeu.mode_jeu;

    if (mode == Mode_jeu::aucun) {
        pays.Visible = inv.Visible = rond.Visible = false;
    } else if (est_etape(mode) && jeu.niveau == Niveau::facile) {
        pays.Visible = mode != Mode_jeu::pays && d.etat == 0;
        inv.Visible = d.etat == -1;
        rond.Visible = jeu.apprentissage && d.exclu != -1 ? true : d.etat == 0;
    } else if (est_etape(mode) && (jeu.niveau == Niveau::moyen || jeu.niveau == Niveau::difficile)) {
        pays.Visible = inv.Visible = false;
        rond.Visible = d.exclu != -1;
    } else if (montre_tous_les_pays(mode)) {
        pays.Visible = true;
        inv.Visible = false;
        rond.Visible = true;
    }
}

void afficher_pays(Jeu& jeu)
{
    jeu.port.pointeur_occupe(true);
    for (std::int16_t i = 1; i <= nb_pays(jeu.table_pays); ++i) afficher_un_pays(jeu, i);
    jeu.port.pointeur_occupe(false);
}

void cacher_pays(Jeu& jeu)
{
    Plateau& p = jeu.plateau;
    for (int i = 1; i <= nb_pays(jeu.table_pays); ++i) p.inv[i].Visible = p.pays[i].Visible = p.rond[i].Visible = false;
}

void montrer_panneau(Jeu& jeu)
{
    Plateau& p = jeu.plateau;
    montrer_question(jeu);
    p.que_faire.Visible = true;
    montrer_compteurs(p, true);
}

void cacher_panneau(Jeu& jeu)
{
    Plateau& p = jeu.plateau;
    p.que_faire.Visible = false;
    montrer_image_question(p, false);
    p.Texte_a_chercher.Visible = false;
    montrer_compteurs(p, false);
}
