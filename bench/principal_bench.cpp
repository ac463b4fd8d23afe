#include <benchmark/benchmark.h>

#include <QApplication>

#include <filesystem>
#include <random>

#include "engine/socle/jeu.hpp"
#include "engine/regles/meilleurs_scores.hpp"
#include "engine/regles/nouvelle_partie.hpp"
#include "files/fichier_infos.hpp"
#include "engine/commandes/demarrage.hpp"
#include "port_bench.hpp"

Reponse Port_bench::message(const std::string&, const std::string&, Icone, Boutons boutons)
{
    return boutons == Boutons::ok ? Reponse::ok : Reponse::oui;
}

void Port_bench::jouer_son(const std::string&) {}

void Port_bench::nouvelle_partie(Modele_nouvelle_partie& modele)
{
    modele.boite_nom_joueur = "Mesure";
    modele.niveau_facile = true;
    modele.ok();
}

void Port_bench::affichage_scores(Modele_scores& modele) { modele.ok(); }

void preparer_dossier_de_jeu()
{
    std::random_device alea;
    const auto dossier = std::filesystem::temp_directory_path() / ("ostral-bench-" + std::to_string(alea()));
    std::filesystem::create_directories(dossier);
    std::filesystem::current_path(dossier);
    Port_bench port;
    Jeu jeu(port);
    charger_noms_pays(jeu.table_pays, *jeu.carte);
    creer_fichier_infos(jeu);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    preparer_dossier_de_jeu();
    // The map's size chosen here stays in the game folder, not in the player's settings.
    qputenv("XDG_CONFIG_HOME", std::filesystem::current_path().string().c_str());
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
