#include "engine/ecran/conseil_resolution.hpp"

#include "engine/socle/jeu.hpp"

std::string texte_couleurs(std::int32_t bits)
{
    switch (bits) {
    case 4: return "16 Couleurs]";
    case 8: return "256 Couleurs]";
    case 16: return "65536 Couleurs]";
    case 24: return "Couleurs 24 bits]";
    case 32: return "Couleurs 32 bits]";
    default: return "";
    }
}

std::string texte_mode(std::int32_t largeur, std::int32_t hauteur, std::int32_t bits)
{
    return std::to_string(largeur) + "x" + std::to_string(hauteur) + "  [" + texte_couleurs(bits);
}

bool chercher_meilleur_mode(Jeu& jeu)
{
    jeu.nb_modes = 36;
    jeu.modes_ecran.assign(jeu.nb_modes + 1, Mode_ecran{});
    std::size_t k = 1;
    for (const Mode_ecran& mode : jeu.port.modes_affichage()) {
        if (mode.bits < 16 || mode.largeur <= jeu.largeur_ecran) continue;
        if (k > static_cast<std::size_t>(jeu.nb_modes)) {
            jeu.nb_modes += 10;
            jeu.modes_ecran.resize(jeu.nb_modes + 1);
        }
        jeu.modes_ecran[k++] = mode;
    }

    Mode_ecran& meilleur = jeu.modes_ecran[0];
    meilleur = {jeu.largeur_ecran, 0, jeu.bits_par_pixel};
    bool trouve = false;
    for (std::size_t j = 1; j < k; ++j) {
        const Mode_ecran& m = jeu.modes_ecran[j];
        if (m.largeur > meilleur.largeur || (m.largeur == meilleur.largeur && m.bits > meilleur.bits)) {
            meilleur = m;
            trouve = true;
        }
    }
    return trouve;
}

void conseil_resolution(Jeu& jeu, Modele_patience& patience)
{
    patience.Commentaire =
        "Bienvenue\n"
        "Le jeu est en cours de chargement ; selon les performances de votre machine, cette "
        "opération peut être longue ; ne perdez surtout pas patience !\n"
        "Votre écran est réglé dans la résolution suivante\n" +
        texte_mode(jeu.largeur_ecran, jeu.hauteur_ecran, jeu.bits_par_pixel);

    if (chercher_meilleur_mode(jeu)) {
        const Mode_ecran& m = jeu.modes_ecran[0];
        std::string t = "Votre carte graphique me semble permettre de travailler en résolution " +
                        texte_mode(m.largeur, m.hauteur, m.bits);
        patience.conseil_rouge = jeu.largeur_ecran < 1280;
        if (jeu.largeur_ecran >= 1280) {
            t += " ; cependant, la résolution actuelle de votre écran me paraît largement "
                 "satisfaisante pour jouer confortablement !";
        } else {
            t += jeu.largeur_ecran < 1024
                     ? ", ce qui vous éviterait de vous déplacer sans cesse sur la carte."
                     : " ; ce nouveau réglage permettrait de limiter un peu plus vos déplacements "
                       "sur la carte.";
            t += "\nLe fichier d'aide vous rappelle si nécessaire comment changer cette résolution";
        }
        patience.Conseil = t;
    } else if (jeu.largeur_ecran >= 1024) {
        patience.conseil_rouge = false;
        patience.Conseil = "Cette résolution est convenable pour jouer confortablement";
    } else {
        patience.conseil_rouge = true;
        patience.Conseil =
            "Cette résolution n'est pas géniale et vous devrez souvent vous déplacer sur la "
            "carte avec les ascenseurs, mais votre carte graphique ne sait pas mieux faire...";
    }
}
