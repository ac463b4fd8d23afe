#pragma once
// A scripted port: records what the rules showed and played, and answers from
// a script. An unscripted question or window fails the test.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/socle/port.hpp"

struct Message_vu {
    std::string texte;
    std::string titre;
    Icone icone;
    Boutons boutons;
};

class Port_factice : public Port {
public:
    std::vector<Message_vu> messages;
    std::deque<Reponse> reponses;  // answers to Yes/No questions, in order
    std::vector<std::string> sons;
    std::vector<std::pair<std::string, int>> aides;
    int fermetures = 0;
    std::vector<bool> pointeurs;

    Metriques_ecran ecran{1024, 768, 32};
    std::vector<Mode_ecran> modes;
    std::vector<std::string> volumes{"/"};
    std::uint64_t graine = 0;
    std::deque<double> tirages;  // values of hasard(), in order; 0 when empty
    // Built-in data files by name; the ones not given come from assets/.
    std::map<std::string, std::optional<std::string>> ressources;
    std::vector<const Carte*> cartes_des_images;  // each map whose pictures were chosen, in order

    std::function<void(Modele_nouvelle_partie&)> sur_nouvelle_partie;
    std::function<void(Modele_scores&)> sur_scores;
    std::function<void(Modele_partie_en_cours&)> sur_partie_en_cours;
    std::function<void(Modele_parametrage&)> sur_parametrage;
    std::function<void(Modele_fiche&)> sur_fiche;
    std::function<void(Modele_editeur_fiche&)> sur_editeur_fiche;
    std::function<void(Modele_progres&)> sur_progres;
    // Runs while a message is on screen, before it is answered.
    std::function<void(const Message_vu&)> sur_message;

    Reponse message(const std::string& texte, const std::string& titre, Icone icone,
                    Boutons boutons) override
    {
        const Message_vu vu{texte, titre, icone, boutons};
        messages.push_back(vu);
        if (sur_message) sur_message(vu);
        if (boutons == Boutons::ok) return Reponse::ok;
        if (reponses.empty()) {
            ADD_FAILURE() << "question sans réponse prévue : " << texte;
            return Reponse::non;
        }
        const Reponse r = reponses.front();
        reponses.pop_front();
        return r;
    }
    void jouer_son(const std::string& chemin) override { sons.push_back(chemin); }
    void ouvrir_aide(const std::string& fichier, int sujet) override { aides.emplace_back(fichier, sujet); }
    void pointeur_occupe(bool occupe) override { pointeurs.push_back(occupe); }
    void fermer_programme() override { ++fermetures; }
    Metriques_ecran metriques_ecran() override { return ecran; }
    Zone_ecran zone_libre() override { return {0, 0, ecran.largeur, ecran.hauteur}; }
    std::vector<Mode_ecran> modes_affichage() override { return modes; }
    std::vector<std::string> lecteurs() override { return volumes; }
    std::optional<std::string> ressource(const std::string& nom) override
    {
        if (const auto r = ressources.find(nom); r != ressources.end()) return r->second;
        std::ifstream flux(std::string(OSTRAL_SOURCE_DIR) + "/assets/" + nom, std::ios::binary);
        if (!flux) return std::nullopt;
        std::ostringstream contenu;
        contenu << flux.rdbuf();
        return contenu.str();
    }
    std::uint64_t heure = 123456789;  // nanoseconds since 1970
    void images_de_carte(const Carte& carte, Plateau&) override { cartes_des_images.push_back(&carte); }
    std::uint64_t horloge() override { return heure; }
    std::int32_t decalage = 0;  // seconds east of UTC
    std::int32_t decalage_horaire(std::uint64_t) override { return decalage; }
    void semer_hasard(std::uint64_t g) override { graine = g; }
    double hasard() override
    {
        if (tirages.empty()) return 0.0;
        const double r = tirages.front();
        tirages.pop_front();
        return r;
    }

    void nouvelle_partie(Modele_nouvelle_partie& m) override { lancer(sur_nouvelle_partie, m, "nouvelle partie"); }
    void affichage_scores(Modele_scores& m) override { lancer(sur_scores, m, "meilleurs scores"); }
    void partie_en_cours(Modele_partie_en_cours& m) override { lancer(sur_partie_en_cours, m, "partie en cours"); }
    void parametrage(Modele_parametrage& m) override { lancer(sur_parametrage, m, "paramétrage"); }
    void fiche(Modele_fiche& m) override { lancer(sur_fiche, m, "fiche"); }
    void editeur_fiche(Modele_editeur_fiche& m) override { lancer(sur_editeur_fiche, m, "fiche d'un pays"); }
    void progres_joueurs(Modele_progres& m) override { lancer(sur_progres, m, "progrès des joueurs"); }

    // The sound file names played, without their folder.
    std::vector<std::string> noms_sons() const
    {
        std::vector<std::string> noms;
        for (const auto& s : sons) noms.push_back(s.substr(s.find_last_of('/') + 1));
        return noms;
    }

private:
    template <class M>
    static void lancer(const std::function<void(M&)>& script, M& modele, const char* quoi)
    {
        if (script)
            script(modele);
        else
            ADD_FAILURE() << "fenêtre « " << quoi << " » ouverte sans script";
    }
};
