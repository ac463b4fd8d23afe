#include "engine/regles/question.hpp"

#include <cmath>

#include "engine/socle/jeu.hpp"
#include "engine/ecran/navigation.hpp"

namespace {

// The k-th country still to find, in table order; 0 if there are fewer than k.
std::int16_t kieme_restant(const Table_pays& table, int k)
{
    int vus = 0;
    for (std::int16_t i = 1; i <= nb_pays(table); ++i)
        if (table[i].etat != -1 && ++vus == k) return i;
    return 0;
}

// A uniform draw of 1..n from a value of [0, 1), with the product in single
// precision. The value is taken as a single below 1, so that a double just
// under 1 cannot round up to 1 and reach n + 1.
int tirer_rang(double r, std::int16_t n)
{
    float r_simple = static_cast<float>(r);
    if (r_simple >= 1.0f) r_simple = std::nextafter(1.0f, 0.0f);
    const float produit = static_cast<float>(n) * r_simple;
    return static_cast<int>(std::floor(produit + 1.0f));
}

// Puts a picture of height h and width w in the middle of the question frame.
void centrer_dans_cadre(Jeu& jeu, std::int16_t h, std::int16_t w, Image_ref image)
{
    Image& cible = jeu.plateau.Image_recherchee;
    cible.Top = arrondi_pair((jeu.hauteur_cadre - h) / 2.0);
    cible.Height = h;
    cible.Left = arrondi_pair((jeu.largeur_cadre - w) / 2.0);
    cible.Width = w;
    cible.Picture = image;
}

void montrer_forme(Jeu& jeu, std::int16_t i)
{
    const Plateau& p = jeu.plateau;
    const bool trop_grand = p.inv[i].Width > jeu.largeur_cadre - 2 || p.inv[i].Height > jeu.hauteur_cadre - 2;
    const Controle& source = trop_grand ? p.miniature[i] : p.inv[i];
    centrer_dans_cadre(jeu, static_cast<std::int16_t>(source.Height), static_cast<std::int16_t>(source.Width),
                       {trop_grand ? Sorte_image::miniature : Sorte_image::inv, i});
}

}  // namespace

void tirer_question(Jeu& jeu)
{
    const std::int16_t n = jeu.nb_restants;
    if (n <= 0) return;

    int k = tirer_rang(jeu.port.hasard(), n);
    std::int16_t choisi = kieme_restant(jeu.table_pays, k);
    // Never the same country twice in a row while another remains: take its neighbour.
    if (choisi == jeu.pays_cherche && n > 1) {
        k = k > 1 ? k - 1 : 2;
        choisi = kieme_restant(jeu.table_pays, k);
    }
    if (choisi == 0) return;
    jeu.pays_cherche = choisi;
    if (est_etape(jeu.mode_jeu)) jeu.progres.question_posee(etape_du_mode(jeu.mode_jeu), choisi);

    const Donnees_pays& d = jeu.table_pays[choisi];
    switch (jeu.mode_jeu) {
    case Mode_jeu::pays:
        jeu.plateau.Texte_a_chercher.Caption = d.nom_officiel;
        if (jeu.niveau == Niveau::facile) montrer_forme(jeu, choisi);
        break;
    case Mode_jeu::capitales:
        jeu.plateau.Texte_a_chercher.Caption = d.capitale;
        break;
    case Mode_jeu::drapeaux:
        montrer_drapeau(jeu, choisi);
        break;
    default:
        break;
    }
}

void montrer_drapeau(Jeu& jeu, std::int16_t i)
{
    const Controle& drapeau = jeu.plateau.drapeau[i];
    auto h = static_cast<std::int16_t>(drapeau.Height);
    auto w = static_cast<std::int16_t>(drapeau.Width);
    const double hc = jeu.hauteur_cadre, lc = jeu.largeur_cadre;
    // Both reductions scale the frame's other side, not the flag's own.
    if (h > jeu.hauteur_cadre) {
        w = static_cast<std::int16_t>(arrondi_pair(hc / h * lc));
        h = jeu.hauteur_cadre;
    }
    if (w > jeu.largeur_cadre) {
        h = static_cast<std::int16_t>(arrondi_pair(lc / w * hc));
        w = jeu.largeur_cadre;
    }
    centrer_dans_cadre(jeu, h, w, {Sorte_image::drapeau, i});
}
