/*
 * Keeps the score and remaining-count displays and computes penalties and the progress score.
 * Numbers are zero-padded and split into one digit per display cell, right to left. Penalties grow
 * by powers of four with the error count, and score_progression weighs the stages against a scale
 * of 999999.
 */
#include "engine/regles/score.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/socle/jeu.hpp"

namespace {

// Digits with leading zeros, at least `largeur` of them.
std::string chiffres(long valeur, int largeur)
{
    char tampon[24];
    std::snprintf(tampon, sizeof tampon, "%0*ld", largeur, valeur);
    return tampon;
}

// Countries count once, capitals twice, flags four times.
std::int16_t poids_etape(Etape etape)
{
    switch (etape) {
    case Etape::pays: return 1;
    case Etape::capitales: return 2;
    case Etape::drapeaux: return 4;
    case Etape::aucune: break;
    }
    return 0;
}

}  // namespace

void afficher_score(Jeu& jeu)
{
    Plateau& p = jeu.plateau;
    // For 1234 the string is "001234": Digit[1] takes the units '4' and Digit[6] the leading '0'.
    // Only the six lowest digits are shown, and the sign goes in Digit[0].
    const std::string s = chiffres(std::labs(static_cast<long>(jeu.score)), 6);
    const std::size_t n = s.size();
    for (std::size_t k = 1; k <= 6; ++k) p.Digit[k].Text = std::string(1, s[n - k]);
    p.Digit[0].Text = jeu.score < 0 ? "-" : "";
}

void afficher_restants(Jeu& jeu, std::int16_t n)
{
    Plateau& p = jeu.plateau;
    const std::string s = chiffres(n, 3);
    const std::size_t taille = s.size();
    for (std::size_t k = 1; k <= 3; ++k) p.Reste[k].Text = std::string(1, s[taille - k]);
}

std::int32_t penalite_erreur(std::int16_t nb_erreurs)
{
    std::int32_t puissance = 1;
    for (int k = 0; k < nb_erreurs; ++k) puissance *= 4;
    return puissance;
}

std::int32_t cout_gruge(std::int16_t nb_erreurs)
{
    // The exponent stays the error count at every step.
    std::int32_t cout = 0;
    // With 6 errors the loop runs for 6, 7 and 8, giving 3 × 4^6 = 12288.
    for (int k = nb_erreurs; k <= 8; ++k) cout += penalite_erreur(nb_erreurs);
    return cout;
}

std::int32_t penalite_gruge(Jeu& jeu)
{
    jeu.score -= cout_gruge(jeu.nb_erreurs);
    afficher_score(jeu);
    return jeu.score;
}

void score_progression(Jeu& jeu)
{
    // The score climbs from -999999 toward about 0: with 100 countries all done, the sum is 1428 ×
    // 700 = 999600, ending at -399.
    jeu.score = -999999;
    // With no country in play there is no progress to weigh.
    if (jeu.nb_pays_jeu == 0) return;

    // A full game weighs 1 + 2 + 4 = 7 per country; with 100 countries, unite is 999999 / 700 =
    // 1428.
    const std::int32_t unite = 999999 / (7 * jeu.nb_pays_jeu);
    for (int k = 1; k <= 3; ++k) {
        const Etape etape = jeu.ordre_etapes[k];
        if (mode_etape(etape) == jeu.mode_jeu) {
            // The current stage counts the countries found so far; earlier stages count in full
            // and later ones not at all.
            jeu.score += unite * static_cast<std::int16_t>((jeu.nb_pays_jeu - jeu.nb_restants) * poids_etape(etape));
            return;
        }
        if (etape == Etape::aucune) return;
        jeu.score += unite * static_cast<std::int16_t>(poids_etape(etape) * jeu.nb_pays_jeu);
    }
}
