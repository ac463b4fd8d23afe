/*
 * Keeps each player's progress per stage and country, in a file several games in one folder may
 * share. charger reads the file into releve; if it cannot be read, tracking is refused for the
 * run. During a game, the calls for questions, wrong clicks, the lamp and finds mark each
 * question's outcome in reponses_, and regler_etape settles the missed ones. Every change goes
 * into both releve and changements_. ecrire replays changements_ on the file's current contents
 * under the folder lock, so additions from several games all survive, and then adopts the merged
 * record.
 */
#include "engine/socle/enregistreur_progres.hpp"

#include <algorithm>

#include "engine/socle/ecriture.hpp"
#include "engine/socle/port.hpp"
#include "files/fichiers.hpp"
#include "files/verrou_dossier.hpp"

namespace {

const std::string titre_progres = "Progrès des joueurs";

// Counts stop at their cap instead of wrapping.
std::uint32_t plus(std::uint32_t compte, std::uint32_t ajout)
{
    // The sum is made in 64 bits and then clamped, so COMPTE_MAX plus anything stays COMPTE_MAX.
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(std::uint64_t{compte} + ajout, COMPTE_MAX));
}

void ajouter(Bilan_question& b, const Bilan_question& ajout)
{
    b.posees = plus(b.posees, ajout.posees);
    b.du_premier_coup = plus(b.du_premier_coup, ajout.du_premier_coup);
    b.erreurs = plus(b.erreurs, ajout.erreurs);
    b.lampes = plus(b.lampes, ajout.lampes);
    // The last day keeps the later value instead of adding.
    b.dernier_jour = std::max(b.dernier_jour, ajout.dernier_jour);
}

template <typename T>
void ajouter_au_plus(std::vector<T>& liste, const T& element, std::size_t maximum)
{
    liste.push_back(element);
    // Keeps the newest `maximum` elements: with a maximum of 3 and four elements, the first is
    // dropped.
    if (liste.size() > maximum) liste.erase(liste.begin(), liste.end() - static_cast<std::ptrdiff_t>(maximum));
}

// A resumed save takes its questions: those of its stage kind and score.
void retirer_reprise(std::vector<Question_en_suspens>& en_suspens, const Question_en_suspens& reprise)
{
    std::erase_if(en_suspens, [&](const Question_en_suspens& q) {
        // A resumed save is matched by stage and score only, so every pending question with both
        // is removed, whatever its country.
        return q.etape == reprise.etape && q.score == reprise.score;
    });
}

int index_joueur(const Releve_progres& releve, const std::string& cle)
{
    for (std::size_t k = 0; k < releve.joueurs.size(); ++k)
        if (cle_joueur(releve.joueurs[k].nom) == cle) return static_cast<int>(k);
    return -1;
}

// Why a file cannot be taken as a record, if it cannot.
std::optional<std::string> lire_releve(const std::optional<std::string>& octets, Releve_progres& releve, int nb_pays)
{
    if (!octets) return "ne peut pas être lu";
    // A file larger than TAILLE_MAX_PROGRES is taken as damaged without being parsed.
    if (octets->size() > TAILLE_MAX_PROGRES) return "est endommagé";
    switch (progres_depuis_octets(*octets, releve, nb_pays)) {
    case Lecture_progres::lu: return std::nullopt;
    case Lecture_progres::version_inconnue: return "vient d'une autre version du jeu";
    case Lecture_progres::endommage: break;
    }
    return "est endommagé";
}

}  // namespace

bool Enregistreur_progres::appliquer(Releve_progres& releve, const Changements& c, std::size_t max_en_suspens)
{
    int k = index_joueur(releve, c.cle);
    if (k < 0) {
        // A new player beyond NB_MAX_JOUEURS is not added; ecrire collects the name for
        // signaler_plein.
        if (releve.joueurs.size() >= NB_MAX_JOUEURS) return false;
        k = static_cast<int>(releve.joueurs.size());
        releve.joueurs.emplace_back();
    }
    Progres_joueur& j = releve.joueurs[static_cast<std::size_t>(k)];
    j.nom = c.nom;
    for (const Etape e : ETAPES)
        for (int p = 1; p <= NB_PAYS_MAX; ++p) ajouter(j.bilans[indice(e)][p], c.bilans[indice(e)][p]);
    for (const Partie_jouee& partie : c.parties) ajouter_au_plus(j.parties, partie, NB_MAX_PARTIES);
    // The costliest list is replaced, not merged, and only when the game produced one.
    if (c.couteuses) j.couteuses = *c.couteuses;
    // Resumed saves are removed before new pending questions are added, so a game that resumed and
    // saved again keeps its new ones.
    for (const Question_en_suspens& reprise : c.reprises) retirer_reprise(j.en_suspens, reprise);
    for (const Question_en_suspens& q : c.en_suspens) ajouter_au_plus(j.en_suspens, q, max_en_suspens);
    return true;
}

void Enregistreur_progres::refuser(const std::string& raison)
{
    // Besides setting refuse, the pending changes are dropped and no player is followed, so ecrire
    // writes nothing more.
    refuse = true;
    joueur_ = -1;
    changements_.clear();
    port_->message("Le fichier des progrès des joueurs « " + carte_->fichier_progres + " » " + raison +
                       " ; il est conservé tel quel et le jeu continue sans suivre les progrès.",
                   titre_progres, Icone::exclamation);
}

void Enregistreur_progres::charger(const Carte& carte)
{
    *this = Enregistreur_progres(*port_);
    carte_ = &carte;
    if (!fichier_existe(carte.fichier_progres)) return;  // a first game: an empty record
    const auto octets = lire_fichier(carte.fichier_progres, TAILLE_MAX_PROGRES);
    // A missing file gives an empty record, while an unreadable, oversized, damaged or
    // unknown-version file refuses tracking.
    if (const auto raison = lire_releve(octets, releve, carte.nb_pays())) refuser(*raison);
}

void Enregistreur_progres::signaler_plein(const std::string& nom)
{
    if (plein_signale_) return;
    plein_signale_ = true;
    port_->message("Le fichier des progrès des joueurs « " + carte_->fichier_progres + " » suit déjà " +
                       std::to_string(NB_MAX_JOUEURS) + " joueurs : les progrès de « " + nom +
                       " » ne sont pas enregistrés.",
                   titre_progres, Icone::information);
}

Enregistreur_progres::Changements& Enregistreur_progres::changements()
{
    // There is one Changements entry per player key, made on first use, so players of successive
    // games each keep their own between two writes.
    for (Changements& c : changements_)
        if (c.cle == cle_) return c;
    Changements& c = changements_.emplace_back();
    c.cle = cle_;
    c.nom = joueur().nom;
    return c;
}

void Enregistreur_progres::partie_commencee(std::string_view nom, std::uint32_t jour)
{
    // A game still followed is closed first, so its settlements and history line are not lost.
    if (suivie()) partie_finie();
    if (refuse) return;
    const std::string propre = nom_de_joueur(nom);
    // A name that nom_de_joueur reduces to nothing is not followed.
    if (propre.empty()) return;
    cle_ = cle_joueur(propre);
    joueur_ = index_joueur(releve, cle_);
    if (joueur_ < 0) {
        if (releve.joueurs.size() >= NB_MAX_JOUEURS) {
            signaler_plein(propre);
            return;
        }
        joueur_ = static_cast<int>(releve.joueurs.size());
        releve.joueurs.emplace_back();
    }
    joueur().nom = propre;  // the name as last typed
    changements().nom = propre;
    jour_ = jour;
    etape_ = Etape::aucune;
    question_ = 0;
    partie_ = Partie_jouee{jour, {}, {}};
    couts_ = {};
}

void Enregistreur_progres::partie_reprise(std::string_view nom, std::uint32_t jour, Etape etape, std::uint32_t score)
{
    partie_commencee(nom, jour);
    if (!suivie() || etape == Etape::aucune) return;
    commencer_etape(etape);
    // Questions left pending by that save start as missed: if found now they do not count as
    // first-time, and if not found they are settled as missed.
    const Question_en_suspens reprise{etape, 0, score};
    for (const Question_en_suspens& q : joueur().en_suspens)
        if (q.etape == etape && q.score == score) reponses_[q.pays] = Reponse_etape::manquee;
    retirer_reprise(joueur().en_suspens, reprise);
    // Kept as a reprise so that ecrire removes the same pending questions from the file's copy.
    changements().reprises.push_back(reprise);
}

void Enregistreur_progres::commencer_etape(Etape etape)
{
    etape_ = etape;
    reponses_.fill(Reponse_etape::aucune);
}

void Enregistreur_progres::question_posee(Etape etape, std::int16_t pays)
{
    // Calls made while no player is followed, or for a country outside 1..nb_pays, are ignored.
    if (!suivie() || etape == Etape::aucune || pays < 1 || pays > carte_->nb_pays()) return;
    if (etape != etape_) {
        // A change of stage settles the previous stage's missed questions first.
        regler_etape();
        commencer_etape(etape);
    }
    question_ = pays;
}

void Enregistreur_progres::compter(std::int16_t pays, const Bilan_question& ajout)
{
    ajouter(joueur().bilans[indice(etape_)][pays], ajout);
    ajouter(changements().bilans[indice(etape_)][pays], ajout);
}

// A wrong click or the lamp on the question asked.
void Enregistreur_progres::toucher(std::uint32_t erreurs, std::uint32_t lampes, std::uint32_t points)
{
    if (!suivie() || etape_ == Etape::aucune || question_ == 0) return;
    compter(question_, {0, 0, erreurs, lampes, 0});
    Question_couteuse& cout = couts_[indice(etape_)][question_];
    cout.etape = etape_;
    cout.pays = question_;
    cout.erreurs = plus(cout.erreurs, erreurs);
    cout.lampes = plus(cout.lampes, lampes);
    cout.points = plus(cout.points, points);
    // Once touched, a question can no longer count as found at the first try.
    if (reponses_[question_] == Reponse_etape::aucune) reponses_[question_] = Reponse_etape::manquee;
}

void Enregistreur_progres::clic_errone(std::uint32_t points) { toucher(1, 0, points); }

void Enregistreur_progres::lampe() { toucher(0, 1, 0); }

// The question counts once in this stage, found or missed.
void Enregistreur_progres::regler(std::int16_t pays, bool trouve)
{
    // A question with one wrong click that is then found counts as posed once, with 0 first-try
    // finds.
    const bool premier_coup = trouve && reponses_[pays] == Reponse_etape::aucune;
    compter(pays, {1, premier_coup ? 1u : 0u, 0, 0, jour_});
    ++partie_.posees[indice(etape_)];
    if (premier_coup) ++partie_.du_premier_coup[indice(etape_)];
    // reglee makes trouve ignore later finds and makes regler_etape skip this question.
    reponses_[pays] = Reponse_etape::reglee;
}

void Enregistreur_progres::trouve(std::int16_t pays)
{
    if (!suivie() || etape_ == Etape::aucune || pays < 1 || pays > carte_->nb_pays() ||
        reponses_[pays] == Reponse_etape::reglee)
        return;
    regler(pays, true);
}

void Enregistreur_progres::regler_etape()
{
    if (!suivie() || etape_ == Etape::aucune) return;
    for (std::int16_t p = 1; p <= carte_->nb_pays(); ++p)
        if (reponses_[p] == Reponse_etape::manquee) regler(p, false);
    etape_ = Etape::aucune;
}

void Enregistreur_progres::etape_finie()
{
    regler_etape();
    ecrire();
}

// The game's line joins the history, with its costliest questions.
void Enregistreur_progres::terminer_partie()
{
    // A game with no settled question adds no history line and leaves the costliest list as it
    // was.
    if (std::ranges::any_of(ETAPES, [&](Etape e) { return partie_.posees[indice(e)] > 0; })) {
        std::vector<Question_couteuse> toutes;
        for (const auto& etape : couts_)
            for (const Question_couteuse& q : etape)
                if (q.erreurs > 0 || q.lampes > 0) toutes.push_back(q);
        std::stable_sort(toutes.begin(), toutes.end(), [](const Question_couteuse& a, const Question_couteuse& b) {
            // Ordered by points lost, then by lamps; stable_sort keeps stage-then-country order
            // among ties.
            if (a.points != b.points) return a.points > b.points;
            return a.lampes > b.lampes;
        });
        if (toutes.size() > NB_MAX_COUTEUSES) toutes.resize(NB_MAX_COUTEUSES);
        ajouter_au_plus(joueur().parties, partie_, NB_MAX_PARTIES);
        changements().parties.push_back(partie_);
        joueur().couteuses = toutes;
        changements().couteuses = std::move(toutes);
    }
    joueur_ = -1;
    cle_.clear();
    etape_ = Etape::aucune;
}

void Enregistreur_progres::partie_finie()
{
    if (suivie()) {
        regler_etape();
        terminer_partie();
    }
    ecrire();
}

void Enregistreur_progres::partie_sauvee(std::uint32_t score)
{
    if (suivie()) {
        if (etape_ != Etape::aucune)
            for (std::int16_t p = 1; p <= carte_->nb_pays(); ++p) {
                // Only questions missed and not found in the current stage become pending, tagged
                // with the saved score so a resume can match them.
                if (reponses_[p] != Reponse_etape::manquee) continue;
                const Question_en_suspens q{etape_, p, score};
                ajouter_au_plus(joueur().en_suspens, q, nb_max_en_suspens(carte_->nb_pays()));
                changements().en_suspens.push_back(q);
            }
        terminer_partie();
    }
    ecrire();
}

void Enregistreur_progres::ecrire()
{
    // Nothing is written once tracking is refused, or when nothing has changed.
    if (refuse || changements_.empty()) return;
    std::optional<std::string> refus;
    std::vector<std::string> non_suivis;
    Releve_progres fusion;
    const Modification ajouter_changements = [&](const std::optional<std::string>& actuel) -> std::optional<std::string> {
        // Reset on each call, so the merge starts from the file's contents alone.
        fusion = {};
        non_suivis.clear();
        // A file that vanished since is started again; one that turned bad is left alone.
        if (actuel || fichier_existe(carte_->fichier_progres)) {
            // Reached with a null actuel only when the file exists but could not be read, which
            // refuses; a missing file skips this and starts empty.
            refus = lire_releve(actuel, fusion, carte_->nb_pays());
            if (refus) return std::nullopt;
        }
        for (const Changements& c : changements_)
            if (!appliquer(fusion, c, nb_max_en_suspens(carte_->nb_pays()))) non_suivis.push_back(c.nom);
        return progres_vers_octets(fusion);
    };
    // A folder that refuses the file is told once a run, not at every stage.
    const bool ecrit = echec_signale_ ? static_cast<bool>(mettre_a_jour_fichier(carte_->fichier_progres, TAILLE_MAX_PROGRES,
                                                                                ajouter_changements))
                                      : mettre_a_jour(*port_, carte_->fichier_progres, TAILLE_MAX_PROGRES, ajouter_changements);
    // A file found bad at write time refuses tracking, even though the write itself was skipped.
    if (refus) {
        refuser(*refus);
        return;
    }
    if (!ecrit) {
        echec_signale_ = true;
        return;
    }
    // The merged record, which holds other games' additions too, becomes the one in memory.
    releve = std::move(fusion);
    changements_.clear();
    // The followed player's index is looked up again, since it may differ in the merged record.
    if (suivie()) joueur_ = index_joueur(releve, cle_);
    // Players refused for the cap are told only after a successful write.
    for (const std::string& nom : non_suivis) signaler_plein(nom);
}
