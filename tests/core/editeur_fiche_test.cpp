/*
 * These tests cover the editor of a country's sheet, which reads and rewrites one 650-byte record
 * of the info file, holding the official name and then the text. The fixture writes every record:
 * country 14 gets two lines joined by CR LF, every other country the waiting text, all in cp1252.
 * A test builds Modele_editeur_fiche directly, or through modifier_fiche with a script in
 * port.sur_editeur_fiche. It then checks the model's country, text, modified flag, closed flag and
 * status line, along with the file bytes after enregistrer, annuler or fermer. Questions are
 * answered from port.reponses, and shown messages are read from port.messages.
 */
#include "engine/fiches/editeur_fiche.hpp"

#include <gtest/gtest.h>

#include "core/dossier_temporaire.hpp"
#include "core/octets_fixture.hpp"
#include "core/port_factice.hpp"
#include "data/carte.hpp"
#include "engine/fiches/fiche.hpp"
#include "engine/socle/jeu.hpp"
#include "files/fichier_infos.hpp"
#include "files/texte_cp1252.hpp"

using namespace fixture;

namespace {

class EditeurFiche : public ::testing::Test {
protected:
    // Declared first, so the game writes its files in the temporary folder.
    Dossier_temporaire dossier;
    Port_factice port;
    Jeu jeu{port};

    // Names are loaded for the official names the records start with. The 1024x768 screen sets
    // where the editor window is centred.
    void SetUp() override
    {
        charger_noms_pays(jeu.table_pays, *jeu.carte);
        jeu.largeur_ecran = 1024;
        jeu.hauteur_ecran = 768;
        std::string octets;
        for (int i = 1; i <= NB_PAYS_2001; ++i)
            octets += enr(chaine(utf8_vers_cp1252(jeu.table_pays[i].nom_officiel)) +
                              chaine(i == 14 ? "Ligne 1\r\nLigne 2" : utf8_vers_cp1252(texte_fiche_attente)),
                          650);
        ecrire(carte_2001().fichier_infos, octets);
    }
};

TEST_F(EditeurFiche, SOuvreCentreSurLaDerniereFicheVue)
{
    jeu.pays_fiche = 14;
    // The editor opens on the last sheet seen, centred on the screen. Its CR LF comes back as a
    // single \n, and a freshly opened sheet is not modified.
    Modele_editeur_fiche m(jeu);
    EXPECT_EQ(m.fenetre.Left, (1024 - LARGEUR_EDITEUR_FICHE) / 2);
    EXPECT_EQ(m.fenetre.Top, (768 - HAUTEUR_EDITEUR_FICHE) / 2);
    EXPECT_EQ(numero(m.sujet_aide), 170);
    EXPECT_EQ(m.pays, 14);
    // rang_pays is the row of the current country in the sorted list of usual names.
    EXPECT_EQ(m.noms_pays.at(static_cast<std::size_t>(m.rang_pays())), "France");
    EXPECT_EQ(m.texte, "Ligne 1\nLigne 2");
    EXPECT_FALSE(m.modifie);

    jeu.pays_fiche = 0;
    // pays_fiche 0 means no sheet has been seen, so the editor opens on country 1, first in the
    // list.
    EXPECT_EQ(Modele_editeur_fiche(jeu).pays, 1) << "no sheet seen yet: the first of the list, Albanie";
}

TEST_F(EditeurFiche, PaysRangesParNomUsuelCommeUnLecteurFrancais)
{
    const Modele_editeur_fiche m(jeu);
    const std::vector<std::string> attendus{
        "Albanie",  "Allemagne",  "Andorre",  "Autriche",   "Belgique",      "Biélorussie",  "Bosnie-Herzégovine",
        "Bulgarie", "Chypre",     "Croatie",  "Danemark",   "Espagne",       "Estonie",      "Finlande",
        "France",   "Grèce",      "Hongrie",  "Irlande",    "Islande",       "Italie",       "Lettonie",
        "Liechtenstein", "Lituanie", "Luxembourg", "Macédoine", "Malte",     "Moldavie",     "Monaco",
        "Norvège",  "Pays-Bas",   "Pologne",  "Portugal",   "République tchèque", "Roumanie", "Royaume-Uni",
        "Russie",   "Saint-Marin", "Slovaquie", "Slovénie", "Suède",         "Suisse",       "Turquie",
        "Ukraine",  "Vatican",    "Yougoslavie"};
    // The order ignores accents: "Suède" comes before "Suisse", although a byte comparison of the
    // UTF-8 would put "Suisse" first.
    EXPECT_EQ(m.noms_pays, attendus);
    ASSERT_EQ(m.pays_liste.size(), 45u);
    // Each row stands for its own country.
    for (std::size_t rang : {std::size_t{0}, std::size_t{11}, std::size_t{12}, std::size_t{44}})
        EXPECT_EQ(carte_2001().nom_usuel(m.pays_liste[rang]), m.noms_pays[rang]);
    // pays_liste maps a row to a country number: row 11 is country 11, but row 44 is country 7.
    EXPECT_EQ(m.pays_liste[11], 11) << "Espagne";
    EXPECT_EQ(m.pays_liste[44], 7) << "Yougoslavie";
}

// The window opens again on the sheet last looked at, in revision or in it.
TEST_F(EditeurFiche, SeRouvreSurLaDerniereFicheVueDansLaFenetre)
{
    // The first session picks country 33 and cancels, yet the second opens on 33. Choosing a sheet
    // is remembered even without saving.
    jeu.pays_fiche = 14;
    std::vector<std::int16_t> ouvertures;
    port.sur_editeur_fiche = [&](Modele_editeur_fiche& m) {
        ouvertures.push_back(m.pays);
        if (ouvertures.size() == 1) m.choisir_pays(33);
        m.annuler();
    };
    modifier_fiche(jeu);
    modifier_fiche(jeu);
    EXPECT_EQ(ouvertures, (std::vector<std::int16_t>{14, 33}));
}

// The record holds 646 bytes for the official name and the text together,
// each line break taking two.
TEST_F(EditeurFiche, PlaceRestanteEtCaracteresRefuses)
{
    // The name takes 20 of the 646 bytes, which leaves 626 for the text.
    Modele_editeur_fiche m(jeu);  // country 1, "République d'Albanie": 20 bytes
    struct Cas {
        const char* nom;
        std::string texte;
        int restants;
        bool possible;
        std::string etat;
    };
    // "été" counts 3 bytes, and "a\nb" counts 4 because the break is two. At 0 left the unit is
    // singular, and one byte over makes -1 with saving refused. Every character counts one byte,
    // refused ones included: "Łódź ☺ Łeba" is 11. Each refused character is listed once, in order
    // of first appearance.
    const std::vector<Cas> cas{
        {"vide", "", 626, true, "Place restante : 626 octets"},
        {"accents d'un octet", "été", 623, true, "Place restante : 623 octets"},
        {"retour à la ligne", "a\nb", 622, true, "Place restante : 622 octets"},
        {"plein", std::string(626, 'x'), 0, true, "Place restante : 0 octet"},
        {"un de trop", std::string(627, 'x'), -1, false, "1 octet de trop : raccourcissez le texte"},
        {"refusés", "Łódź ☺ Łeba", 626 - 11, false, "Caractères refusés, à remplacer : « Ł », « ź », « ☺ »"},
        {"deux refusés", "Kraków → Gdańsk", 626 - 15, false, "Caractères refusés, à remplacer : « → », « ń »"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        m.changer_texte(c.texte);
        EXPECT_EQ(m.octets_restants(), c.restants);
        EXPECT_EQ(m.peut_enregistrer(), c.possible);
        EXPECT_EQ(m.etat(), c.etat);
    }
}

TEST_F(EditeurFiche, EnregistrerEcritSaFicheSeuleEtFerme)
{
    const std::string avant = lire(carte_2001().fichier_infos);
    Modele_editeur_fiche m(jeu);
    m.choisir_pays(36);
    // Changing the text sets modifie, and enregistrer writes it and closes with no message.
    m.changer_texte("Capitale : Londres\nLangue : anglais");
    EXPECT_TRUE(m.modifie);
    m.enregistrer();
    EXPECT_TRUE(m.ferme);
    EXPECT_TRUE(port.messages.empty());

    const std::string apres = lire(carte_2001().fichier_infos);
    ASSERT_EQ(apres.size(), 29250u);
    const std::string nom = utf8_vers_cp1252(jeu.table_pays[36].nom_officiel);
    // Only record 36 changes: its \n is written as \r\n and read back as \n. A sample of the other
    // records is compared with the bytes from before.
    EXPECT_TRUE(memes_octets(record(apres, 36, 650),
                             enr(chaine(nom) + chaine("Capitale : Londres\r\nLangue : anglais"), 650)));
    for (int i : {1, 14, 35, 37, 45}) EXPECT_EQ(record(apres, i, 650), record(avant, i, 650)) << i;
    EXPECT_EQ(lire_texte_info(36, carte_2001()), "Capitale : Londres\nLangue : anglais");
}

// A record the player did not edit keeps its bytes: its filler, a line
// break without CR, a name other than the official one, bytes the code page
// leaves unassigned.
TEST_F(EditeurFiche, LesAutresFichesSontRecopieesOctetPourOctet)
{
    std::string octets = lire(carte_2001().fichier_infos);
    // Overwrites record i, counted from 1 at offset (i - 1) × 650, with raw bytes padded with 'Z'
    // to 650.
    const auto garnir = [&](int i, const std::string& valeurs) {
        std::string r = valeurs;
        r.resize(650, 'Z');
        octets.replace(static_cast<std::size_t>(i - 1) * 650, 650, r);
    };
    garnir(2, chaine("Allemagne") + chaine("Ligne 1\nLigne 2\r\nLigne 3"));
    garnir(3, chaine("Autriche") + chaine("\x81\x8D\x8F\x90\x9D \xA0\xE9"));
    garnir(37, chaine(utf8_vers_cp1252(jeu.table_pays[37].nom_officiel)) + chaine("\r\r\n\n"));
    ecrire(carte_2001().fichier_infos, octets);

    Modele_editeur_fiche m(jeu);
    m.choisir_pays(36);
    m.changer_texte("Londres");
    m.enregistrer();
    ASSERT_TRUE(m.ferme);
    const std::string apres = lire(carte_2001().fichier_infos);
    ASSERT_EQ(apres.size(), 29250u);
    // Record 36 spans bytes 35 × 650 to 36 × 650. Everything before and after it must come back
    // identical.
    EXPECT_TRUE(memes_octets(apres.substr(0, 35 * 650), octets.substr(0, 35 * 650)));
    EXPECT_TRUE(memes_octets(apres.substr(36 * 650), octets.substr(36 * 650)));
    EXPECT_EQ(lire_texte_info(36, carte_2001()), "Londres");
}

// The sheet in revision and the editor read the same text of every record,
// whatever the file's size.
TEST_F(EditeurFiche, RevisionEtEditeurLisentLeMemeTexteQuelleQueSoitLaTaille)
{
    const std::string entier = lire(carte_2001().fichier_infos);
    struct Cas {
        const char* nom;
        std::string octets;
    };
    // A record is read only when the whole of it lies in the file. A record cut short, or one past
    // the end, reads as empty, and bytes beyond record 45 change nothing.
    const std::vector<Cas> cas{
        {"juste", entier},
        {"octets en trop", entier + "xyz"},
        {"une fiche de trop", entier + record(entier, 45, 650)},
        {"coupé dans le texte de la fiche 21", entier.substr(0, 20 * 650 + 30)},
        {"20 fiches", entier.substr(0, 20 * 650)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ecrire(carte_2001().fichier_infos, c.octets);
        for (std::int16_t i : {1, 14, 20, 21, 45}) {
            jeu.pays_fiche = i;
            // The revision sheet and the editor must agree for each sample country in each size of
            // file.
            const std::string en_revision = modele_fiche(jeu, i).TXT_Infos.Text;
            EXPECT_EQ(Modele_editeur_fiche(jeu).texte, en_revision) << i;
            const bool present = c.octets.size() >= static_cast<std::size_t>(i) * 650;
            EXPECT_EQ(en_revision.empty(), !present) << i;
        }
    }
}

TEST_F(EditeurFiche, AnnulerNEcritRien)
{
    const std::string avant = lire(carte_2001().fichier_infos);
    Modele_editeur_fiche m(jeu);
    // A changed text is dropped with no question, because Annuler already means giving it up; the
    // file keeps its bytes.
    m.changer_texte("Brouillon");
    m.annuler();
    EXPECT_TRUE(m.ferme);
    EXPECT_EQ(lire(carte_2001().fichier_infos), avant);
}

TEST_F(EditeurFiche, ChangerDePaysDemandeAvantDePerdreLeTexte)
{
    // Choosing a country with nothing typed asks nothing.
    Modele_editeur_fiche m(jeu);
    m.choisir_pays(14);
    EXPECT_TRUE(port.messages.empty()) << "nothing changed yet";
    m.changer_texte("Brouillon");

    port.reponses = {Reponse::non};
    // With a draft, the question names the current sheet's official name and defaults to Non. Non
    // keeps both the country and the draft.
    m.choisir_pays(2);
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].texte, "Les changements de la fiche « République française » ne sont pas "
                                      "enregistrés. Voulez-vous les abandonner ?");
    EXPECT_EQ(port.messages[0].boutons, Boutons::oui_non_defaut_non) << "the default answer keeps the text";
    EXPECT_EQ(m.pays, 14);
    EXPECT_EQ(m.texte, "Brouillon");

    port.reponses = {Reponse::oui};
    // Oui moves to the new country, loads its text and clears modifie.
    m.choisir_pays(2);
    EXPECT_EQ(m.pays, 2);
    EXPECT_EQ(m.texte, texte_fiche_attente);
    EXPECT_FALSE(m.modifie);
}

// Esc and the window's close button: nothing is written, and typed text goes
// only on the player's word; "Annuler" is that word already.
TEST_F(EditeurFiche, FermerDemandeAvantDePerdreLeTexte)
{
    const std::string avant = lire(carte_2001().fichier_infos);
    {
        // Closing with nothing typed closes at once and asks nothing.
        Modele_editeur_fiche m(jeu);
        m.fermer();
        EXPECT_TRUE(m.ferme) << "nothing typed: no question";
        EXPECT_TRUE(port.messages.empty());
    }
    Modele_editeur_fiche m(jeu);
    m.changer_texte("Brouillon");
    port.reponses = {Reponse::non};
    // Non keeps the window open with the draft; Oui then closes it. Neither answer writes to the
    // file.
    m.fermer();
    EXPECT_FALSE(m.ferme);
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].texte, "Les changements de la fiche « République d'Albanie » ne sont pas "
                                      "enregistrés. Voulez-vous les abandonner ?");
    EXPECT_EQ(port.messages[0].boutons, Boutons::oui_non_defaut_non);
    EXPECT_EQ(m.texte, "Brouillon");

    port.reponses = {Reponse::oui};
    m.fermer();
    EXPECT_TRUE(m.ferme);
    EXPECT_EQ(lire(carte_2001().fichier_infos), avant);
}

// Accents typed or pasted as a letter and a combining accent are composed
// before the check, so that they count one byte each and are saved; the
// no-break space is a character of the file; a refused character that shows
// nothing is named by its code.
TEST_F(EditeurFiche, AccentsComposesEspaceInsecableEtCaracteresInvisibles)
{
    Modele_editeur_fiche m(jeu);  // country 1, "République d'Albanie": 20 bytes
    // The letter followed by a combining grave is stored as "è". The no-break space and "²" exist
    // in cp1252, so the 17 characters cost 17 bytes and are saved as single bytes.
    m.changer_texte("Cre\u0300te\u00A0: 8\u00A0" "300 km\u00B2");
    EXPECT_EQ(m.texte, "Crète\u00A0: 8\u00A0" "300 km²");
    EXPECT_TRUE(m.peut_enregistrer()) << m.etat();
    EXPECT_EQ(m.octets_restants(), 626 - 17);
    m.enregistrer();
    ASSERT_TRUE(m.ferme);
    const std::string nom = utf8_vers_cp1252(jeu.table_pays[1].nom_officiel);
    EXPECT_TRUE(memes_octets(record(lire(carte_2001().fichier_infos), 1, 650),
                             enr(chaine(nom) + chaine("Cr\xE8te\xA0: 8\xA0" "300 km\xB2"), 650)));

    // An accent left standing after "n" is listed as "◌" plus the accent with its code, while a
    // precomposed "ń" is listed as itself. The invisible U+200B and U+202F appear only by their
    // codes, all in order of appearance.
    m.changer_texte("Gdan\u0301sk\u200B, Gda\u0144sk\u202F!");
    EXPECT_FALSE(m.peut_enregistrer());
    EXPECT_EQ(m.etat(), "Caractères refusés, à remplacer : « ◌\u0301 » (U+0301), U+200B (invisible), « ń », "
                        "U+202F (invisible)");
}

TEST_F(EditeurFiche, TexteRefuseNonEnregistre)
{
    const std::string avant = lire(carte_2001().fichier_infos);
    Modele_editeur_fiche m(jeu);
    // Both a refused character and a text that is too long get one exclamation message quoting
    // etat(). The window stays open and the file is untouched.
    for (const std::string& texte : {std::string("Gdańsk"), std::string(700, 'x')}) {
        port.messages.clear();
        m.changer_texte(texte);
        m.enregistrer();
        EXPECT_FALSE(m.ferme);
        ASSERT_EQ(port.messages.size(), 1u);
        EXPECT_EQ(port.messages[0].icone, Icone::exclamation);
        EXPECT_EQ(port.messages[0].texte, "Ce texte ne peut pas être enregistré : " + m.etat() + ".");
        EXPECT_EQ(lire(carte_2001().fichier_infos), avant);
    }
}

TEST_F(EditeurFiche, FichierCourtReconstruitApresUneQuestion)
{
    const std::string entier_avant = lire(carte_2001().fichier_infos);
    // A file holding only 20 whole records, so country 30 lies past its end and opens empty.
    const std::string court = entier_avant.substr(0, 20 * 650);
    for (Reponse reponse : {Reponse::non, Reponse::oui}) {
        ecrire(carte_2001().fichier_infos, court);
        port.messages.clear();
        Modele_editeur_fiche m(jeu);
        m.choisir_pays(30);
        EXPECT_EQ(m.texte, "") << "a record beyond the end of the file";
        m.changer_texte("Bratislava");
        port.reponses = {reponse};
        m.enregistrer();
        ASSERT_EQ(port.messages.size(), 1u);
        EXPECT_EQ(port.messages[0].titre, "Fichier des fiches abîmé");
        // Non keeps the window open and leaves the short file as it was.
        if (reponse == Reponse::non) {
            EXPECT_FALSE(m.ferme);
            EXPECT_EQ(lire(carte_2001().fichier_infos), court);
            continue;
        }
        // Oui rebuilds the full 29250 bytes. The 20 readable records are kept, record 30 gets the
        // new text, and the missing records are rebuilt as the fixture wrote them.
        EXPECT_TRUE(m.ferme);
        const std::string apres = lire(carte_2001().fichier_infos);
        ASSERT_EQ(apres.size(), 29250u);
        EXPECT_EQ(apres.substr(0, 20 * 650), court) << "the readable records kept";
        EXPECT_EQ(lire_texte_info(30, carte_2001()), "Bratislava");
        EXPECT_EQ(record(apres, 45, 650), record(entier_avant, 45, 650)) << "the missing ones as at creation";
    }
}

TEST_F(EditeurFiche, SansFichierLesAutresFichesPrennentLeTexteDAttente)
{
    // With no info file, the sheet opens empty and saving asks nothing. The file is created with
    // the new text in record 1 and the waiting text in the other records.
    std::filesystem::remove(carte_2001().fichier_infos);
    Modele_editeur_fiche m(jeu);
    EXPECT_EQ(m.texte, "");
    m.changer_texte("Tirana");
    m.enregistrer();
    EXPECT_TRUE(m.ferme);
    EXPECT_TRUE(port.messages.empty());
    EXPECT_EQ(lire_texte_info(1, carte_2001()), "Tirana");
    EXPECT_EQ(lire_texte_info(2, carte_2001()), texte_fiche_attente);
}

}  // namespace
