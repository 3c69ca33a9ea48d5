#pragma once
#include <QTranslator>

#include "platform/messagebox.h"

class QDialog;

// Shows the dialog not modal, as the message boxes: the main window keeps getting clicks, which
// the program's own guard turns away. Answers the dialog's result once it is finished.
int attendsdialogue(QDialog &dialog);

// Qt's own words of its dialogs (Look in, Open, Print...) in French while this lives, when the
// game speaks French and Qt's translations are installed.
class traductionqt {
    QTranslator traduction;
    bool installee = false;

  public:
    explicit traductionqt(boxlanguage langue);
    traductionqt(const traductionqt &) = delete;
    traductionqt &operator=(const traductionqt &) = delete;
    ~traductionqt();
};
