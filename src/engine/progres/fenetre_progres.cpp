#include "engine/progres/fenetre_progres.hpp"

#include <algorithm>

#include "engine/ecran/fenetre_centree.hpp"
#include "engine/socle/jeu.hpp"
#include "engine/socle/releve.hpp"

namespace {

const char* nom_sorte(std::int16_t sorte)
{
    switch (sorte) {
    case 1: return "Pays";
    case 2: return "Capitales";
    default: return "Drapeaux";
    }
}

std::string nom_question(const Jeu& jeu, std::int16_t sorte, std::int16_t pays)
{
    const Donnees_pays& d = jeu.table_pays[pays];
    return sorte == 2 ? d.capitale + " (" + d.nom_officiel + ")" : d.nom_officiel;
}

std::string pluriel(std::uint32_t n, const std::string& mot) { return std::to_string(n) + " " + mot + (n > 1 ? "s" : ""); }

// Rounded to the nearest, as a player reads a share: 2 out of 3 is 67 %.
// In 64 bits: no count of the file can wrap it.
int pourcentage(std::uint64_t partie, std::uint64_t tout) { return static_cast<int>((200 * partie + tout) / (2 * tout)); }

// A stage that asked few questions, or fewer than another stage of the same
// game (left before its end), says little of what the player knows.
bool etape_a_part(const Partie_jouee& p, std::int16_t sorte)
{
    const auto posees = p.posees[sorte];
    return posees < NB_MIN_QUESTIONS_COURBE ||
           std::any_of(p.posees.begin(), p.posees.end(), [&](std::uint16_t n) { return n > posees; });
}

std::string texte_reussite(const Bilan_question& b)
{
    if (b.posees == 0) return "jamais posé";
    return std::to_string(b.du_premier_coup) + " sur " + std::to_string(b.posees) + " (" +
           std::to_string(pourcentage(b.du_premier_coup, b.posees)) + " %)";
}

}  // namespace

Modele_progres::Modele_progres(Jeu& j) : jeu(j)
{
    // On a smaller screen (a large text scale) the window fits it, and its content scrolls.
    const int hauteur = std::min(HAUTEUR_PROGRES, jeu.hauteur_ecran - MARGE_ECRAN_PROGRES);
    const int largeur = LARGEUR_PROGRES + (hauteur < HAUTEUR_PROGRES ? LARGEUR_BARRE_PROGRES : 0);
    fenetre = fenetre_centree(jeu, std::min(largeur, jeu.largeur_ecran), hauteur);
    for (const Donnees_pays& d : jeu.table_pays) {
        gauche_pays.push_back(d.gauche_pays);
        haut_pays.push_back(d.haut_pays);
        gauche_rond.push_back(d.gauche_rond);
        haut_rond.push_back(d.haut_rond);
    }
    teintes.assign(jeu.table_pays.size(), Connaissance::jamais_posee);

    const auto& releve = jeu.progres.releve.joueurs;
    if (jeu.progres.refuse)
        avertissement = "Le fichier des progrès « " + jeu.carte->fichier_progres +
                        " » n'a pas pu être lu : les progrès ne sont pas suivis pendant cette séance.";
    else if (releve.empty())
        avertissement = "Aucune partie n'a encore été jouée : les progrès de chacun apparaîtront ici dès la "
                        "fin de sa première partie.";
    const std::string cle = cle_joueur(jeu.nom_joueur);
    for (std::size_t k = 0; k < releve.size(); ++k) {
        joueurs.push_back(releve[k].nom);
        if (!cle.empty() && cle_joueur(releve[k].nom) == cle) joueur = static_cast<int>(k);
    }
    if (joueur < 0 && !joueurs.empty()) joueur = 0;
    // The stage being played, if any, is the one first shown.
    if (est_etape(jeu.mode_jeu)) sorte = valeur(jeu.mode_jeu);
    calculer();
}

void Modele_progres::choisir_joueur(int index)
{
    if (index < 0 || index >= static_cast<int>(joueurs.size())) return;
    joueur = index;
    calculer();
}

void Modele_progres::choisir_sorte(std::int16_t s)
{
    if (s < 1 || s > NB_SORTES) return;
    sorte = s;
    calculer();
}

void Modele_progres::choisir_nb_a_entrainer(int n)
{
    nb_a_entrainer = std::clamp(n, NB_ENTRAINEMENT_MIN, static_cast<int>(nb_pays(jeu.table_pays)));
}

void Modele_progres::Bouton_entrainer_Click()
{
    if (!entrainement_possible()) return;
    entrainement_demande = true;
    fermee = true;
}

std::vector<std::int16_t> Modele_progres::pays_a_entrainer() const
{
    if (!entrainement_possible()) return {};
    std::vector<std::int16_t> pays = pays_a_maitriser(jeu.progres.releve.joueurs[joueur], sorte, nb_pays(jeu.table_pays));
    if (pays.size() > static_cast<std::size_t>(nb_a_entrainer)) pays.resize(static_cast<std::size_t>(nb_a_entrainer));
    return pays;
}

void Modele_progres::calculer()
{
    std::fill(teintes.begin(), teintes.end(), Connaissance::jamais_posee);
    plus_faibles.clear();
    nb_a_maitriser = 0;
    note_maitrise.clear();
    courbe.clear();
    couteuses.clear();
    if (joueur < 0) return;

    const Progres_joueur& j = jeu.progres.releve.joueurs[joueur];
    for (int i = 1; i <= nb_pays(jeu.table_pays); ++i) teintes[i] = connaissance(j.bilans[sorte][i]);
    const std::vector<std::int16_t> ordre = pays_a_maitriser(j, sorte, nb_pays(jeu.table_pays));
    nb_a_maitriser = ordre.size();
    for (std::size_t k = 0; k < std::min(NB_PLUS_FAIBLES, ordre.size()); ++k)
        plus_faibles.push_back({ordre[k], nom_question(jeu, sorte, ordre[k]), texte_reussite(j.bilans[sorte][ordre[k]])});
    note_maitrise = "Maîtrisé : posé au moins 3 fois et trouvé du premier coup au moins 9 fois sur 10. ";
    note_maitrise += ordre.empty() ? "Tous les pays de cette étape sont maîtrisés : il n'y a rien à entraîner."
                                   : "L'entraînement ne prend que les pays non maîtrisés : il en reste " +
                                         std::to_string(ordre.size()) + " à cette étape.";

    const auto point = [&](const Partie_jouee& p, bool en_cours) {
        if (p.posees[sorte] > 0)
            courbe.push_back({pourcentage(p.du_premier_coup[sorte], p.posees[sorte]), en_cours || etape_a_part(p, sorte)});
    };
    for (const Partie_jouee& p : j.parties) point(p, false);
    // The game being played already counts in the map and the list; so it does here.
    if (jeu.progres.joueur_suivi() == joueur)
        point(jeu.progres.partie_en_cours(), est_etape(jeu.mode_jeu) && valeur(jeu.mode_jeu) == sorte);
    for (const Question_couteuse& q : j.couteuses) {
        const Donnees_pays& d = jeu.table_pays[q.pays];
        std::string ligne = std::string(nom_sorte(q.sorte)) + " : " + (q.sorte == 2 ? d.capitale : d.nom_officiel) + " — " +
                            pluriel(q.erreurs, "erreur") + ", " + pluriel(q.points, "point");
        if (q.lampes > 0) ligne += ", lampe";
        couteuses.push_back(ligne);
    }
    if (couteuses.empty() && !j.parties.empty()) couteuses.push_back("Aucune erreur : un sans-faute !");
}

void progres_joueurs_commande(Jeu& jeu)
{
    Modele_progres fenetre(jeu);
    jeu.port.progres_joueurs(fenetre);
    if (fenetre.entrainement_demande)
        entrainer(jeu, fenetre.joueurs[fenetre.joueur], fenetre.pays_a_entrainer(), fenetre.sorte, fenetre.nb_a_entrainer);
}
