#pragma once
// A game started as the program does it, in a fresh empty folder, on a
// 1024 x 768 screen unless the test says otherwise, on the map of 2001 unless
// it says which, with the scripted port and the few moves that scripted games
// are made of.
#include <gtest/gtest.h>

#include <string>

#include "core/dossier_temporaire.hpp"
#include "data/carte.hpp"
#include "engine/commandes/choix_carte.hpp"
#include "engine/commandes/demarrage.hpp"
#include "engine/socle/jeu.hpp"
#include "engine/regles/meilleurs_scores.hpp"
#include "engine/regles/nouvelle_partie.hpp"
#include "engine/regles/reponse.hpp"
#include "core/port_factice.hpp"

enum class Choix_niveau { facile, moyen, difficile, apprentissage };

class Jeu_demarre : public ::testing::Test {
protected:
    Dossier_temporaire dossier;
    Port_factice port;
    Jeu jeu{port};
    int fenetres_scores = 0;
    Modele_scores scores_vus;  // the last best-scores window shown

    explicit Jeu_demarre(const Carte& carte = carte_2001())
    {
        adopter_carte(jeu, carte);
        port.sur_scores = [this](Modele_scores& m) {
            ++fenetres_scores;
            scores_vus = m;
            m.ok();
        };
        demarrer(1024, 768);
    }

    // The program's start on a screen of this size: splash window, then main window.
    void demarrer(int largeur, int hauteur)
    {
        port.ecran = {largeur, hauteur, 32};
        preparer_ecran_attente(jeu);
        charger_ecran_principal(jeu);
        oublier();
    }

    // Forgets what has been shown and played so far.
    void oublier()
    {
        port.messages.clear();
        port.sons.clear();
        port.pointeurs.clear();
    }

    // "Nouvelle Partie", answered with this name and level.
    void commencer(Choix_niveau choix, const std::string& nom = "Alice")
    {
        port.sur_nouvelle_partie = [choix, nom](Modele_nouvelle_partie& m) {
            m.boite_nom_joueur = nom;
            m.niveau_facile = choix == Choix_niveau::facile;
            m.niveau_moyen = choix == Choix_niveau::moyen;
            m.niveau_difficile = choix == Choix_niveau::difficile;
            m.Niveau_apprentissage = choix == Choix_niveau::apprentissage;
            m.ok();
        };
        nouvelle_partie_commande(jeu);
    }

    // Excludes every country but these, as the settings would.
    void jouer_seulement(std::initializer_list<int> pays)
    {
        for (int i = 1; i <= nb_pays(jeu.table_pays); ++i) jeu.table_pays[i].exclu = -1;
        for (int i : pays) jeu.table_pays[i].exclu = 0;
    }

    void bien_repondre() { clic_rond(jeu, jeu.pays_cherche); }

    // A country still to find that is not the one asked.
    std::int16_t autre_pays_a_trouver() const
    {
        for (std::int16_t i = 1; i <= nb_pays(jeu.table_pays); ++i)
            if (jeu.table_pays[i].etat == 0 && i != jeu.pays_cherche) return i;
        ADD_FAILURE() << "aucun autre pays à trouver";
        return 0;
    }

    void mal_repondre() { clic_rond(jeu, autre_pays_a_trouver()); }

    std::string dernier_message() const { return port.messages.empty() ? "" : port.messages.back().texte; }

    int visibles(const std::vector<Image>& images) const
    {
        int n = 0;
        for (int i = 1; i <= nb_pays(jeu.table_pays); ++i) n += images[i].Visible;
        return n;
    }
};
