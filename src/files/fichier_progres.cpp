#include "files/fichier_progres.hpp"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

const std::string entete = "OSTRAL PROGRES 1";
const std::string_view debut_entete = "OSTRAL PROGRES ";
constexpr std::size_t LONGUEUR_MAX_NOM = 80;  // 20 characters of up to 4 bytes

struct Endommage {};

// The fields of one line, each a run of non-spaces between single spaces.
class Champs {
public:
    explicit Champs(std::string_view ligne) : reste_(ligne) {}

    std::uint32_t nombre(std::uint32_t maximum = std::numeric_limits<std::uint32_t>::max())
    {
        const std::string_view champ = suivant();
        std::uint32_t valeur = 0;
        const auto [fin, erreur] = std::from_chars(champ.data(), champ.data() + champ.size(), valeur);
        // One spelling per number: no sign, no leading zero.
        if (champ.empty() || erreur != std::errc{} || fin != champ.data() + champ.size() || valeur > maximum ||
            (champ.size() > 1 && champ[0] == '0'))
            throw Endommage{};
        return valeur;
    }
    std::int16_t sorte() { return static_cast<std::int16_t>(non_nul(nombre(NB_SORTES))); }
    std::int16_t pays() { return static_cast<std::int16_t>(non_nul(nombre(NB_PAYS))); }
    // Every field was read, and no more.
    void fin() const
    {
        if (!epuise_) throw Endommage{};
    }

private:
    static std::uint32_t non_nul(std::uint32_t v)
    {
        if (v == 0) throw Endommage{};
        return v;
    }
    std::string_view suivant()
    {
        if (epuise_) throw Endommage{};
        const std::size_t espace = reste_.find(' ');
        const std::string_view champ = reste_.substr(0, espace);
        if (espace == std::string_view::npos)
            epuise_ = true;
        else
            reste_.remove_prefix(espace + 1);
        return champ;
    }

    std::string_view reste_;
    bool epuise_ = false;
};

bool nom_acceptable(std::string_view nom)
{
    if (nom.empty() || nom.size() > LONGUEUR_MAX_NOM || nom.front() == ' ' || nom.back() == ' ') return false;
    for (const char c : nom)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return true;
}

void lire_bilan(Champs& c, Progres_joueur& joueur, std::array<std::array<bool, NB_PAYS + 1>, NB_SORTES + 1>& vus)
{
    const std::int16_t s = c.sorte();
    const std::int16_t p = c.pays();
    if (vus[s][p]) throw Endommage{};
    vus[s][p] = true;
    Bilan_question& b = joueur.bilans[s][p];
    b.posees = c.nombre();
    b.du_premier_coup = c.nombre(b.posees);
    b.erreurs = c.nombre();
    b.lampes = c.nombre();
    b.dernier_jour = c.nombre();
    c.fin();
    if (b == Bilan_question{}) throw Endommage{};  // empty ones are never written
}

void lire_partie(Champs& c, Progres_joueur& joueur)
{
    if (joueur.parties.size() == NB_MAX_PARTIES) throw Endommage{};
    Partie_jouee& partie = joueur.parties.emplace_back();
    partie.jour = c.nombre();
    for (int s = 1; s <= NB_SORTES; ++s) {
        partie.posees[s] = static_cast<std::uint16_t>(c.nombre(NB_PAYS));
        partie.du_premier_coup[s] = static_cast<std::uint16_t>(c.nombre(partie.posees[s]));
    }
    c.fin();
}

void lire_couteuse(Champs& c, Progres_joueur& joueur)
{
    if (joueur.couteuses.size() == NB_MAX_COUTEUSES) throw Endommage{};
    Question_couteuse& q = joueur.couteuses.emplace_back();
    q.sorte = c.sorte();
    q.pays = c.pays();
    q.erreurs = c.nombre();
    q.lampes = c.nombre();
    q.points = c.nombre();
    c.fin();
}

void ecrire_nombres(std::string& sortie, std::initializer_list<std::uint64_t> nombres)
{
    for (const std::uint64_t n : nombres) {
        sortie += ' ';
        sortie += std::to_string(n);
    }
    sortie += '\n';
}

}  // namespace

std::string progres_vers_octets(const Releve_progres& releve)
{
    std::string sortie = entete + '\n';
    for (const Progres_joueur& joueur : releve.joueurs) {
        sortie += "J ";
        sortie += joueur.nom;
        sortie += '\n';
        for (int s = 1; s <= NB_SORTES; ++s)
            for (int p = 1; p <= NB_PAYS; ++p) {
                const Bilan_question& b = joueur.bilans[s][p];
                if (b == Bilan_question{}) continue;
                sortie += 'Q';
                ecrire_nombres(sortie, {std::uint64_t(s), std::uint64_t(p), b.posees, b.du_premier_coup, b.erreurs,
                                        b.lampes, b.dernier_jour});
            }
        for (const Partie_jouee& partie : joueur.parties) {
            sortie += 'P';
            ecrire_nombres(sortie, {partie.jour, partie.posees[1], partie.du_premier_coup[1], partie.posees[2],
                                    partie.du_premier_coup[2], partie.posees[3], partie.du_premier_coup[3]});
        }
        for (const Question_couteuse& q : joueur.couteuses) {
            sortie += 'C';
            ecrire_nombres(sortie, {std::uint64_t(q.sorte), std::uint64_t(q.pays), q.erreurs, q.lampes, q.points});
        }
    }
    return sortie;
}

Lecture_progres progres_depuis_octets(std::string_view octets, Releve_progres& releve)
{
    const std::size_t fin_entete = octets.find('\n');
    const std::string_view premiere = octets.substr(0, fin_entete);
    if (premiere != entete) {
        // Another version of this file is left alone; anything else is damage.
        const std::string_view version = premiere.substr(std::min(premiere.size(), debut_entete.size()));
        if (premiere.starts_with(debut_entete) && fin_entete != std::string_view::npos && !version.empty() &&
            version.find_first_not_of("0123456789") == std::string_view::npos)
            return Lecture_progres::version_inconnue;
        return Lecture_progres::endommage;
    }

    Releve_progres lu;
    try {
        std::string_view reste = octets.substr(fin_entete + 1);
        Progres_joueur* joueur = nullptr;
        std::array<std::array<bool, NB_PAYS + 1>, NB_SORTES + 1> vus{};
        while (!reste.empty()) {
            const std::size_t fin_ligne = reste.find('\n');
            if (fin_ligne == std::string_view::npos) throw Endommage{};  // cut short
            const std::string_view ligne = reste.substr(0, fin_ligne);
            reste.remove_prefix(fin_ligne + 1);
            if (ligne.size() < 2 || ligne[1] != ' ') throw Endommage{};
            const std::string_view corps = ligne.substr(2);
            if (ligne[0] == 'J') {
                if (!nom_acceptable(corps)) throw Endommage{};
                joueur = &lu.joueurs.emplace_back();
                joueur->nom = std::string(corps);
                vus = {};
                continue;
            }
            if (!joueur) throw Endommage{};
            Champs champs(corps);
            switch (ligne[0]) {
            case 'Q': lire_bilan(champs, *joueur, vus); break;
            case 'P': lire_partie(champs, *joueur); break;
            case 'C': lire_couteuse(champs, *joueur); break;
            default: throw Endommage{};
            }
        }
    } catch (const Endommage&) {
        return Lecture_progres::endommage;
    }
    releve = std::move(lu);
    return Lecture_progres::lu;
}
