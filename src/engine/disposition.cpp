#include "engine/disposition.hpp"

#include <algorithm>
#include <cmath>

#include "data/carte.hpp"
#include "engine/jeu.hpp"
#include "engine/navigation.hpp"

namespace {

// Designed sizes the layout rules are written against.
constexpr int largeur_score = 272;
constexpr int hauteur_score = 74;
constexpr int ecart_cadres = 86;  // designed distance between the two counter frames
constexpr int colonne_rond_1 = 419;

struct Place {
    int x, y, largeur, hauteur;
};

// Settings panel, as offsets from the corner of its title LBL_Param(1).
constexpr std::array<Place, 12> places_lbl_param{{
    {0, 0, 0, 0},
    {0, 0, 249, 25},
    {0, 40, 241, 89},
    {0, 136, 225, 41},
    {0, 208, 89, 17},
    {0, 225, 89, 17},
    {0, 242, 89, 17},
    {96, 184, 17, 17},
    {125, 184, 33, 17},
    {163, 184, 33, 17},
    {32, 272, 193, 25},
    {32, 312, 193, 33},
}};
constexpr std::array<Place, 12> places_bouton{{
    {0, 0, 0, 0},
    {96, 208, 17, 17},
    {96, 224, 17, 17},
    {96, 240, 17, 17},
    {128, 208, 17, 17},
    {128, 224, 17, 17},
    {128, 240, 17, 17},
    {168, 208, 17, 17},
    {168, 224, 17, 17},
    {168, 240, 17, 17},
    {0, 272, 17, 17},
    {0, 312, 17, 17},
}};
constexpr std::array<Place, 3> places_btn{{{0, 0, 0, 0}, {59, 352, 66, 31}, {136, 352, 66, 31}}};

// The counters' digit boxes and the caption band of their frames.
constexpr int largeur_chiffre = 35;
constexpr int hauteur_chiffre = 48;
constexpr int bande_legende = 14;

void placer(Controle& c, const Place& p, int x0 = 0, int y0 = 0)
{
    c.Left = x0 + p.x;
    c.Top = y0 + p.y;
    c.Width = p.largeur;
    c.Height = p.hauteur;
}

void dimensionner(Controle& c, int largeur, int hauteur)
{
    c.Width = largeur;
    c.Height = hauteur;
}

// The digit boxes of a frame, left to right, in one row within its border:
// as much room on each of the four sides, and the gaps between the boxes
// within a pixel of each other.
template <std::size_t N>
void ranger_chiffres(Cadre& cadre, const std::array<Boite_texte*, N>& de_gauche_a_droite)
{
    static_assert(N >= 2);
    cadre.Haut_bordure = bande_legende;
    const int marge = (cadre.Height - cadre.Haut_bordure - hauteur_chiffre) / 2;
    const int course = cadre.Width - 2 * marge - largeur_chiffre;  // from the first box's left edge to the last's
    for (std::size_t rang = 0; rang < N; ++rang) {
        const int decalage = static_cast<int>((2 * rang * course + N - 1) / (2 * (N - 1)));  // rounded
        placer(*de_gauche_a_droite[rang],
               {marge + decalage, cadre.Haut_bordure + marge, largeur_chiffre, hauteur_chiffre});
        de_gauche_a_droite[rang]->Visible = true;
    }
}

void placer_panneau_param(Plateau& p, int x0, int y0)
{
    for (int k = 1; k <= 11; ++k) {
        placer(p.LBL_Param[k], places_lbl_param[k], x0, y0);
        placer(p.Bouton[k], places_bouton[k], x0, y0);
    }
    for (int k = 1; k <= 2; ++k) placer(p.BTN[k], places_btn[k], x0, y0);
}

// One axis of the map window: the bar's range and steps, or no bar when the
// picture fits. Steps are at least 1 so that a bar of range 0 still behaves.
void regler_axe(int& taille_carte, int taille_image, Barre& barre)
{
    if (taille_carte > taille_image) {
        taille_carte = taille_image;
        barre.Visible = false;
        return;
    }
    barre.Max = taille_image - taille_carte;
    barre.Min = 0;
    barre.LargeChange = taille_image < 1.5 * taille_carte
                            ? taille_image - taille_carte
                            : static_cast<int>(std::floor(0.9 * taille_carte));
    barre.LargeChange = std::max(barre.LargeChange, 1);
    barre.Visible = true;
}

}  // namespace

Plateau plateau_concu(const Carte& carte)
{
    Plateau p;
    const auto n = static_cast<std::size_t>(carte.nb_pays()) + 1;
    p.pays.resize(n);
    p.inv.resize(n);
    p.rond.resize(n);
    p.bulle_rond.resize(n);
    p.miniature.resize(n);
    p.drapeau.resize(n);
    p.carte.Visible = true;
    p.Image_principale = {};
    dimensionner(p.Image_principale, LARGEUR_CARTE, HAUTEUR_CARTE);
    p.Image_principale.Visible = true;
    p.Image_principale.Picture = {Sorte_image::carte, 0};

    for (std::int16_t i = 1; i <= carte.nb_pays(); ++i) {
        const Geometrie_pays& g = carte.geometrie[i];
        placer(p.pays[i], {g.gauche_pays, g.haut_pays, g.pays.largeur, g.pays.hauteur});
        p.pays[i].Picture = {Sorte_image::pays, i};
        placer(p.inv[i], {g.gauche_pays, g.haut_pays, g.inv.largeur, g.inv.hauteur});
        p.inv[i].Picture = {Sorte_image::inv, i};
        placer(p.rond[i], {g.gauche_rond, g.haut_rond, TAILLE_ROND, TAILLE_ROND});
        p.rond[i].Picture = {Sorte_image::rond, 0};
        dimensionner(p.miniature[i], g.miniature.largeur, g.miniature.hauteur);
    }

    p.barre_h.Height = 15;
    p.barre_v.Width = 14;

    dimensionner(p.que_faire, 200, 26);
    p.que_faire.Caption = "Trouvez-moi...";
    p.que_faire.FontSize = 12;
    dimensionner(p.Element_recherche, 200, 188);
    dimensionner(p.Image_recherchee, 200, 188);
    dimensionner(p.Texte_a_chercher, 200, 55);
    p.Texte_a_chercher.Caption = "France";
    p.Texte_a_chercher.FontSize = 12;

    dimensionner(p.boite_restants, 127, 74);
    ranger_chiffres(p.boite_restants, std::array{&p.Reste[3], &p.Reste[2], &p.Reste[1]});
    dimensionner(p.Boite_score, largeur_score, hauteur_score);
    ranger_chiffres(p.Boite_score,
                    std::array{&p.Digit[0], &p.Digit[6], &p.Digit[5], &p.Digit[4], &p.Digit[3], &p.Digit[2], &p.Digit[1]});
    dimensionner(p.Bouton_gruge, 60, 45);
    p.Bouton_gruge.Picture = {Sorte_image::icone_gruge, 0};

    placer_panneau_param(p, 0, 0);
    const char* legendes[12] = {
        "",
        "Paramétrage du jeu",
        "Cliquez sur les pays pour jouer avec eux (ronds jaunes) ou pour les éliminer du jeu "
        "(ronds rouges). Ensuite, sélectionnez les étapes de jeu à retenir, ainsi que leur ordre.",
        "Nom du fichier paramétrage :",
        "Pays",
        "Capitales",
        "Drapeaux",
        "1er",
        "2ème",
        "3ème",
        "Ce paramétrage et les scores associés doivent être sauvegardés sur disque",
        "Ce paramétrage doit être utilisé lors des prochains démarrages du jeu",
    };
    for (int k = 1; k <= 11; ++k) p.LBL_Param[k].Caption = legendes[k];
    p.LBL_Param[1].FontSize = 12;
    p.Bouton[10].Value = 1;
    p.Bouton[11].Value = 1;
    p.BTN[1].Caption = "OK";
    p.BTN[2].Caption = "Annuler";
    return p;
}

Disposition disposition_de(const Jeu& jeu)
{
    return {{jeu.largeur_disposee > 0 ? jeu.largeur_disposee : jeu.largeur_ecran,
             jeu.hauteur_disposee > 0 ? jeu.hauteur_disposee : jeu.hauteur_ecran},
            jeu.carte_pleine_largeur};
}

void dimensionner_carte(Plateau& p, const Disposition& d)
{
    const int W = d.taille.largeur;
    const int H = d.taille.hauteur;

    p.carte.Width = d.carte_pleine_largeur ? W - 100 : W - p.Boite_score.Width - 100;
    p.carte.Height = static_cast<int>(std::floor(H * 0.8));
    p.carte.Top = static_cast<int>(std::floor(H * 0.05));
    p.carte.Left = 10;

    regler_axe(p.carte.Width, p.Image_principale.Width, p.barre_h);
    if (p.barre_h.Visible) {
        p.barre_h.Width = p.carte.Width;
        p.barre_h.Top = p.carte.Top + p.carte.Height;
        p.barre_h.Left = p.carte.Left;
        p.barre_h.SmallChange = std::max(p.barre_h.LargeChange / 5, 1);
    }

    regler_axe(p.carte.Height, p.Image_principale.Height, p.barre_v);
    if (p.barre_v.Visible) {
        p.barre_v.Top = p.carte.Top;
        p.barre_v.Left = p.carte.Left + p.carte.Width;
        // 15 pixels shorter than the map window whether or not barre_h is shown.
        p.barre_v.Height = p.carte.Height - p.barre_h.Height;
        p.barre_v.SmallChange = p.barre_v.LargeChange;
    }
}

void disposer_panneau_droite(Plateau& p, const Disposition& d)
{
    const int W = d.taille.largeur;
    const int T0 = p.carte.Top;

    p.que_faire.Top = T0;
    p.que_faire.Left = W - 50 - p.Boite_score.Width + (p.Boite_score.Width - p.que_faire.Width) / 2;
    p.Element_recherche.Top = p.que_faire.Top + 2 * p.que_faire.Height;
    p.Element_recherche.Left = p.que_faire.Left;
    p.Texte_a_chercher.Left = p.Element_recherche.Left;
    p.boite_restants.Top = p.Element_recherche.Top + p.Element_recherche.Height + p.Boite_score.Height;
    p.boite_restants.Left = static_cast<int>(std::floor(
        p.Element_recherche.Left + (p.Element_recherche.Width - p.Boite_score.Width) / 2.0));
    p.Bouton_gruge.Top = static_cast<int>(
        std::floor(p.boite_restants.Top + (p.boite_restants.Height - p.Bouton_gruge.Height) / 2.0));
    p.Bouton_gruge.Left = p.boite_restants.Left + p.Boite_score.Width - p.Bouton_gruge.Width;
    p.Boite_score.Left = p.boite_restants.Left;
    p.Boite_score.Top = p.boite_restants.Top + ecart_cadres;

    placer_panneau_param(p, p.que_faire.Left, T0);
}

void dimensionner_carte(Jeu& jeu) { dimensionner_carte(jeu.plateau, disposition_de(jeu)); }
void disposer_panneau_droite(Jeu& jeu) { disposer_panneau_droite(jeu.plateau, disposition_de(jeu)); }

void disposer_ecran(Jeu& jeu)
{
    Plateau& p = jeu.plateau;
    dimensionner_carte(jeu);
    disposer_panneau_droite(jeu);
    if (p.barre_h.Value != 0) regler_barre_h(jeu, 0);
    if (p.barre_v.Value != 0) regler_barre_v(jeu, 0);
    placer_pays(jeu);
}

void placer_pays(Jeu& jeu)
{
    Plateau& p = jeu.plateau;
    if (p.rond[1].Left != colonne_rond_1) {
        jeu.port.message(
            "Pour une raison indéterminée - vous vous trouvez probablement en limites de capacité "
            "mémoire de votre carte graphique ou de votre machine - l'affichage est décalé\n"
            "Le programme va tenter de forcer l'affichage à des valeurs correctes ; merci de me "
            "tenir au courant du résultat !\n"
            "Écrivez-nous en ouvrant un ticket sur le dépôt du projet Les pays d'Ostral.",
            "Erreur inexpliquée", Icone::information);
    }
    for (int i = 1; i <= jeu.carte->nb_pays(); ++i) {
        const Geometrie_pays& g = jeu.carte->geometrie[i];
        p.pays[i].Top = g.haut_pays;
        p.pays[i].Left = g.gauche_pays;
        p.rond[i].Top = g.haut_rond;
        p.rond[i].Left = g.gauche_rond;
        p.inv[i].Top = p.pays[i].Top;
        p.inv[i].Left = p.pays[i].Left;
    }
    // The stacking order (map, then each pays/inv pair, then every circle) is
    // the fixed drawing order of the map view.
}
