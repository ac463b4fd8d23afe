// The window "Paramétrage de la partie", a thin view over its model.
#include "dialogs/dialogues.hpp"
#include "dialogs/fenetre_fichiers.hpp"
#include "engine/parametrage/dialogue_parametrage.hpp"

namespace {

using enum Controle_fichiers;

const Dessin_fenetre_fichiers dessin{
    "Parametrage",
    "Paramétrage de la partie",
    Sujet_aide::parametrage,
    {{
        {15, 2535, 1935, 315},    // Lecteur
        {0, 450, 1935, 1890},     // Repertoire
        {2190, 465, 1815, 2430},  // Fichier
        {2235, 3045, 1800, 330},  // Nom_fichier
        {0, 0, 4020, 330},        // Entete
        {45, 3840, 750, 540},     // Bouton_OK
        {2910, 3825, 1110, 510},  // Bouton_annuler
    }},
    {Bouton_annuler, Bouton_OK, Nom_fichier, Fichier, Repertoire, Lecteur},
};

}  // namespace

void executer_parametrage(QWidget* parent, Modele_parametrage& modele)
{
    Fenetre_fichiers<Modele_parametrage> fenetre(parent, modele, dessin);
    fenetre.exec();
}
