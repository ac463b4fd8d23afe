/*
 * Builds a file's bytes, replaces the file with them, and tells the player of either failure in a
 * message box instead of stopping the game.
 */
#include "engine/ecriture.hpp"

#include "engine/jeu.hpp"
#include "files/enregistrements.hpp"
#include "files/fichiers.hpp"

namespace {

void signaler_texte_trop_long(Jeu& jeu, const std::string& chemin)
{
    jeu.port.message("Un texte est trop long pour être enregistré dans le fichier « " + chemin +
                         " » ; rien n'a été écrit.",
                     "Ecriture impossible", Icone::exclamation);
}

void signaler_ecriture_impossible(Jeu& jeu, const std::string& chemin, const std::string& raison)
{
    jeu.port.message("Le fichier « " + chemin + " » n'a pas pu être écrit (" + raison +
                         ") ; le jeu continue sans l'enregistrer.",
                     "Ecriture impossible", Icone::exclamation);
}

}  // namespace

bool ecrire_fichier(Jeu& jeu, const std::string& chemin, const std::function<std::string()>& octets)
{
    std::string contenu;
    // The bytes are built before the file is touched, so a text too long leaves the file as it
    // was.
    try {
        contenu = octets();
    } catch (const Erreur_trop_long&) {
        signaler_texte_trop_long(jeu, chemin);
        return false;
    }
    // The result converts to false on failure and carries the reason shown to the player.
    if (const Ecriture ecriture = remplacer_fichier(chemin, contenu); !ecriture) {
        signaler_ecriture_impossible(jeu, chemin, ecriture.raison);
        return false;
    }
    return true;
}
