#include "engine/ecran/redisposition.hpp"

#include "engine/ecran/disposition.hpp"
#include "engine/socle/jeu.hpp"
#include "engine/ecran/navigation.hpp"

namespace {

struct Ecart {
    int x, y;
};

Ecart ecart(const Controle& c, const Controle& repere) { return {c.Left - repere.Left, c.Top - repere.Top}; }

void replacer(Controle& c, const Controle& repere, Ecart e)
{
    c.Left = repere.Left + e.x;
    c.Top = repere.Top + e.y;
}

}  // namespace

void redisposer_ecran(Jeu& jeu, Taille_zone disposee, double fx, double fy)
{
    Plateau& p = jeu.plateau;
    const double x = p.barre_h.Value + fx * p.carte.Width;
    const double y = p.barre_v.Value + fy * p.carte.Height;
    // The stage set-up places the question's picture and text under the heading.
    const Ecart element = ecart(p.Element_recherche, p.que_faire);
    const Ecart texte = ecart(p.Texte_a_chercher, p.que_faire);

    jeu.largeur_disposee = disposee.largeur;
    jeu.hauteur_disposee = disposee.hauteur;
    dimensionner_carte(jeu);
    disposer_panneau_droite(jeu);
    replacer(p.Element_recherche, p.que_faire, element);
    replacer(p.Texte_a_chercher, p.que_faire, texte);

    // A bar that the map no longer needs is hidden and goes back to 0.
    regler_barre_h(jeu, p.barre_h.Visible ? arrondi_pair(x - fx * p.carte.Width) : 0);
    regler_barre_v(jeu, p.barre_v.Visible ? arrondi_pair(y - fy * p.carte.Height) : 0);
}
