#include "files/enregistrements.hpp"

#include <algorithm>

#include "files/texte_cp1252.hpp"

Ecrivain_enregistrements::Ecrivain_enregistrements(std::size_t taille) : taille_(taille) {}

Ecrivain_enregistrements& Ecrivain_enregistrements::nouveau()
{
    if (ouvert_) debut_ += taille_;
    ouvert_ = true;
    pos_ = debut_;
    // Filler bytes are zeros.
    octets_.resize(debut_ + taille_, '\0');
    return *this;
}

void Ecrivain_enregistrements::ajouter(std::string_view brut)
{
    if (!ouvert_) nouveau();
    if (pos_ + brut.size() > debut_ + taille_)
        throw Erreur_trop_long("valeur trop longue pour son enregistrement");
    std::copy(brut.begin(), brut.end(), octets_.begin() + static_cast<std::ptrdiff_t>(pos_));
    pos_ += brut.size();
}

Ecrivain_enregistrements& Ecrivain_enregistrements::entier(std::int16_t valeur)
{
    const auto v = static_cast<std::uint16_t>(valeur);
    const char brut[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    ajouter({brut, 2});
    return *this;
}

Ecrivain_enregistrements& Ecrivain_enregistrements::long_(std::int32_t valeur)
{
    const auto v = static_cast<std::uint32_t>(valeur);
    const char brut[4] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                          static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
    ajouter({brut, 4});
    return *this;
}

Ecrivain_enregistrements& Ecrivain_enregistrements::chaine(std::string_view utf8)
{
    const std::string texte = utf8_vers_cp1252(utf8);
    if (texte.size() + 2 > taille_) throw Erreur_trop_long("texte trop long pour son enregistrement");
    entier(static_cast<std::int16_t>(texte.size()));
    ajouter(texte);
    return *this;
}

Lecteur_enregistrements::Lecteur_enregistrements(std::string_view octets, std::size_t taille)
    : octets_(octets), taille_(taille)
{
}

bool Lecteur_enregistrements::reste_enregistrement() const { return suivant_ < octets_.size(); }

Lecteur_enregistrements& Lecteur_enregistrements::nouveau()
{
    if (!reste_enregistrement()) throw Erreur_format("enregistrement manquant");
    pos_ = suivant_;
    fin_ = std::min(suivant_ + taille_, octets_.size());
    suivant_ += taille_;
    return *this;
}

std::string_view Lecteur_enregistrements::prendre(std::size_t n)
{
    if (pos_ + n > fin_) throw Erreur_format("valeur hors de son enregistrement");
    const auto brut = octets_.substr(pos_, n);
    pos_ += n;
    return brut;
}

std::int16_t Lecteur_enregistrements::entier()
{
    const auto b = prendre(2);
    const auto v = static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[0]) |
                                              (static_cast<std::uint8_t>(b[1]) << 8));
    return static_cast<std::int16_t>(v);
}

std::int32_t Lecteur_enregistrements::long_()
{
    const auto b = prendre(4);
    std::uint32_t v = 0;
    for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<std::uint8_t>(b[k]);
    return static_cast<std::int32_t>(v);
}

std::string Lecteur_enregistrements::chaine()
{
    // The length is unsigned on disk; a negative Integer would be a huge count.
    const auto n = static_cast<std::uint16_t>(entier());
    return cp1252_vers_utf8(prendre(n));
}
