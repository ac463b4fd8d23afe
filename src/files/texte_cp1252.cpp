#include "files/texte_cp1252.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Code points of bytes 0x80..0x9F; the five holes map to the C1 control of
// the same value so that any byte survives a round trip.
constexpr std::array<char32_t, 32> haut_cp1252{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void ajouter_utf8(std::string& sortie, char32_t c)
{
    if (c < 0x80) {
        sortie += static_cast<char>(c);
    } else if (c < 0x800) {
        sortie += static_cast<char>(0xC0 | (c >> 6));
        sortie += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        sortie += static_cast<char>(0xE0 | (c >> 12));
        sortie += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        sortie += static_cast<char>(0xF0 | (c >> 18));
        sortie += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        sortie += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (c & 0x3F));
    }
}

constexpr char32_t invalide = 0xFFFFFFFF;

// Decodes one character at `pos` and advances it; broken sequences give `invalide`.
char32_t lire_utf8(std::string_view texte, std::size_t& pos)
{
    const auto octet = [&](std::size_t k) { return static_cast<std::uint8_t>(texte[k]); };
    const std::uint8_t premier = octet(pos++);
    if (premier < 0x80) return premier;
    int suite = 0;
    char32_t c = 0;
    if ((premier & 0xE0) == 0xC0) {
        suite = 1;
        c = premier & 0x1F;
    } else if ((premier & 0xF0) == 0xE0) {
        suite = 2;
        c = premier & 0x0F;
    } else if ((premier & 0xF8) == 0xF0) {
        suite = 3;
        c = premier & 0x07;
    } else {
        return invalide;
    }
    for (int k = 0; k < suite; ++k) {
        if (pos >= texte.size() || (octet(pos) & 0xC0) != 0x80) return invalide;
        c = (c << 6) | (octet(pos++) & 0x3F);
    }
    return c;
}

char vers_octet_cp1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t k = 0; k < haut_cp1252.size(); ++k)
        if (haut_cp1252[k] == c) return static_cast<char>(0x80 + k);
    return '?';
}

}  // namespace

std::string utf8_vers_cp1252(std::string_view utf8)
{
    std::string sortie;
    sortie.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) sortie += vers_octet_cp1252(lire_utf8(utf8, pos));
    return sortie;
}

std::string cp1252_vers_utf8(std::string_view octets)
{
    std::string sortie;
    sortie.reserve(octets.size() * 2);
    for (char o : octets) {
        const auto b = static_cast<std::uint8_t>(o);
        ajouter_utf8(sortie, b >= 0x80 && b < 0xA0 ? haut_cp1252[b - 0x80] : char32_t{b});
    }
    return sortie;
}

std::string premiers_caracteres(std::string_view utf8, std::size_t n)
{
    std::size_t pos = 0;
    for (std::size_t k = 0; k < n && pos < utf8.size(); ++k) lire_utf8(utf8, pos);
    return std::string(utf8.substr(0, pos));
}

std::vector<std::string> caracteres_hors_cp1252(std::string_view utf8)
{
    std::vector<std::string> refuses;
    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t c = lire_utf8(utf8, pos);
        // C1 controls only stand for the code page's five unassigned bytes.
        const bool c1 = c >= 0x80 && c < 0xA0;
        if (c1 || (c != '?' && vers_octet_cp1252(c) == '?')) {
            if (c == invalide) c = 0xFFFD;
            std::string caractere;
            ajouter_utf8(caractere, c);
            if (std::find(refuses.begin(), refuses.end(), caractere) == refuses.end()) refuses.push_back(caractere);
        }
    }
    return refuses;
}
