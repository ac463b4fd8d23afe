// The window "Sauvegarde de parties en cours", a thin view over its model.
#include "dialogs/dialogues.hpp"
#include "dialogs/fenetre_fichiers.hpp"
#include "engine/commandes/partie_en_cours.hpp"

namespace {

using enum Controle_fichiers;

const Dessin_fenetre_fichiers dessin{
    "Partie_en_cours",
    "Sauvegarde de parties en cours",
    Sujet_aide::general,
    {{
        {345, 2670, 1935, 315},   // Lecteur
        {330, 585, 1935, 1890},   // Repertoire
        {2520, 600, 1815, 2430},  // Fichier
        {2565, 3180, 1800, 330},  // Nom_fichier
        {330, 135, 4020, 330},    // Entete
        {375, 3975, 750, 540},    // Bouton_OK
        {3240, 3960, 1110, 510},  // Bouton_annuler
    }},
    {Lecteur, Repertoire, Fichier, Nom_fichier, Bouton_OK, Bouton_annuler},
};

}  // namespace

void executer_partie_en_cours(QWidget* parent, Modele_partie_en_cours& modele)
{
    Fenetre_fichiers<Modele_partie_en_cours> fenetre(parent, modele, dessin);
    fenetre.exec();
}
