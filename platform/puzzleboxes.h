#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/messagebox.h"

// The boxes of made puzzles: choosing a new one, the list of kept ones, and the busy sign while
// one is made. Texts are Windows-1252 bytes, given by the caller in the game's language. Each
// box waits in its own event loop while the program's other windows keep receiving their messages.

class boitenouvelle {
  public:
    // Title, the labels of shape, grade and code, the note under the code, the OK and Cancel captions.
    std::string titre, etiquetteforme, etiquettenote, etiquettecode, remarque, ok, annuler;
    std::vector<std::string> formes;
    std::vector<std::string> notes;
    // In: what is chosen first; out: what the player chose.
    int forme = 0;
    int note = 0;
    std::string code;
    // The puzzle in play and its code, shown where it can be copied; empty for none.
    std::string enjeu;
};

// True when the player asks for the puzzle.
bool boitenouvellegrille(boitenouvelle &boite);

class boiteliste {
  public:
    std::string titre, reprendre, supprimer, fermer, vide;
    std::vector<std::string> colonnes;
    std::vector<std::vector<std::string>> lignes;
    // In: the row chosen first; out: the row the answer is about.
    int choisie = 0;
};

enum class reponseliste { fermer, reprendre, supprimer };

reponseliste boitelistepuzzles(boiteliste &boite);

// Shows the text with a Cancel button until fini answers true (asked every few milliseconds):
// true then, false when the player cancelled.
bool boiteattente(const std::string &texte, const std::string &annuler, const std::function<bool()> &fini);

// The file the player chooses, filtre in the dialog's form ("Words (*.txt);;All (*)"), the
// dialog's own words in the game's language: its path as the file system spells it and as the
// game's texts spell it; false when none is chosen.
bool boitefichier(const std::string &titre, const std::string &filtre, boxlanguage langue, std::string &chemin,
                  std::string &nom);

// For tests: while set, these answer in place of the boxes, which are not shown.
class puzzleboxhook {
  public:
    std::function<bool(boitenouvelle &)> nouvelle;
    std::function<reponseliste(boiteliste &)> liste;
    // Called with the box's text once; the box then waits for the work as the real one does.
    std::function<bool(const std::string &)> attente;
    // Fills the chosen path, or answers false for none.
    std::function<bool(std::string &)> fichier;
};

puzzleboxhook &puzzleboxeshook();
