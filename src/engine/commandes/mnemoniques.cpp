#include "engine/commandes/mnemoniques.hpp"

#include <optional>

namespace {

// Whatever the locale: a byte of a UTF-8 sequence is never one of these.
bool lettre_ascii(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

char touche(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Where the caption's own "&" marks its letter, if it has one.
std::optional<std::size_t> mnemonique(const std::string& libelle)
{
    for (std::size_t i = 0; i + 1 < libelle.size(); ++i) {
        if (libelle[i] != '&') continue;
        if (libelle[i + 1] != '&') return i + 1;
        ++i;  // "&&" is an ampersand shown as such
    }
    return std::nullopt;
}

// The first free letter at a place the test accepts.
template <typename Place_acceptee>
std::optional<std::size_t> libre(const std::string& libelle, const std::string& prises, Place_acceptee acceptee)
{
    for (std::size_t i = 0; i < libelle.size(); ++i) {
        if (libelle[i] == '&') {
            ++i;
            continue;
        }
        if (lettre_ascii(libelle[i]) && acceptee(i) && prises.find(touche(libelle[i])) == std::string::npos) return i;
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> avec_mnemoniques(const std::vector<std::string>& libelles)
{
    std::string prises;
    for (const std::string& l : libelles)
        if (const auto i = mnemonique(l)) prises += touche(l[*i]);

    std::vector<std::string> resultat = libelles;
    for (std::string& l : resultat) {
        if (mnemonique(l)) continue;
        // After a space or an apostrophe; an accented letter's bytes are part of the word.
        const auto debut_de_mot = [&l](std::size_t i) {
            return i == 0 || (!lettre_ascii(l[i - 1]) && static_cast<unsigned char>(l[i - 1]) < 0x80);
        };
        auto i = libre(l, prises, debut_de_mot);
        if (!i) i = libre(l, prises, [](std::size_t) { return true; });
        if (!i) continue;
        prises += touche(l[*i]);
        l.insert(*i, 1, '&');
    }
    return resultat;
}
