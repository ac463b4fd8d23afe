#include "engine/fiches/fiche.hpp"

#include "engine/ecran/fenetre_centree.hpp"
#include "engine/socle/jeu.hpp"
#include "files/fichier_infos.hpp"

namespace {

// Design places in twips, as pixels at 15 twips per pixel.
void placer(Controle& c, int gauche, int haut, int largeur, int hauteur)
{
    c.Left = gauche / 15;
    c.Top = haut / 15;
    c.Width = largeur / 15;
    c.Height = hauteur / 15;
    c.Visible = true;
}

}  // namespace

int gauche_fiche(const Jeu& jeu, std::int16_t p)
{
    const Plateau& plateau = jeu.plateau;
    const Image& inv = plateau.inv[p];
    const int a_droite = plateau.carte.Left + inv.Left + inv.Width + 10;
    const int a_gauche = plateau.carte.Left + inv.Left - 10 - LARGEUR_FICHE;
    if (a_droite + LARGEUR_FICHE < jeu.largeur_ecran) return a_droite;
    if (a_gauche > 0) return a_gauche;
    return 10;
}

Modele_fiche modele_fiche(const Jeu& jeu, std::int16_t p)
{
    const Donnees_pays& pays = jeu.table_pays[p];
    Modele_fiche m;
    m.fenetre.Left = gauche_fiche(jeu, p);
    m.fenetre.Top = position_centree(jeu.hauteur_ecran, HAUTEUR_FICHE);
    m.fenetre.Width = LARGEUR_FICHE;
    m.fenetre.Height = HAUTEUR_FICHE;
    m.fenetre.Visible = true;

    placer(m.LBL_Pays, 120, 120, 5535, 375);
    m.LBL_Pays.Caption = pays.nom_officiel;
    m.LBL_Pays.FontSize = 12;

    const Controle& drapeau = jeu.plateau.drapeau[p];
    m.IMG_Drapeau.Picture = {Sorte_image::drapeau, p};
    m.IMG_Drapeau.Width = drapeau.Width;
    m.IMG_Drapeau.Height = drapeau.Height;
    m.IMG_Drapeau.Top = 480 / 15;
    // The sheet has no border: its outer width is its inner width.
    m.IMG_Drapeau.Left = (LARGEUR_FICHE - drapeau.Width) / 2;
    m.IMG_Drapeau.Visible = true;

    placer(m.LBL_Capitale, 120, 1440, 4455, 375);
    m.LBL_Capitale.Caption = "Capitale : " + pays.capitale;
    m.LBL_Capitale.FontSize = 12;
    placer(m.TXT_Infos, 120, 2040, 5055, 3495);
    m.TXT_Infos.Text = lire_texte_info(p, *jeu.carte);
    placer(m.BTN_OK, 2520, 6960, 735, 375);
    m.BTN_OK.Caption = "OK";

    m.LBL_Capitale.Top = m.IMG_Drapeau.Top + m.IMG_Drapeau.Height + 5;
    m.TXT_Infos.Top = m.LBL_Capitale.Top + m.LBL_Capitale.Height + 5;
    m.TXT_Infos.Height = m.BTN_OK.Top - m.TXT_Infos.Top - 5;
    return m;
}

void ouvrir_fiche(Jeu& jeu)
{
    const std::int16_t p = jeu.pays_fiche;
    if (p < 1 || p > nb_pays(jeu.table_pays)) return;
    jeu.plateau.rond[p].Picture = {Sorte_image::Rondcible, 0};
    Modele_fiche modele = modele_fiche(jeu, p);
    jeu.port.fiche(modele);
    jeu.plateau.rond[p].Picture = {Sorte_image::Interrogation, 0};
}
