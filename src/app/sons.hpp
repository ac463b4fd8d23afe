#pragma once
// Sound playback through libcanberra: asynchronous, and silent when there is
// no audio device or no file.
#include <QObject>

#include <string>

struct ca_context;

class Lecteur_sons {
public:
    Lecteur_sons();
    ~Lecteur_sons();
    Lecteur_sons(const Lecteur_sons&) = delete;
    Lecteur_sons& operator=(const Lecteur_sons&) = delete;

    void jouer(const std::string& chemin);

private:
    void ouvrir();

    ca_context* contexte_ = nullptr;
    bool ouverture_tentee_ = false;
    QObject garde_;  // ends the pending opening with the player
};
