#include "engine/commandes/choix_carte.hpp"

#include "engine/commandes/demarrage.hpp"
#include "engine/ecran/disposition.hpp"
#include "engine/regles/fin_partie.hpp"
#include "engine/socle/jeu.hpp"
#include "engine/socle/releve.hpp"

void adopter_carte(Jeu& jeu, const Carte& carte)
{
    jeu.carte = &carte;
    jeu.plateau = plateau_concu(carte);
    charger_noms_pays(jeu.table_pays, carte);
    jeu.fichier_param = carte.fichier_param;
}

bool changer_de_carte(Jeu& jeu, const Carte& carte)
{
    if (&carte == jeu.carte || !confirmer_abandon(jeu)) return false;
    // A practice is made of the other map's countries; that map's usual settings come back with it.
    jeu.entrainement.reset();
    // What was played on the map left reaches its own record.
    jeu.progres.partie_finie();
    adopter_carte(jeu, carte);
    jeu.mode_jeu = Mode_jeu::aucun;
    jeu.pays_fiche = 0;
    initialiser_programme(jeu);
    return true;
}
