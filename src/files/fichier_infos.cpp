#include "files/fichier_infos.hpp"

#include "files/enregistrements.hpp"
#include "files/fichiers.hpp"

namespace {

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

std::string interpreter_texte_info(std::string_view octets, std::int16_t i)
{
    if (i < 1 || i > NB_PAYS || octets.size() > TAILLE_MAX_FICHIER_INFOS) return {};
    try {
        Lecteur_enregistrements lecteur(octets, TAILLE_FICHE);
        for (int k = 1; k < i; ++k) lecteur.nouveau();
        lecteur.nouveau().chaine();  // the name: the sheet takes it from the country table
        return lignes_unix(lecteur.chaine());
    } catch (const Erreur_format&) {
        return {};
    }
}

std::string lire_texte_info(std::int16_t i)
{
    const auto octets = lire_fichier(nom_fichier_infos, TAILLE_MAX_FICHIER_INFOS);
    return octets ? interpreter_texte_info(*octets, i) : std::string{};
}

std::string octets_fichier_infos(const Table_pays& table_pays, const std::string& texte)
{
    Ecrivain_enregistrements ecrivain(TAILLE_FICHE);
    for (int i = 1; i <= NB_PAYS; ++i) ecrivain.nouveau().chaine(table_pays[i].nom_officiel).chaine(texte);
    return ecrivain.octets();
}
