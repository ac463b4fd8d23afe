#include "files/fichier_infos.hpp"

#include "engine/jeu.hpp"
#include "files/enregistrements.hpp"
#include "files/fichiers.hpp"

namespace {

constexpr std::size_t TAILLE_FICHE = 650;

// Texts typed under Windows end their lines with CR LF; the sheet wants LF.
std::string lignes_unix(const std::string& texte)
{
    std::string sortie;
    sortie.reserve(texte.size());
    for (std::size_t k = 0; k < texte.size(); ++k)
        if (!(texte[k] == '\r' && k + 1 < texte.size() && texte[k + 1] == '\n')) sortie += texte[k];
    return sortie;
}

}  // namespace

void creer_fichier_infos(Jeu& jeu)
{
    jeu.port.message("Apparamment, le fichier facultatif d'information sur les pays n'existe pas ; "
                     "j'en recrée un, que vous pourrez compléter par la commande Outils du jeu",
                     "Création du fichier Info", Icone::information);
    const std::string texte =
        "Vous pouvez enregistrer les caractéristiques du pays par la commande 'Outils' du menu du jeu";
    Ecrivain_enregistrements ecrivain(TAILLE_FICHE);
    for (int i = 1; i <= NB_PAYS; ++i) ecrivain.nouveau().chaine(jeu.table_pays[i].nom_officiel).chaine(texte);
    if (!remplacer_fichier(nom_fichier_infos, ecrivain.octets()))
        signaler_ecriture_impossible(jeu, nom_fichier_infos);
}

std::string lire_texte_info(std::int16_t i)
{
    if (i < 1 || i > NB_PAYS) return {};
    const auto octets = lire_fichier(nom_fichier_infos);
    if (!octets) return {};
    try {
        Lecteur_enregistrements lecteur(*octets, TAILLE_FICHE);
        for (int k = 1; k < i; ++k) lecteur.nouveau();
        lecteur.nouveau().chaine();  // the name: the sheet takes it from the country table
        return lignes_unix(lecteur.chaine());
    } catch (const Erreur_format&) {
        return {};
    }
}
