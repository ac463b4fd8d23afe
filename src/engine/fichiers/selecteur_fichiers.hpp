#pragma once
// The drive, folder and file lists that the two file windows share: the
// mounted volumes, the folders from the root down to the open one and its
// subfolders, and the files of the open folder with the windows' extension.
#include <string>
#include <vector>

class Port;

struct Dossier_liste {
    std::string nom;
    std::string chemin;
    int niveau = 0;  // indentation: 0 for the root
};

class Selecteur_fichiers {
public:
    // Opens on the current working directory. `extension` (".CAE") filters the
    // file list, whatever the letter case.
    Selecteur_fichiers(Port& port, std::string extension);

    const std::vector<std::string>& lecteurs() const { return lecteurs_; }
    int lecteur() const { return lecteur_; }  // -1 when no volume holds the folder
    const std::string& dossier() const { return dossier_; }
    const std::vector<Dossier_liste>& dossiers() const { return dossiers_; }
    int dossier_ouvert() const { return dossier_ouvert_; }  // its line in `dossiers`
    const std::vector<std::string>& fichiers() const { return fichiers_; }
    const std::string& fichier() const { return fichier_; }  // empty when none is selected

    // Moves to the chosen volume's root, or tells the player it cannot be read
    // and stays where it was. Returns whether it moved.
    bool changer_lecteur(int index);
    bool changer_dossier(const std::string& chemin);
    // Selects a file of the list; any other name clears the selection.
    void choisir_fichier(const std::string& nom);

private:
    bool ouvrir(const std::string& chemin);

    Port& port_;
    std::string extension_;
    std::vector<std::string> lecteurs_;
    int lecteur_ = -1;
    std::string dossier_;
    std::vector<Dossier_liste> dossiers_;
    int dossier_ouvert_ = 0;
    std::vector<std::string> fichiers_;
    std::string fichier_;
};
