#include "engine/parametrage/panneau_param.hpp"

#include "engine/ecran/affichage.hpp"
#include "engine/regles/fichiers_param.hpp"
#include "engine/socle/jeu.hpp"

namespace {

int colonne(int index) { return (index - 1) / 3 + 1; }
Etape etape(int index) { return ETAPES[static_cast<std::size_t>((index - 1) % 3)]; }

bool colonne_remplie(const Plateau& p, int c)
{
    for (const Etape s : ETAPES)
        if (p.Bouton[grille_bouton(c, s)].Value == 1) return true;
    return false;
}

void erreur_grille(Jeu& jeu, const char* texte) { jeu.port.message(texte, "Erreur", Icone::information); }

void regles_grille(Jeu& jeu, int index)
{
    const Plateau& p = jeu.plateau;
    const int c = colonne(index);
    const Etape s = etape(index);

    if (p.Bouton[index].Value == 1) {
        if (c > 1 && !colonne_remplie(p, c - 1)) {
            erreur_grille(jeu, "La colonne précédente est encore vide ; remplissez-là d'abord !...");
            regler_bouton(jeu, index, 0);
            return;
        }
        for (int avant = 1; avant < c; ++avant) {
            if (p.Bouton[grille_bouton(avant, s)].Value == 1) {
                erreur_grille(jeu, "Vous avez déjà sélectionné ce jeu en rang inférieur...");
                regler_bouton(jeu, index, 0);
                return;
            }
        }
        for (const Etape autre : ETAPES)
            if (autre != s) regler_bouton(jeu, grille_bouton(c, autre), 0);
        for (int apres = c + 1; apres <= 3; ++apres) regler_bouton(jeu, grille_bouton(apres, s), 0);
        return;
    }

    if (colonne_remplie(p, c)) return;
    if (c == 1) {
        erreur_grille(jeu, "Par quel jeu voulez-vous démarrer ???");
        regler_bouton(jeu, index, 1);
        return;
    }
    for (int apres = c + 1; apres <= 3; ++apres)
        for (const Etape autre : ETAPES) regler_bouton(jeu, grille_bouton(apres, autre), 0);
}

void montrer_case_11(Plateau& p, bool visible)
{
    p.Bouton[11].Visible = visible;
    p.LBL_Param[11].Visible = visible;
}

}  // namespace

int grille_bouton(int rang, Etape etape_jeu) { return 3 * (rang - 1) + valeur(etape_jeu); }

void regler_bouton(Jeu& jeu, int index, int valeur)
{
    Case_a_cocher& boite = jeu.plateau.Bouton[index];
    if (boite.Value == valeur) return;
    boite.Value = valeur;
    Bouton_Click(jeu, index);
}

void cliquer_bouton(Jeu& jeu, int index)
{
    const Case_a_cocher& boite = jeu.plateau.Bouton[index];
    if (!boite.Visible || !boite.Enabled) return;
    regler_bouton(jeu, index, boite.Value == 1 ? 0 : 1);
}

void Bouton_Click(Jeu& jeu, int index)
{
    if (index <= 9) {
        if (jeu.param_pret) regles_grille(jeu, index);
        return;
    }
    if (index == 10) {
        Plateau& p = jeu.plateau;
        if (p.Bouton[10].Value == 0) {
            montrer_case_11(p, false);
            regler_bouton(jeu, 11, 0);
        } else {
            montrer_case_11(p, true);
        }
    }
}

void remplir_panneau_param(Jeu& jeu)
{
    Plateau& p = jeu.plateau;
    const bool edition = jeu.mode_jeu != Mode_jeu::affichage_parametrage;

    jeu.param_pret = false;
    jeu.partie_vierge = true;
    jeu.partie_terminee = true;
    cacher_panneau(jeu);

    jeu.grille_initiale = 0;
    for (int k = 1; k <= 9; ++k) {
        p.LBL_Param[k].Visible = true;
        regler_bouton(jeu, k, 0);
        p.Bouton[k].Visible = true;
        p.Bouton[k].Enabled = edition;
    }
    p.LBL_Param[10].Visible = true;
    p.Bouton[10].Visible = true;
    p.Bouton[10].Enabled = edition;

    for (int r = 1; r <= 3; ++r) {
        const Etape s = jeu.ordre_etapes[r];
        if (s != Etape::aucune) {
            regler_bouton(jeu, grille_bouton(r, s), 1);
            jeu.grille_initiale += 1 << grille_bouton(r, s);
        }
    }

    if (jeu.fichier_param != nom_fichier_temporaire) {
        p.LBL_Param[3].Caption = "Nom du fichier paramétrage :\n" + jeu.fichier_param;
        jeu.param_nomme = true;
        regler_bouton(jeu, 10, 1);
        montrer_case_11(p, true);
        p.Bouton[11].Enabled = edition;
        if (const auto pointe = lire_fichier_ini(jeu.carte->fichier_ini)) {
            jeu.param_par_defaut = *pointe == jeu.fichier_param;
            regler_bouton(jeu, 11, jeu.param_par_defaut ? 1 : 0);
        }
    } else {
        p.LBL_Param[3].Caption = "Paramétrage non sauvegardé";
        jeu.param_nomme = false;
        montrer_case_11(p, false);
    }

    p.BTN[1].Visible = edition;
    p.BTN[2].Visible = edition;

    if (!edition) {
        p.LBL_Param[2].Caption =
            "Les ronds jaunes indiquent les pays avec lesquels vous jouez, les rouges sont inhibés.\n"
            "Vous pouvez reprendre le jeu par Fichier, Nouvelle partie....";
    } else {
        p.LBL_Param[2].Caption =
            "Cliquez sur les pays pour jouer avec eux (ronds jaunes) ou pour les éliminer du jeu "
            "(ronds rouges). Ensuite, sélectionnez les étapes de jeu à retenir, ainsi que leur "
            "ordre.\n"
            "Vous ne pouvez quitter ce mode que par l'un des boutons ci-dessous - OK ou Annuler";
        activer_menus(p, false);
    }
    jeu.param_pret = true;
}
