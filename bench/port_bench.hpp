#pragma once
// The desktop port, with every question answered at once and the two windows
// of a game (new game, best scores) filled in without waiting for a player.
#include <string>

#include "app/port_qt.hpp"

class Port_bench : public Port_qt {
public:
    Reponse message(const std::string& texte, const std::string& titre, Icone icone, Boutons boutons) override;
    void jouer_son(const std::string& chemin) override;
    void nouvelle_partie(Modele_nouvelle_partie& modele) override;
    void affichage_scores(Modele_scores& modele) override;
};

// Makes a fresh game folder, holding the information file, the working directory.
void preparer_dossier_de_jeu();
