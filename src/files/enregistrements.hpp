#pragma once
// Files of fixed-size records: one value (or a packed group) per record from
// its first byte; little-endian Integers (2 bytes) and Longs (4 bytes);
// Strings as a 2-byte length then Windows-1252 bytes.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

constexpr std::size_t TAILLE_ENREGISTREMENT = 128;

// A record or value that cannot be read: the file is not interpretable.
struct Erreur_format : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A value that does not fit in its record; nothing is written.
struct Erreur_trop_long : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Ecrivain_enregistrements {
public:
    explicit Ecrivain_enregistrements(std::size_t taille = TAILLE_ENREGISTREMENT);

    // Starts the next record; the values that follow are packed into it.
    Ecrivain_enregistrements& nouveau();
    Ecrivain_enregistrements& entier(std::int16_t valeur);
    Ecrivain_enregistrements& long_(std::int32_t valeur);
    Ecrivain_enregistrements& chaine(std::string_view utf8);

    const std::string& octets() const { return octets_; }

private:
    void ajouter(std::string_view brut);

    std::size_t taille_;
    std::size_t debut_ = 0;  // offset of the current record
    std::size_t pos_ = 0;    // next free byte in it
    bool ouvert_ = false;
    std::string octets_;
};

// Every read is bounded by its record and by the end of the data.
class Lecteur_enregistrements {
public:
    explicit Lecteur_enregistrements(std::string_view octets,
                                     std::size_t taille = TAILLE_ENREGISTREMENT);

    bool reste_enregistrement() const;  // is there a record after the current one?
    // Moves to the next record (the first on the first call).
    Lecteur_enregistrements& nouveau();
    std::int16_t entier();
    std::int32_t long_();
    std::string chaine();  // returned as UTF-8

private:
    std::string_view prendre(std::size_t n);

    std::string_view octets_;
    std::size_t taille_;
    std::size_t suivant_ = 0;  // offset of the next record
    std::size_t fin_ = 0;      // end of the current record (bounded by the data)
    std::size_t pos_ = 0;
};
