#pragma once
#include <functional>
#include <string>

#include "platform/messagebox.h"
#include "platform/paperpages.h"

// The print box of the puzzle in play: Qt's print preview of the pages, a choice in its tool bar
// between the puzzle blank and as played, and Qt's print dialog behind its print button, where a
// printer is chosen or the pages are saved as a PDF file (Qt asks for the file's name when there is
// no printer). Texts are Windows-1252 bytes given by the caller in the game's language; Qt's own
// words follow that language where Qt's translations are installed.
class boiteimpression {
  public:
    // The window's title; the captions of the two choices; the document's name (that of the PDF
    // file offered).
    std::string titre, vierge, commejoue, document;
    boxlanguage langue = boxlanguage_english;
    // In: the choice shown first; out: the choice of the pages printed.
    bool joue = false;
};

// The pages dessine draws (given the sheets and the choice, answering false to give up), shown,
// then printed when the player asks. True when pages went to a printer or a file. The box waits in
// its own event loop while the program's other windows keep receiving their messages.
bool boiteimprimer(boiteimpression &boite, const std::function<bool(feuilles &, bool joue)> &dessine);

// For tests: while set, imprime answers in place of the boxes, which are not shown. It may change
// the choice and names a PDF file; when it answers true the pages are printed into that file by
// Qt's printer as the print dialog's "print to file" prints them, and the box answers whether that
// worked.
class impressionhook {
  public:
    std::function<bool(boiteimpression &, std::string &fichierpdf)> imprime;
};

impressionhook &imprimerhook();
