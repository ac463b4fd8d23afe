#include "files/fichier_progres.hpp"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

#include "files/texte_cp1252.hpp"

namespace {

const std::string entete = "OSTRAL PROGRES 1";
const std::string_view debut_entete = "OSTRAL PROGRES ";

struct Endommage {};

// The fields of one line, each a run of non-spaces between single spaces.
class Champs {
public:
    Champs(std::string_view ligne, int nb_pays) : reste_(ligne), nb_pays_(static_cast<std::uint32_t>(nb_pays)) {}

    std::uint32_t nombre(std::uint32_t maximum)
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
    std::uint32_t compte() { return nombre(COMPTE_MAX); }
    std::uint32_t jour() { return nombre(UINT32_MAX); }
    Etape etape() { return static_cast<Etape>(non_nul(nombre(NB_ETAPES))); }
    std::int16_t pays() { return static_cast<std::int16_t>(non_nul(nombre(nb_pays_))); }
    std::uint32_t nb_pays() const { return nb_pays_; }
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
    std::uint32_t nb_pays_;
    bool epuise_ = false;
};

std::string_view sans_espaces_autour(std::string_view texte)
{
    const std::size_t debut = texte.find_first_not_of(' ');
    if (debut == std::string_view::npos) return {};
    return texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
}

// The small letter of each capital of Windows-1252 beyond ASCII, in UTF-8:
// Š Œ Ž Ÿ and À to Þ but the multiplication sign.
const std::map<std::string, std::string, std::less<>>& petites_lettres()
{
    static const std::map<std::string, std::string, std::less<>> table = [] {
        std::map<std::string, std::string, std::less<>> t;
        const auto paire = [&t](unsigned char capitale, unsigned char petite) {
            t[cp1252_vers_utf8(std::string(1, static_cast<char>(capitale)))] =
                cp1252_vers_utf8(std::string(1, static_cast<char>(petite)));
        };
        paire(0x8A, 0x9A);
        paire(0x8C, 0x9C);
        paire(0x8E, 0x9E);
        paire(0x9F, 0xFF);
        for (unsigned char c = 0xC0; c <= 0xDE; ++c)
            if (c != 0xD7) paire(c, static_cast<unsigned char>(c + 0x20));
        return t;
    }();
    return table;
}

void lire_bilan(Champs& c, Progres_joueur& joueur, std::array<std::array<bool, NB_PAYS_MAX + 1>, NB_ETAPES + 1>& vus)
{
    const std::size_t s = indice(c.etape());
    const std::int16_t p = c.pays();
    if (vus[s][p]) throw Endommage{};
    vus[s][p] = true;
    Bilan_question& b = joueur.bilans[s][p];
    b.posees = c.compte();
    b.du_premier_coup = c.nombre(b.posees);
    b.erreurs = c.compte();
    b.lampes = c.compte();
    b.dernier_jour = c.jour();
    c.fin();
    if (b == Bilan_question{}) throw Endommage{};  // empty ones are never written
}

void lire_partie(Champs& c, Progres_joueur& joueur)
{
    if (joueur.parties.size() == NB_MAX_PARTIES) throw Endommage{};
    Partie_jouee& partie = joueur.parties.emplace_back();
    partie.jour = c.jour();
    for (const Etape e : ETAPES) {
        partie.posees[indice(e)] = static_cast<std::uint16_t>(c.nombre(c.nb_pays()));
        partie.du_premier_coup[indice(e)] = static_cast<std::uint16_t>(c.nombre(partie.posees[indice(e)]));
    }
    c.fin();
}

void lire_couteuse(Champs& c, Progres_joueur& joueur)
{
    if (joueur.couteuses.size() == NB_MAX_COUTEUSES) throw Endommage{};
    Question_couteuse& q = joueur.couteuses.emplace_back();
    q.etape = c.etape();
    q.pays = c.pays();
    q.erreurs = c.compte();
    q.lampes = c.compte();
    q.points = c.compte();
    c.fin();
}

void lire_suspens(Champs& c, Progres_joueur& joueur)
{
    if (joueur.en_suspens.size() == nb_max_en_suspens(static_cast<int>(c.nb_pays()))) throw Endommage{};
    Question_en_suspens& q = joueur.en_suspens.emplace_back();
    q.etape = c.etape();
    q.pays = c.pays();
    q.score = c.nombre(SCORE_MAX);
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
        for (const Etape e : ETAPES)
            for (int p = 1; p <= NB_PAYS_MAX; ++p) {
                const Bilan_question& b = joueur.bilans[indice(e)][p];
                if (b == Bilan_question{}) continue;
                sortie += 'Q';
                ecrire_nombres(sortie, {std::uint64_t(valeur(e)), std::uint64_t(p), b.posees, b.du_premier_coup,
                                        b.erreurs, b.lampes, b.dernier_jour});
            }
        for (const Partie_jouee& partie : joueur.parties) {
            sortie += 'P';
            constexpr std::size_t p = indice(Etape::pays), c = indice(Etape::capitales), d = indice(Etape::drapeaux);
            ecrire_nombres(sortie, {partie.jour, partie.posees[p], partie.du_premier_coup[p], partie.posees[c],
                                    partie.du_premier_coup[c], partie.posees[d], partie.du_premier_coup[d]});
        }
        for (const Question_couteuse& q : joueur.couteuses) {
            sortie += 'C';
            ecrire_nombres(sortie,
                           {std::uint64_t(valeur(q.etape)), std::uint64_t(q.pays), q.erreurs, q.lampes, q.points});
        }
        for (const Question_en_suspens& q : joueur.en_suspens) {
            sortie += 'S';
            ecrire_nombres(sortie, {std::uint64_t(valeur(q.etape)), std::uint64_t(q.pays), q.score});
        }
    }
    return sortie;
}

Lecture_progres progres_depuis_octets(std::string_view octets, Releve_progres& releve, int nb_pays)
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
        std::array<std::array<bool, NB_PAYS_MAX + 1>, NB_ETAPES + 1> vus{};
        std::set<std::string> cles;
        while (!reste.empty()) {
            const std::size_t fin_ligne = reste.find('\n');
            if (fin_ligne == std::string_view::npos) throw Endommage{};  // cut short
            const std::string_view ligne = reste.substr(0, fin_ligne);
            reste.remove_prefix(fin_ligne + 1);
            if (ligne.size() < 2 || ligne[1] != ' ') throw Endommage{};
            const std::string_view corps = ligne.substr(2);
            if (ligne[0] == 'J') {
                if (corps.empty() || nom_de_joueur(corps) != corps || lu.joueurs.size() == NB_MAX_JOUEURS ||
                    !cles.insert(cle_joueur(corps)).second)
                    throw Endommage{};
                joueur = &lu.joueurs.emplace_back();
                joueur->nom = std::string(corps);
                vus = {};
                continue;
            }
            if (!joueur) throw Endommage{};
            Champs champs(corps, nb_pays);
            switch (ligne[0]) {
            case 'Q': lire_bilan(champs, *joueur, vus); break;
            case 'P': lire_partie(champs, *joueur); break;
            case 'C': lire_couteuse(champs, *joueur); break;
            case 'S': lire_suspens(champs, *joueur); break;
            default: throw Endommage{};
            }
        }
    } catch (const Endommage&) {
        return Lecture_progres::endommage;
    }
    releve = std::move(lu);
    return Lecture_progres::lu;
}

std::string nom_de_joueur(std::string_view saisi)
{
    std::string nom(saisi);
    for (char& c : nom)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    std::string_view propre = sans_espaces_autour(nom);
    if (propre.size() > LONGUEUR_MAX_NOM) {
        std::size_t fin = LONGUEUR_MAX_NOM;
        while (fin > 0 && (static_cast<unsigned char>(propre[fin]) & 0xC0) == 0x80) --fin;
        propre = sans_espaces_autour(propre.substr(0, fin));
    }
    return std::string(propre);
}

std::string cle_joueur(std::string_view nom)
{
    const std::string propre = nom_de_joueur(nom);
    const auto& petites = petites_lettres();
    std::string cle;
    cle.reserve(propre.size());
    for (std::size_t k = 0; k < propre.size(); ++k) {
        const char c = propre[k];
        if (c >= 'A' && c <= 'Z') {
            cle += static_cast<char>(c - 'A' + 'a');
            continue;
        }
        // Every capital beyond ASCII takes two bytes in UTF-8.
        if (const auto petite = petites.find(std::string_view(propre).substr(k, 2)); petite != petites.end()) {
            cle += petite->second;
            ++k;
            continue;
        }
        cle += c;
    }
    return cle;
}
