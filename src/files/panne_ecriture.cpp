#include "files/panne_ecriture.hpp"

namespace {

struct Panne {
    Etape_ecriture etape;
    int code;
};

thread_local std::optional<Panne> panne;

}  // namespace

Panne_ecriture::Panne_ecriture(Etape_ecriture etape, int code_erreur) { panne = Panne{etape, code_erreur}; }

Panne_ecriture::~Panne_ecriture() { panne.reset(); }

std::optional<int> panne_prevue(Etape_ecriture etape)
{
    if (panne && panne->etape == etape) return panne->code;
    return std::nullopt;
}
