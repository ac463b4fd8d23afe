/*
 * Wraps game-file writes so that a failure becomes a message rather than a stop. ecrire_fichier
 * replaces the file with freshly built bytes, and mettre_a_jour updates it through
 * mettre_a_jour_fichier. Both go through ecrire_et_signaler, which turns a thrown Erreur_trop_long
 * or a failed Ecriture into a message and false.
 */
#include "engine/socle/ecriture.hpp"

#include "engine/socle/jeu.hpp"
#include "files/enregistrements.hpp"
#include "files/fichiers.hpp"

namespace {

void signaler_texte_trop_long(Port& port, const std::string& chemin)
{
    port.message("Un texte est trop long pour être enregistré dans le fichier « " + chemin + " » ; rien n'a été écrit.",
                 "Ecriture impossible", Icone::exclamation);
}

void signaler_ecriture_impossible(Port& port, const std::string& chemin, const std::string& raison)
{
    port.message("Le fichier « " + chemin + " » n'a pas pu être écrit (" + raison +
                     ") ; le jeu continue sans l'enregistrer.",
                 "Ecriture impossible", Icone::exclamation);
}

// The outcome of a write made by `ecrire`, told to the player when it failed.
template <typename Ecrire>
bool ecrire_et_signaler(Port& port, const std::string& chemin, Ecrire ecrire)
{
    Ecriture ecriture;
    // Only Erreur_trop_long is caught; any other exception leaves this function.
    try {
        ecriture = ecrire();
    } catch (const Erreur_trop_long&) {
        signaler_texte_trop_long(port, chemin);
        return false;
    }
    // A failed Ecriture tests false and carries the reason shown to the player.
    if (!ecriture) {
        signaler_ecriture_impossible(port, chemin, ecriture.raison);
        return false;
    }
    return true;
}

}  // namespace

bool ecrire_fichier(Jeu& jeu, const std::string& chemin, const std::function<std::string()>& octets)
{
    return ecrire_et_signaler(jeu.port, chemin, [&] { return remplacer_fichier(chemin, octets()); });
}

bool mettre_a_jour(Port& port, const std::string& chemin, std::size_t limite, const Modification& modifier)
{
    return ecrire_et_signaler(port, chemin, [&] { return mettre_a_jour_fichier(chemin, limite, modifier); });
}
