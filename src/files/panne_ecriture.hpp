#pragma once
// Makes the next replacements of files fail at one step, as a full disk or a
// lost device would, so that every failure branch can be tried.
#include <optional>

enum class Etape_ecriture { ouverture, ecriture, synchronisation, renommage };

class Panne_ecriture {
public:
    Panne_ecriture(Etape_ecriture etape, int code_erreur);
    ~Panne_ecriture();
    Panne_ecriture(const Panne_ecriture&) = delete;
    Panne_ecriture& operator=(const Panne_ecriture&) = delete;
};

// The error code the step must fail with, if a failure was asked for it.
std::optional<int> panne_prevue(Etape_ecriture etape);
