#pragma once
// The players' progress, recorded as the rules tell it what happens. Only
// real games reach it: revision and settings mode never call it.
//
// A game is followed from partie_commencee (or partie_reprise) to
// partie_finie (or partie_sauvee). Within it, each question counts once per
// stage, when it is settled: found (at the first click when neither a wrong
// click nor the lamp touched it in that stage), or missed when the stage or
// the game ends with it answered wrongly or helped by the lamp and still not
// found. A question the player never clicked on is not counted. Wrong clicks
// and lamp uses count as they happen.
//
// The record reaches its file at the end of each stage and of each game,
// saved or not. Each write re-reads the file under the folder's lock and
// adds only what this run changed since it last read or wrote it (counts,
// history lines, the last game's costliest questions, questions left by a
// save), so that two games started in one folder lose nothing of each other.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/fichier_progres.hpp"

class Port;

class Enregistreur_progres {
public:
    explicit Enregistreur_progres(Port& port) : port_(&port) {}

    // The record as last read or written, with this run's counts since: what
    // the progress window shows. Only the calls below change it.
    Releve_progres releve;
    // The file could not be read as a record (damaged, of another version,
    // unreadable): it stays on disk untouched and nothing is recorded this run.
    bool refuse = false;

    // The game followed: its player's index in `releve` (-1 for none), and
    // its history line so far.
    int joueur_suivi() const { return joueur_; }
    const Partie_jouee& partie_en_cours() const { return partie_; }

    // Start-up, or a change of map: the record of `carte`, read from its own
    // file, a refused one told once; nothing of the former map's is kept.
    void charger(const Carte& carte);

    // A new game of the player `nom` (as typed, cleaned here by nom_de_joueur)
    // on the local day `jour`. A game still followed is ended first. A name
    // left empty, or a new player when the record holds NB_MAX_JOUEURS, is
    // not followed.
    void partie_commencee(std::string_view nom, std::uint32_t jour);
    // A saved game taken up again, in the stage kind `etape` at the score it
    // was saved with: the questions it had missed are missed still.
    void partie_reprise(std::string_view nom, std::uint32_t jour, Etape etape, std::uint32_t score);
    // The question now asked: country `pays` in the stage kind `etape`. A new
    // kind starts its stage.
    void question_posee(Etape etape, std::int16_t pays);
    // A wrong click on the question asked, which cost `points`.
    void clic_errone(std::uint32_t points);
    // The lamp used on the question asked.
    void lampe();
    // Country `pays` found in the stage being played.
    void trouve(std::int16_t pays);
    // The stage is over: its missed questions are settled; the file is written.
    void etape_finie();
    // The game is over (won, lost, abandoned, or the program closes): its
    // stage is settled, its line joins the history; the file is written. With
    // no game followed, only what could not be written before is tried again.
    void partie_finie();
    // The game is put away at `score`: its missed questions wait for the
    // resumed game instead of being settled; the file is written.
    void partie_sauvee(std::uint32_t score);

private:
    // What this run changed in one player's record since the file was last
    // read or written.
    struct Changements {
        std::string cle;
        std::string nom;  // as last typed
        // Counts to add; the day is the latest.
        std::array<std::array<Bilan_question, NB_PAYS_MAX + 1>, NB_ETAPES + 1> bilans{};
        std::vector<Partie_jouee> parties;                         // new games, oldest first
        std::optional<std::vector<Question_couteuse>> couteuses;   // of a game ended since
        std::vector<Question_en_suspens> en_suspens;               // left by saves since
        std::vector<Question_en_suspens> reprises;                 // saves resumed since (kind and score)
    };
    // In the stage being played.
    enum class Reponse_etape : std::uint8_t { aucune, manquee, reglee };

    static bool appliquer(Releve_progres& releve, const Changements& c, std::size_t max_en_suspens);

    bool suivie() const { return joueur_ >= 0; }
    Progres_joueur& joueur() { return releve.joueurs[static_cast<std::size_t>(joueur_)]; }
    Changements& changements();
    void compter(std::int16_t pays, const Bilan_question& ajout);
    void toucher(std::uint32_t erreurs, std::uint32_t lampes, std::uint32_t points);
    void regler(std::int16_t pays, bool trouve);
    void regler_etape();
    void commencer_etape(Etape etape);
    void terminer_partie();
    void ecrire();
    void refuser(const std::string& raison);
    void signaler_plein(const std::string& nom);

    Port* port_;
    const Carte* carte_ = &carte_2001();
    std::vector<Changements> changements_;
    bool echec_signale_ = false;   // a failed write is told once a run
    bool plein_signale_ = false;   // so is a record too full for a new player

    // The game followed: the player's index in `releve`, -1 for none.
    int joueur_ = -1;
    std::string cle_;
    std::uint32_t jour_ = 0;
    Etape etape_ = Etape::aucune;  // the stage kind being played; none between stages
    std::int16_t question_ = 0;
    std::array<Reponse_etape, NB_PAYS_MAX + 1> reponses_{};
    Partie_jouee partie_;
    std::array<std::array<Question_couteuse, NB_PAYS_MAX + 1>, NB_ETAPES + 1> couts_{};
};
