#include "engine/fichiers/fenetre_fichiers.hpp"

#include "engine/ecran/fenetre_centree.hpp"
#include "engine/socle/jeu.hpp"

namespace {

constexpr int touche_entree = 13;

}  // namespace

Modele_fenetre_fichiers::Modele_fenetre_fichiers(Jeu& j, const std::string& extension, int largeur, int hauteur)
    : jeu(j), selecteur(j.port, extension)
{
    fenetre = fenetre_centree(jeu, largeur, hauteur);
}

void Modele_fenetre_fichiers::Nom_fichier_KeyDown(int code_touche)
{
    if (code_touche == touche_entree) Bouton_OK_Click();
}
