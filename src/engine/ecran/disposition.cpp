#include "engine/ecran/disposition.hpp"

#include <algorithm>
#include <cmath>

#include "data/carte.hpp"
#include "engine/socle/jeu.hpp"
#include "engine/ecran/navigation.hpp"

namespace {

constexpr int ecart_cadres = 86;  // designed distance between the two counter frames
constexpr int colonne_rond_1 = 419;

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
