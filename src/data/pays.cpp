#include "data/pays.hpp"

namespace {

struct Noms {
    const char* nom_officiel;
    const char* capitale;
};

constexpr std::array<Noms, NB_PAYS> noms{{
    {"République d'Albanie", "Tirana"},
    {"République Fédérale d'Allemagne", "Berlin"},
    {"République d'Autriche", "Vienne"},
    {"Royaume de Belgique", "Bruxelles"},
    {"République de Biélorussie", "Minsk"},
    {"République de Bosnie-Herzégovine", "Sarajevo"},
    {"République Fédérale de Yougoslavie", "Belgrade"},
    {"République de Bulgarie", "Sofia"},
    {"République de Croatie", "Zagreb"},
    {"Royaume du Danemark", "Copenhague"},
    {"Royaume d'Espagne", "Madrid"},
    {"République d'Estonie", "Tallinn"},
    {"République de Finlande", "Helsinki"},
    {"République française", "Paris"},
    {"République hellénique", "Athènes"},
    {"Royaume des Pays-Bas", "Amsterdam"},
    {"République de Hongrie", "Budapest"},
    {"Irlande", "Dublin"},
    {"République d'Islande", "Reykjavik"},
    {"République italienne", "Rome"},
    {"République de Lettonie", "Riga"},
    {"Grand-Duché de Luxembourg", "Luxembourg"},
    {"République de Macédoine", "Skopje"},
    {"République de Moldavie", "Chisinau"},
    {"Royaume de Norvège", "Oslo"},
    {"République de Pologne", "Varsovie"},
    {"République portugaise", "Lisbonne"},
    {"Roumanie", "Bucarest"},
    {"Fédération de Russie", "Moscou"},
    {"République slovaque", "Bratislava"},
    {"République de Slovénie", "Ljubljana"},
    {"Royaume de Suède", "Stockholm"},
    {"Confédération suisse", "Berne"},
    {"République Tchèque", "Prague"},
    {"République turque", "Ankara"},
    {"Royaume Uni de Grande Bretagne et d'Irlande du Nord", "Londres"},
    {"Ukraine", "Kiev"},
    {"République de Lituanie", "Vilnius"},
    {"Principauté d'Andorre", "Andorre la Vieille"},
    {"Principauté de Monaco", "Monaco"},
    {"République de Saint-Marin", "Saint-Marin"},
    {"Etat de la cité du Vatican", "Vatican"},
    {"Principauté de Liechtenstein", "Vaduz"},
    {"République de Chypre", "Nicosie"},
    {"République de Malte", "La Valette"},
}};

}  // namespace

void charger_noms_pays(Table_pays& table_pays)
{
    for (int i = 1; i <= NB_PAYS; ++i) {
        table_pays[i].nom_officiel = noms[i - 1].nom_officiel;
        table_pays[i].capitale = noms[i - 1].capitale;
    }
}
