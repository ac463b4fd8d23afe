#pragma once
// The modal windows of the game, each a thin view over its core-side model:
// it shows the model's fields, forwards OK and Annuler to it, and closes when
// the model says so.
class QWidget;
struct Modele_nouvelle_partie;
struct Modele_scores;
struct Modele_partie_en_cours;
struct Modele_parametrage;
struct Modele_fiche;
struct Modele_editeur_fiche;
struct Modele_progres;

void executer_nouvelle_partie(QWidget* parent, Modele_nouvelle_partie& modele);
void executer_affichage_scores(QWidget* parent, Modele_scores& modele);
void executer_partie_en_cours(QWidget* parent, Modele_partie_en_cours& modele);
void executer_parametrage(QWidget* parent, Modele_parametrage& modele);
void executer_fiche(QWidget* parent, Modele_fiche& modele);
void executer_editeur_fiche(QWidget* parent, Modele_editeur_fiche& modele);
void executer_progres_joueurs(QWidget* parent, Modele_progres& modele);
