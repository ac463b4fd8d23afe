#include "files/fichier_infos.hpp"

#include "engine/jeu.hpp"
#include "files/fiches_infos.hpp"
#include "files/fichiers.hpp"

void creer_fichier_infos(Jeu& jeu)
{
    jeu.port.message("Apparamment, le fichier facultatif d'information sur les pays n'existe pas ; "
                     "j'en recrée un, que vous pourrez compléter par la commande Outils du jeu",
                     "Création du fichier Info", Icone::information);
    Fiches_infos fiches;
    for (int i = 1; i <= NB_PAYS; ++i) fiches[i] = {jeu.table_pays[i].nom_officiel, texte_fiche_attente};
    if (!remplacer_fichier(nom_fichier_infos, octets_fichier_infos(fiches)))
        signaler_ecriture_impossible(jeu, nom_fichier_infos);
}

std::string lire_texte_info(std::int16_t i)
{
    if (i < 1 || i > NB_PAYS) return {};
    const auto octets = lire_fichier(nom_fichier_infos);
    if (!octets) return {};
    const Fiches_lues lues = lire_fiches_infos(*octets);
    return lues.fiches[i] ? lues.fiches[i]->texte : std::string();
}
