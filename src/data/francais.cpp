#include "data/francais.hpp"

#include <cctype>

std::string pluriel(std::uint64_t n, std::string_view mot)
{
    std::string texte = std::to_string(n) + " ";
    texte += mot;
    if (n > 1) texte += 's';
    return texte;
}

std::string en_milliers(std::int64_t n, std::string_view espace)
{
    std::string chiffres = std::to_string(n);
    const std::ptrdiff_t debut = n < 0 ? 1 : 0;  // a sign is never grouped
    for (auto k = static_cast<std::ptrdiff_t>(chiffres.size()) - 3; k > debut; k -= 3)
        chiffres.insert(static_cast<std::size_t>(k), espace);
    return chiffres;
}

std::string majuscule_initiale(std::string_view mot)
{
    std::string texte(mot);
    if (!texte.empty()) texte[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(texte[0])));
    return texte;
}
