// The splash window's welcome text and advice on the screen resolution.
#include <gtest/gtest.h>

#include "engine/ecran/conseil_resolution.hpp"
#include "engine/commandes/demarrage.hpp"
#include "engine/ecran/fenetre_centree.hpp"
#include "engine/socle/jeu.hpp"
#include "core/port_factice.hpp"

namespace {

// This is added only after a red proposal. The 1280x1024 row, which is not red, lacks it.
const std::string aide = "\nLe fichier d'aide vous rappelle si nécessaire comment changer cette résolution";
const std::string propose = "Votre carte graphique me semble permettre de travailler en résolution ";

// Fills the fake screen and its list of modes, then builds the splash model from them.
Modele_patience patience_pour(Port_factice& port, Jeu& jeu, Metriques_ecran ecran, std::vector<Mode_ecran> modes)
{
    port.ecran = ecran;
    port.modes = std::move(modes);
    return preparer_ecran_attente(jeu);
}

// The size check comes first, so the offset given to compare cannot wrap below zero.
bool finit_par(const std::string& texte, const std::string& fin)
{
    return texte.size() >= fin.size() && texte.compare(texte.size() - fin.size(), fin.size(), fin) == 0;
}

}  // namespace

// The rows show the rules. Among wider modes the widest wins, then the richer colour depth, then
// the first one listed, and 8-bit modes are ignored. Red goes with a width under 1280 that has a
// wider mode, or with 800 wide whatever the list. 16 bits print as "65536 Couleurs" and 24 or 32
// as "Couleurs N bits".
TEST(ConseilResolution, TableDeDecision)
{
    struct Cas {
        const char* nom;
        Metriques_ecran ecran;
        std::vector<Mode_ecran> modes;
        bool rouge;
        std::string conseil;
    };
    const Cas cas[] = {
        {"800x600, la plus large l'emporte sur la plus riche en couleurs",
         {800, 600, 16},
         {{640, 480, 32}, {1024, 768, 16}, {1024, 768, 32}, {1280, 1024, 16}},
         true,
         propose + "1280x1024  [65536 Couleurs], ce qui vous éviterait de vous déplacer sans cesse sur la carte." + aide},
        {"1024x768 avec mieux",
         {1024, 768, 32},
         {{1280, 1024, 32}},
         true,
         propose + "1280x1024  [Couleurs 32 bits] ; ce nouveau réglage permettrait de limiter un peu plus vos déplacements sur la carte." + aide},
        {"1280x1024 avec mieux",
         {1280, 1024, 24},
         {{1600, 1200, 24}},
         false,
         propose + "1600x1200  [Couleurs 24 bits] ; cependant, la résolution actuelle de votre écran me paraît largement satisfaisante pour jouer confortablement !"},
        {"même largeur et profondeur : le premier listé",
         {1024, 768, 32},
         {{1280, 960, 32}, {1280, 1024, 32}},
         true,
         propose + "1280x960  [Couleurs 32 bits] ; ce nouveau réglage permettrait de limiter un peu plus vos déplacements sur la carte." + aide},
        {"à largeur égale, la plus riche en couleurs",
         {1024, 768, 32},
         {{1280, 1024, 16}, {1280, 1024, 32}},
         true,
         propose + "1280x1024  [Couleurs 32 bits] ; ce nouveau réglage permettrait de limiter un peu plus vos déplacements sur la carte." + aide},
        {"rien de mieux, écran large", {1024, 768, 32}, {{800, 600, 32}, {1024, 768, 32}}, false,
         "Cette résolution est convenable pour jouer confortablement"},
        {"modes plus larges en 8 bits seulement", {800, 600, 16}, {{1024, 768, 8}, {1280, 1024, 8}}, true,
         "Cette résolution n'est pas géniale et vous devrez souvent vous déplacer sur la carte avec les ascenseurs, mais votre carte graphique ne sait pas mieux faire..."},
        {"aucun mode listé", {800, 600, 16}, {}, true,
         "Cette résolution n'est pas géniale et vous devrez souvent vous déplacer sur la carte avec les ascenseurs, mais votre carte graphique ne sait pas mieux faire..."},
    };
    // A fresh port and game for each row, so no list of modes carries over.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Port_factice port;
        Jeu jeu(port);
        const Modele_patience patience = patience_pour(port, jeu, c.ecran, c.modes);
        EXPECT_EQ(patience.conseil_rouge, c.rouge);
        EXPECT_EQ(patience.Conseil, c.conseil);
    }
}

TEST(ConseilResolution, CommentaireEtFenetre)
{
    Port_factice port;
    Jeu jeu(port);
    const Modele_patience patience = patience_pour(port, jeu, {800, 600, 16}, {});
    EXPECT_EQ(patience.titre, "Chargement du programme en cours...  (Version 3.00 du 03/11/2001)");
    EXPECT_EQ(patience.Commentaire.rfind("Bienvenue\nLe jeu est en cours de chargement ; selon", 0), 0u);
    EXPECT_TRUE(finit_par(patience.Commentaire, "\nVotre écran est réglé dans la résolution suivante\n800x600  [65536 Couleurs]"));
    // These match position_centree on an 800x600 screen for a window 500 wide and 296 high:
    // (800−500)/2 = 150 and (600−296)/2 = 152.
    EXPECT_EQ(patience.fenetre.Left, 150);
    EXPECT_EQ(patience.fenetre.Top, 152);

    // At 15 bits the label ends right after the opening bracket, with no colour text.
    const Modele_patience quinze_bits = patience_pour(port, jeu, {1024, 768, 15}, {});
    EXPECT_TRUE(finit_par(quinze_bits.Commentaire, "1024x768  ["));
}

// With 47 wider modes, the stored list ends with 56 counted and 57 slots, and slot 0 holds the
// chosen mode. The chosen mode is 1146, the last one listed and the widest.
TEST(ConseilResolution, LaListeDesModesGrandit)
{
    Port_factice port;
    Jeu jeu(port);
    std::vector<Mode_ecran> modes;
    for (int k = 0; k < 47; ++k) modes.push_back({1100 + k, 800, 32});
    port.modes = modes;
    jeu.largeur_ecran = 1024;
    jeu.bits_par_pixel = 32;
    ASSERT_TRUE(chercher_meilleur_mode(jeu));
    EXPECT_EQ(jeu.nb_modes, 56);
    EXPECT_EQ(jeu.modes_ecran.size(), 57u);
    EXPECT_EQ(jeu.modes_ecran[0], (Mode_ecran{1146, 800, 32}));  // the last candidate, the widest, was seen
}

// No clamp to zero, and rounding goes down: (401−500)/2 = −49.5 gives −50.
TEST(Centrage, SansBornerEtVersMoinsLInfini)
{
    EXPECT_EQ(position_centree(800, 500), 150);
    EXPECT_EQ(position_centree(600, 296), 152);
    EXPECT_EQ(position_centree(401, 500), -50);
}
