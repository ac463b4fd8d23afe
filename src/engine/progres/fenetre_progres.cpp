/*
 * Builds what the progress window shows. The constructor reads the map's geometry and the players'
 * record, chooses the current player and stage, then calls calculer. calculer fills the tints, the
 * weakest list, the chart points and the costliest questions. choisir_joueur and choisir_etape
 * recompute everything. progres_joueurs_commande hands the model to port.progres_joueurs, then
 * starts the practice when the button set entrainement_demande.
 */
#include "engine/progres/fenetre_progres.hpp"

#include <algorithm>
#include <cmath>

#include "data/francais.hpp"
#include "engine/ecran/fenetre_centree.hpp"
#include "engine/socle/jeu.hpp"
#include "engine/socle/releve.hpp"

namespace {

std::string nom_question(const Jeu& jeu, Etape etape, std::int16_t pays)
{
    const Donnees_pays& d = jeu.table_pays[pays];
    // In the capitals stage the capital is shown, with its country in brackets.
    return etape == Etape::capitales ? d.capitale + " (" + d.nom_officiel + ")" : d.nom_officiel;
}

// Rounded to the nearest, as a player reads a share: 2 out of 3 is 67 %.
// In 64 bits: no count of the file can wrap it.
int pourcentage(std::uint64_t partie, std::uint64_t tout) { return static_cast<int>((200 * partie + tout) / (2 * tout)); }

// A stage that asked few questions, or fewer than another stage of the same
// game (left before its end), says little of what the player knows.
bool etape_a_part(const Partie_jouee& p, Etape etape)
{
    // any_of also sees the stage itself, but n > posees is false for it. For example, with posees
    // {12, 7, 0}, the stage with 7 is set apart even though 7 ≥ 5.
    const auto posees = p.posees[indice(etape)];
    return posees < NB_MIN_QUESTIONS_COURBE ||
           std::any_of(p.posees.begin(), p.posees.end(), [&](std::uint16_t n) { return n > posees; });
}

std::string texte_reussite(const Bilan_question& b)
{
    // The zero case is returned early because pourcentage divides by the count.
    if (b.posees == 0) return "jamais posé";
    return std::to_string(b.du_premier_coup) + " sur " + std::to_string(b.posees) + " (" +
           std::to_string(pourcentage(b.du_premier_coup, b.posees)) + " %)";
}

}  // namespace

// For example, a 1024×768 zone gives 920×600. An 800×560 zone has hauteur_max 512 < 540, so it
// scrolls vertically: the width becomes min(940, 792) = 792 and the height 512.
Controle place_progres(const Zone_ecran& zone)
{
    const int largeur_max = zone.largeur - BORDS_PROGRES;
    const int hauteur_max = zone.hauteur - MARGE_ECRAN_PROGRES;
    // A bar down the side of a content too high takes width, and a bar across
    // one too wide takes height; where it scrolls both ways, the window is as
    // large as the area anyway.
    const bool defile_en_hauteur = hauteur_max < HAUTEUR_MIN_PROGRES;
    const bool defile_en_largeur = largeur_max < LARGEUR_MIN_PROGRES;
    const int largeur = std::min(LARGEUR_PROGRES + (defile_en_hauteur ? LARGEUR_BARRE_PROGRES : 0), largeur_max);
    const int hauteur = std::min(HAUTEUR_PROGRES + (defile_en_largeur ? LARGEUR_BARRE_PROGRES : 0), hauteur_max);
    return {zone.gauche + position_centree(zone.largeur, largeur), zone.haut + position_centree(zone.hauteur, hauteur),
            largeur, hauteur, true};
}

Carte_reduite reduire_carte(Taille carte, Taille place)
{
    // A zero or negative map size gives scale 0 and an empty size.
    if (carte.largeur <= 0 || carte.hauteur <= 0) return {};
    // For example, a 1000×800 map in a 600×600 place: min(0.6, 0.75) = 0.6, giving 600×480. The
    // clamp to 1 never enlarges the map, and floor keeps the result inside place.
    const double echelle = std::clamp(std::min(static_cast<double>(place.largeur) / carte.largeur,
                                               static_cast<double>(place.hauteur) / carte.hauteur),
                                      0.0, 1.0);
    return {echelle, {static_cast<int>(std::floor(carte.largeur * echelle)),
                      static_cast<int>(std::floor(carte.hauteur * echelle))}};
}

Taille Modele_progres::carte_a(double echelle) const
{
    // lround here, unlike the floor in reduire_carte.
    return {static_cast<int>(std::lround(carte.largeur * echelle)), static_cast<int>(std::lround(carte.hauteur * echelle))};
}

Modele_progres::Modele_progres(Jeu& j) : carte(j.carte->taille), jeu_(j)
{
    fenetre = place_progres(jeu_.port.zone_libre());
    for (const Etape e : ETAPES) textes.etapes.push_back(majuscule_initiale(nom_etape(e)));
    textes.bulle_a_part = "Un point creux, hors de la ligne : la partie est en cours à cette étape, ou elle y a posé "
                          "moins de " + std::to_string(NB_MIN_QUESTIONS_COURBE) +
                          " questions, ou moins qu'à une autre de ses étapes (étape quittée avant la fin).";
    // These vectors follow table_pays index for index, entry 0 included.
    for (const Donnees_pays& d : jeu_.table_pays) {
        gauche_pays.push_back(d.gauche_pays);
        haut_pays.push_back(d.haut_pays);
        gauche_rond.push_back(d.gauche_rond);
        haut_rond.push_back(d.haut_rond);
    }
    teintes.assign(jeu_.table_pays.size(), Connaissance::jamais_posee);

    const auto& releve = jeu_.progres.releve.joueurs;
    // An unreadable file is reported before an empty record.
    if (jeu_.progres.refuse)
        avertissement = "Le fichier des progrès « " + jeu_.carte->fichier_progres +
                        " » n'a pas pu être lu : les progrès ne sont pas suivis pendant cette séance.";
    else if (releve.empty())
        avertissement = "Aucune partie n'a encore été jouée : les progrès de chacun apparaîtront ici dès la "
                        "fin de sa première partie.";
    // Players are matched by cle_joueur. An empty key matches nobody, and the first player is then
    // shown.
    const std::string cle = cle_joueur(jeu_.nom_joueur);
    for (std::size_t k = 0; k < releve.size(); ++k) {
        joueurs.push_back(releve[k].nom);
        if (!cle.empty() && cle_joueur(releve[k].nom) == cle) joueur = static_cast<int>(k);
    }
    if (joueur < 0 && !joueurs.empty()) joueur = 0;
    // The stage being played, if any, is the one first shown.
    if (est_etape(jeu_.mode_jeu)) etape = etape_du_mode(jeu_.mode_jeu);
    calculer();
}

void Modele_progres::choisir_joueur(int index)
{
    if (index < 0 || index >= static_cast<int>(joueurs.size())) return;
    joueur = index;
    calculer();
}

void Modele_progres::choisir_etape(Etape s)
{
    if (s == Etape::aucune) return;
    etape = s;
    calculer();
}

void Modele_progres::choisir_nb_a_entrainer(int n)
{
    // Keeps the count between the minimum and the map's country count.
    nb_a_entrainer = std::clamp(n, NB_ENTRAINEMENT_MIN, static_cast<int>(nb_pays(jeu_.table_pays)));
}

void Modele_progres::Bouton_entrainer_Click()
{
    if (!entrainement_possible()) return;
    entrainement_demande = true;
    // entrainement_demande is read by progres_joueurs_commande once the view has closed.
    fermee = true;
}

std::vector<std::int16_t> Modele_progres::pays_a_entrainer() const
{
    if (!entrainement_possible()) return {};
    std::vector<std::int16_t> pays = pays_a_maitriser(jeu_.progres.releve.joueurs[joueur], etape, nb_pays(jeu_.table_pays));
    // Truncating keeps the weakest, because the list is already ordered.
    if (pays.size() > static_cast<std::size_t>(nb_a_entrainer)) pays.resize(static_cast<std::size_t>(nb_a_entrainer));
    return pays;
}

void Modele_progres::calculer()
{
    // Everything is cleared first, so with no player the window shows empty parts.
    std::fill(teintes.begin(), teintes.end(), Connaissance::jamais_posee);
    plus_faibles.clear();
    nb_a_maitriser = 0;
    note_maitrise.clear();
    courbe.clear();
    couteuses.clear();
    if (joueur < 0) return;

    const Progres_joueur& j = jeu_.progres.releve.joueurs[joueur];
    // Entry 0 is not a country and stays jamais_posee.
    for (int i = 1; i <= nb_pays(jeu_.table_pays); ++i) teintes[i] = connaissance(j.bilans[indice(etape)][i]);
    const std::vector<std::int16_t> ordre = pays_a_maitriser(j, etape, nb_pays(jeu_.table_pays));
    nb_a_maitriser = ordre.size();
    for (std::size_t k = 0; k < std::min(NB_PLUS_FAIBLES, ordre.size()); ++k)
        plus_faibles.push_back(
            {ordre[k], nom_question(jeu_, etape, ordre[k]), texte_reussite(j.bilans[indice(etape)][ordre[k]])});
    note_maitrise = "Maîtrisé : posé au moins 3 fois et trouvé du premier coup au moins 9 fois sur 10. ";
    note_maitrise += ordre.empty() ? "Tous les pays de cette étape sont maîtrisés : il n'y a rien à entraîner."
                                   : "L'entraînement ne prend que les pays non maîtrisés : il en reste " +
                                         std::to_string(ordre.size()) + " à cette étape.";

    const auto point = [&](const Partie_jouee& p, bool en_cours) {
        const std::size_t s = indice(etape);
        // A game that asked nothing at this stage adds no point.
        if (p.posees[s] > 0)
            courbe.push_back({pourcentage(p.du_premier_coup[s], p.posees[s]), en_cours || etape_a_part(p, etape)});
    };
    for (const Partie_jouee& p : j.parties) point(p, false);
    // The game being played already counts in the map and the list; so it does here.
    if (jeu_.progres.joueur_suivi() == joueur)
        point(jeu_.progres.partie_en_cours(), etape_du_mode(jeu_.mode_jeu) == etape);
    for (const Question_couteuse& q : j.couteuses) {
        const Donnees_pays& d = jeu_.table_pays[q.pays];
        std::string ligne = majuscule_initiale(nom_etape(q.etape)) + " : " +
                            (q.etape == Etape::capitales ? d.capitale : d.nom_officiel) + " — " +
                            pluriel(q.erreurs, "erreur") + ", " + pluriel(q.points, "point");
        if (q.lampes > 0) ligne += ", lampe";
        couteuses.push_back(ligne);
    }
    // The no-error line appears only when the player has at least one game.
    if (couteuses.empty() && !j.parties.empty()) couteuses.push_back("Aucune erreur : un sans-faute !");
}

const Carte& Modele_progres::carte_montree() const { return *jeu_.carte; }

void progres_joueurs_commande(Jeu& jeu)
{
    Modele_progres fenetre(jeu);
    jeu.port.progres_joueurs(fenetre);
    if (fenetre.entrainement_demande)
        entrainer(jeu, fenetre.joueurs[fenetre.joueur], fenetre.pays_a_entrainer(), fenetre.etape, fenetre.nb_a_entrainer);
}
