#include "app/sons.hpp"

#include <canberra.h>

#include <QTimer>

#include <filesystem>
#include <system_error>

Lecteur_sons::Lecteur_sons()
{
    // Connecting to the sound server takes a few milliseconds: done as soon as
    // the event loop runs, after the windows are up, and before the first
    // answer so that it does not wait either.
    QTimer::singleShot(0, &garde_, [this] { ouvrir(); });
}

void Lecteur_sons::ouvrir()
{
    if (ouverture_tentee_) return;
    ouverture_tentee_ = true;
    if (ca_context_create(&contexte_) != CA_SUCCESS) {
        contexte_ = nullptr;
        return;
    }
    ca_context_change_props(contexte_, CA_PROP_APPLICATION_NAME, "Les pays d'Ostral", nullptr);
    // A failure leaves the game silent.
    if (ca_context_open(contexte_) != CA_SUCCESS) {
        ca_context_destroy(contexte_);
        contexte_ = nullptr;
    }
}

Lecteur_sons::~Lecteur_sons()
{
    if (contexte_) ca_context_destroy(contexte_);
}

void Lecteur_sons::jouer(const std::string& chemin)
{
    ouvrir();
    if (!contexte_) return;
    std::error_code erreur;
    if (!std::filesystem::is_regular_file(chemin, erreur)) return;
    // Each sound cuts the previous one short, as a new answer should be heard at once.
    ca_context_cancel(contexte_, 1);
    ca_context_play(contexte_, 1, CA_PROP_MEDIA_FILENAME, chemin.c_str(), nullptr);
}
