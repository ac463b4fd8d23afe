#include "data/carte.hpp"

#include "data/pays_aujourdhui.hpp"
#include "data/version.hpp"

const Carte& carte_2001()
{
    static const Carte carte{
        Id_carte::europe_2001, "Europe de 2001", noms_pays_2001, geometrie_pays_2001, version_jeu,
        "OSTRAL.SCE",          "OSTRAL.INI",     "OSTRAL.INF",   "OSTRAL.PRG",        "",
        "atlas_2001.txt",      "atlas de 2001",  {LARGEUR_CARTE, HAUTEUR_CARTE},
    };
    return carte;
}

const Carte& carte_aujourdhui()
{
    // Its files follow the layouts of 2001 with their own header, so that
    // neither map ever reads the other's.
    static const Carte carte{
        Id_carte::europe_aujourdhui,
        "Europe d'aujourd'hui",
        noms_pays_aujourdhui,
        geometrie_pays_aujourdhui,
        "Version 3.00 - Europe au 1er janvier 2026",
        "OSTRAL26.SCE",
        "OSTRAL26.INI",
        "OSTRAL26.INF",
        "OSTRAL26.PRG",
        "aujourdhui/",
        "atlas_aujourdhui.txt",
        "atlas d'aujourd'hui",
        {LARGEUR_CARTE, HAUTEUR_CARTE},
    };
    return carte;
}

const Carte& carte_de(int numero)
{
    return numero == static_cast<int>(Id_carte::europe_aujourdhui) ? carte_aujourdhui() : carte_2001();
}

const Carte* carte_d_entete(std::string_view entete)
{
    for (const Carte* carte : {&carte_2001(), &carte_aujourdhui()})
        if (carte->entete == entete) return carte;
    return nullptr;
}

void charger_noms_pays(Table_pays& table_pays, const Carte& carte)
{
    table_pays.assign(static_cast<std::size_t>(carte.nb_pays()) + 1, Donnees_pays{});
    for (int i = 1; i <= carte.nb_pays(); ++i) {
        table_pays[i].nom_officiel = carte.noms[i - 1].nom_officiel;
        table_pays[i].capitale = carte.noms[i - 1].capitale;
    }
}
