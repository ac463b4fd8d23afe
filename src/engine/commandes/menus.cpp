#include "engine/commandes/menus.hpp"

#include "engine/ecran/affichage.hpp"
#include "engine/ecran/disposition.hpp"
#include "engine/regles/fin_partie.hpp"
#include "engine/socle/jeu.hpp"

void revision(Jeu& jeu)
{
    if (!confirmer_abandon(jeu)) return;
    jeu.mode_jeu = Mode_jeu::revision;
    jeu.niveau = Niveau::facile;
    preparer_etape(jeu);
    cacher_panneau(jeu);
    jeu.carte_pleine_largeur = true;
    dimensionner_carte(jeu);
    afficher_pays(jeu);
}

void aide(Jeu& jeu)
{
    jeu.plateau.aide_contexte = Sujet_aide::general;
    jeu.port.ouvrir_aide(jeu.fichier_aide, numero(jeu.plateau.aide_contexte));
}

void aide_F1(Jeu& jeu, int sujet_element)
{
    jeu.port.ouvrir_aide(jeu.fichier_aide, sujet_element != numero(Sujet_aide::aucun) ? sujet_element : numero(jeu.plateau.aide_contexte));
}

void a_propos(Jeu& jeu)
{
    jeu.port.message("Carte d'Ostral " + version_jeu +
                         "\n"
                         "Jeu libre de l'équipe des pays d'Ostral ; carte dessinée d'après les "
                         "données publiques Natural Earth\n"
                         "Nos autres jeux et les nouvelles versions : le dépôt du projet Les pays "
                         "d'Ostral\n"
                         "Suggestions et nouvelles des mises à jour : ouvrez un ticket sur ce même "
                         "dépôt",
                     "A propos...", Icone::information);
}
