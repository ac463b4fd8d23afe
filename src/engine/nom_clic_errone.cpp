#include "engine/nom_clic_errone.hpp"

#include "engine/jeu.hpp"

void nommer_clic_errone(Jeu& jeu, std::int16_t pays)
{
    Nom_clic_errone& nom = jeu.plateau.nom_clic_errone;
    const Donnees_pays& d = jeu.table_pays[pays];
    nom.pays = pays;
    nom.texte = jeu.mode_jeu == Mode_jeu::capitales ? d.capitale : d.nom_officiel;
    ++nom.numero;
}
