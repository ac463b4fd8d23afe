// The letters of the menus: one per caption where the menu leaves one free,
// never the same twice in a menu, and the captions otherwise as they were.
#include "engine/commandes/mnemoniques.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

using Libelles = std::vector<std::string>;

TEST(Mnemoniques, chaque_libelle_prend_la_premiere_lettre_libre_d_un_de_ses_mots)
{
    struct Cas {
        const char* quoi;
        Libelles libelles;
        Libelles attendus;
    };
    const Cas cas[] = {
        {"la barre: Aide prend une lettre du milieu, A propos n'en a plus de libre",
         {"Fichier", "Score", "Révision", "Paramétrer", "Outils", "Affichage", "Aide", "A propos"},
         {"&Fichier", "&Score", "&Révision", "&Paramétrer", "&Outils", "&Affichage", "A&ide", "A propos"}},
        {"Fichier",
         {"Nouvelle Partie", "Enregistrer la partie en cours", "Lire une partie entamée", "Quitter"},
         {"&Nouvelle Partie", "&Enregistrer la partie en cours", "&Lire une partie entamée", "&Quitter"}},
        {"Score: l'initiale d'un mot suivant avant toute autre lettre",
         {"Niveau en cours", "Niveau facile", "Niveau moyen", "Niveau difficile", "Remise à zéro",
          "Progrès des joueurs…"},
         {"&Niveau en cours", "Niveau &facile", "Niveau &moyen", "Niveau &difficile", "&Remise à zéro",
          "&Progrès des joueurs…"}},
        {"après une apostrophe, et sans tenir compte de la casse",
         {"compléter", "Lire", "Changer l'image", "CCC", "Étape"},
         {"&compléter", "&Lire", "Changer l'&image", "CCC", "É&tape"}},
        {"une lettre déjà marquée est gardée et réservée, même placée après",
         {"Quelque chose", "&Quitter", "Noir && blanc", "&& seul"},
         {"Quelque &chose", "&Quitter", "&Noir && blanc", "&& &seul"}},
        {"des chiffres", {"100 %", "150 %", "200 %", "Ajuster à la fenêtre"},
         {"&100 %", "1&50 %", "&200 %", "&Ajuster à la fenêtre"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(avec_mnemoniques(c.libelles), c.attendus);
    }
}

// What the player reads: the markers gone, "&&" shown as "&".
std::string lu(const std::string& libelle)
{
    std::string texte;
    for (std::size_t i = 0; i < libelle.size(); ++i) {
        if (libelle[i] == '&' && i + 1 < libelle.size()) ++i;
        texte += libelle[i];
    }
    return texte;
}

TEST(Mnemoniques, jamais_deux_fois_la_meme_lettre_et_le_texte_lu_ne_change_pas)
{
    const Libelles menu{"Afficher le paramétrage courant", "Recharger un paramétrage existant",
                        "Paramétrer le jeu",   "Revenir au paramétrage habituel",
                        "Rejouer",             "Rien",
                        "Paramètres",          "&Ajouter"};
    const Libelles marques = avec_mnemoniques(menu);
    std::string lettres;
    for (std::size_t k = 0; k < menu.size(); ++k) {
        EXPECT_EQ(lu(marques[k]), lu(menu[k]));
        const auto marque = marques[k].find('&');
        if (marque != std::string::npos)
            lettres += static_cast<char>(std::tolower(static_cast<unsigned char>(marques[k][marque + 1])));
    }
    std::string uniques = lettres;
    std::sort(uniques.begin(), uniques.end());
    EXPECT_EQ(std::unique(uniques.begin(), uniques.end()), uniques.end()) << lettres;
    EXPECT_EQ(lettres.size(), menu.size());  // every caption here has a free letter
}

}  // namespace
