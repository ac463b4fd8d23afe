#include "engine/progres.hpp"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/ecriture.hpp"
#include "engine/jeu.hpp"
#include "engine/score.hpp"
#include "files/fichiers.hpp"

namespace {

const std::string titre_progres = "Progrès des joueurs";
constexpr std::uint64_t NANOSECONDES_PAR_JOUR = 86'400'000'000'000ULL;


void refuser(Jeu& jeu, const std::string& raison)
{
    jeu.progres.refuse = true;
    jeu.port.message("Le fichier des progrès des joueurs « " + nom_fichier_progres + " » " + raison +
                         " ; il est conservé tel quel et le jeu continue sans suivre les progrès.",
                     titre_progres, Icone::exclamation);
}

// The question is settled in this stage: it counts once, found or not.
void regler(Suivi_progres& s, std::int16_t pays, bool trouve)
{
    Bilan_question& b = s.releve.joueurs[s.joueur].bilans[s.sorte][pays];
    ++b.posees;
    b.dernier_jour = s.jour;
    ++s.partie.posees[s.sorte];
    if (trouve && !s.manque[pays]) {
        ++b.du_premier_coup;
        ++s.partie.du_premier_coup[s.sorte];
    }
    s.etat[pays] = 2;
    s.modifie = true;
}

// Questions answered wrongly and never found; with `sauvee` they wait for the
// resumed game, which asks them again.
void regler_etape(Suivi_progres& s, bool sauvee)
{
    if (s.sorte == 0) return;
    if (!sauvee)
        for (std::int16_t p = 1; p <= NB_PAYS; ++p)
            if (s.etat[p] == 1) regler(s, p, false);
    s.sorte = 0;
}

// The arrays follow the stage being played; a stage that changed without its
// end being seen is settled first.
Suivi_progres* suivre(Jeu& jeu)
{
    Suivi_progres& s = jeu.progres;
    if (s.joueur < 0 || !est_etape(jeu.mode_jeu)) return nullptr;
    if (s.sorte != valeur(jeu.mode_jeu)) {
        regler_etape(s, false);
        s.sorte = valeur(jeu.mode_jeu);
        s.etat.fill(0);
        s.manque.fill(false);
    }
    return &s;
}

void ecrire(Jeu& jeu)
{
    Suivi_progres& s = jeu.progres;
    if (s.refuse || !s.modifie) return;
    const std::string octets = progres_vers_octets(s.releve);
    // A folder that refuses the file is told once a run, not at every stage.
    const bool ecrit = s.echec_signale ? static_cast<bool>(remplacer_fichier(nom_fichier_progres, octets))
                                       : ecrire_fichier(jeu, nom_fichier_progres, [&] { return octets; });
    if (ecrit)
        s.modifie = false;
    else
        s.echec_signale = true;
}

void garder_couteuses(Suivi_progres& s, Progres_joueur& joueur)
{
    std::vector<Question_couteuse> toutes;
    for (int sorte = 1; sorte <= NB_SORTES; ++sorte)
        for (int p = 1; p <= NB_PAYS; ++p)
            if (s.couts[sorte][p].erreurs > 0 || s.couts[sorte][p].lampes > 0) toutes.push_back(s.couts[sorte][p]);
    std::stable_sort(toutes.begin(), toutes.end(), [](const Question_couteuse& a, const Question_couteuse& b) {
        if (a.points != b.points) return a.points > b.points;
        return a.lampes > b.lampes;
    });
    if (toutes.size() > NB_MAX_COUTEUSES) toutes.resize(NB_MAX_COUTEUSES);
    joueur.couteuses = std::move(toutes);
}

}  // namespace

std::string cle_joueur(const std::string& nom)
{
    const std::size_t debut = nom.find_first_not_of(" \t");
    if (debut == std::string::npos) return {};
    const std::size_t fin = nom.find_last_not_of(" \t");
    std::string cle = nom.substr(debut, fin - debut + 1);
    for (std::size_t k = 0; k < cle.size(); ++k) {
        unsigned char& c = reinterpret_cast<unsigned char&>(cle[k]);
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<unsigned char>(c + 32);
        } else if (c == 0xC3 && k + 1 < cle.size()) {
            // Latin-1 capitals À..Þ, the multiplication sign aside.
            unsigned char& d = reinterpret_cast<unsigned char&>(cle[k + 1]);
            if (d >= 0x80 && d <= 0x9E && d != 0x97) d = static_cast<unsigned char>(d + 0x20);
            ++k;
        } else if (c == 0xC5 && k + 1 < cle.size()) {
            unsigned char& d = reinterpret_cast<unsigned char&>(cle[k + 1]);
            if (d == 0x92) d = 0x93;  // Œ
            ++k;
        }
    }
    return cle;
}

const Progres_joueur* trouver_joueur(const Jeu& jeu, const std::string& nom)
{
    const std::string cle = cle_joueur(nom);
    for (const Progres_joueur& j : jeu.progres.releve.joueurs)
        if (cle_joueur(j.nom) == cle) return &j;
    return nullptr;
}

std::uint32_t jour_courant(Jeu& jeu) { return static_cast<std::uint32_t>(jeu.port.horloge() / NANOSECONDES_PAR_JOUR); }

void charger_progres(Jeu& jeu)
{
    std::error_code erreur;
    if (!std::filesystem::exists(nom_fichier_progres, erreur)) return;  // a first game: an empty record
    const auto octets = lire_fichier(nom_fichier_progres, TAILLE_MAX_PROGRES);
    if (!octets) {
        refuser(jeu, "ne peut pas être lu");
        return;
    }
    if (octets->size() > TAILLE_MAX_PROGRES) {
        refuser(jeu, "est endommagé");
        return;
    }
    switch (progres_depuis_octets(*octets, jeu.progres.releve)) {
    case Lecture_progres::lu: break;
    case Lecture_progres::version_inconnue: refuser(jeu, "vient d'une autre version du jeu"); break;
    case Lecture_progres::endommage: refuser(jeu, "est endommagé"); break;
    }
}

void progres_debut_partie(Jeu& jeu)
{
    progres_fin_partie(jeu);
    Suivi_progres& s = jeu.progres;
    if (s.refuse) return;
    const std::string cle = cle_joueur(jeu.nom_joueur);
    if (cle.empty()) return;
    auto& joueurs = s.releve.joueurs;
    auto trouve = std::find_if(joueurs.begin(), joueurs.end(),
                               [&](const Progres_joueur& j) { return cle_joueur(j.nom) == cle; });
    const std::size_t debut = jeu.nom_joueur.find_first_not_of(" \t");
    const std::size_t fin = jeu.nom_joueur.find_last_not_of(" \t");
    if (trouve == joueurs.end()) trouve = joueurs.emplace(joueurs.end());
    trouve->nom = jeu.nom_joueur.substr(debut, fin - debut + 1);  // the name as last typed
    s.joueur = static_cast<int>(trouve - joueurs.begin());
    s.jour = jour_courant(jeu);
    s.sorte = 0;
    s.partie = Partie_jouee{s.jour, {}, {}};
    for (auto& sorte : s.couts)
        for (auto& q : sorte) q = Question_couteuse{};
}

void progres_erreur(Jeu& jeu)
{
    Suivi_progres* s = suivre(jeu);
    if (!s) return;
    const std::int16_t p = jeu.pays_cherche;
    if (p < 1 || p > NB_PAYS) return;
    ++s->releve.joueurs[s->joueur].bilans[s->sorte][p].erreurs;
    Question_couteuse& cout = s->couts[s->sorte][p];
    cout.sorte = s->sorte;
    cout.pays = p;
    ++cout.erreurs;
    cout.points += static_cast<std::uint32_t>(penalite_erreur(jeu.nb_erreurs));
    if (s->etat[p] == 0) s->etat[p] = 1;
    s->manque[p] = true;
    s->modifie = true;
}

void progres_lampe(Jeu& jeu)
{
    Suivi_progres* s = suivre(jeu);
    if (!s) return;
    const std::int16_t p = jeu.pays_cherche;
    if (p < 1 || p > NB_PAYS) return;
    ++s->releve.joueurs[s->joueur].bilans[s->sorte][p].lampes;
    Question_couteuse& cout = s->couts[s->sorte][p];
    cout.sorte = s->sorte;
    cout.pays = p;
    ++cout.lampes;
    if (s->etat[p] == 0) s->etat[p] = 1;
    s->manque[p] = true;
    s->modifie = true;
}

void progres_trouve(Jeu& jeu, std::int16_t pays)
{
    Suivi_progres* s = suivre(jeu);
    if (!s || pays < 1 || pays > NB_PAYS || s->etat[pays] == 2) return;
    regler(*s, pays, true);
}

void progres_fin_etape(Jeu& jeu)
{
    Suivi_progres& s = jeu.progres;
    if (s.joueur < 0) return;
    regler_etape(s, false);
    ecrire(jeu);
}

void progres_fin_partie(Jeu& jeu, bool sauvee)
{
    Suivi_progres& s = jeu.progres;
    if (s.joueur >= 0) {
        regler_etape(s, sauvee);
        Progres_joueur& joueur = s.releve.joueurs[s.joueur];
        const auto& posees = s.partie.posees;
        if (posees[1] + posees[2] + posees[3] > 0) {
            joueur.parties.push_back(s.partie);
            if (joueur.parties.size() > NB_MAX_PARTIES) joueur.parties.erase(joueur.parties.begin());
            garder_couteuses(s, joueur);
            s.modifie = true;
        }
        s.joueur = -1;
    }
    ecrire(jeu);
}
