#include "platform/printing.h"

#include "platform/paintercontext.h"
#include "platform/qtdialogs.h"
#include "platform/qtext.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDialog>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>

#include <algorithm>

namespace {

// The pages of the choice through a painter on the printer, from the corner of its sheet.
bool imprimesur(QPrinter &printer, bool joue, const std::function<bool(feuilles &, bool)> &dessine) {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const bool done = dessinefeuilles(painter, printer, [&](feuilles &sheets) { return dessine(sheets, joue); });
    return painter.end() && done;
}

void prepareprinter(QPrinter &printer, const boiteimpression &boite) {
    // The drawing places itself on the whole sheet and keeps its own margins.
    printer.setFullPage(true);
    printer.setDocName(qtext((boite.document.empty() ? boite.titre : boite.document).c_str()));
    printer.setCreator(QStringLiteral("TIKO"));
}

} // namespace

impressionhook &imprimerhook() {
    static impressionhook hook;
    return hook;
}

bool boiteimprimer(boiteimpression &boite, const std::function<bool(feuilles &, bool joue)> &dessine) {
    if (imprimerhook().imprime) {
        std::string fichier;
        if (!imprimerhook().imprime(boite, fichier) || fichier.empty())
            return false;
        QPrinter printer(QPrinter::HighResolution);
        prepareprinter(printer, boite);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromLocal8Bit(fichier.c_str()));
        return imprimesur(printer, boite.joue, dessine);
    }
    if (qobject_cast<QApplication *>(QCoreApplication::instance()) == nullptr)
        return false;
    const traductionqt traduction(boite.langue);
    QPrinter printer(QPrinter::HighResolution);
    prepareprinter(printer, boite);
    QPrintPreviewDialog dialog(&printer);
    dialog.setWindowTitle(qtext(boite.titre.c_str()));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                     [&](QPrinter *p) { imprimesur(*p, boite.joue, dessine); });

    // The choice, first in the preview's tool bar: two buttons of which one is down.
    auto *choix = new QActionGroup(&dialog);
    QAction *vierge = choix->addAction(qtext(boite.vierge.c_str()));
    QAction *joue = choix->addAction(qtext(boite.commejoue.c_str()));
    for (QAction *a : {vierge, joue})
        a->setCheckable(true);
    (boite.joue ? joue : vierge)->setChecked(true);
    auto *apercu = dialog.findChild<QPrintPreviewWidget *>();
    QObject::connect(choix, &QActionGroup::triggered, &dialog, [&boite, joue, apercu](QAction *a) {
        boite.joue = a == joue;
        if (apercu != nullptr)
            apercu->updatePreview();
    });
    int largeur = 0;
    if (auto *barre = dialog.findChild<QToolBar *>()) {
        QAction *premiere = barre->actions().isEmpty() ? nullptr : barre->actions().first();
        barre->insertActions(premiere, {vierge, joue});
        barre->insertSeparator(premiere);
        largeur = barre->sizeHint().width();
    }
    // Tall enough to read the page, wide enough for the whole tool bar, within the screen.
    if (const QScreen *ecran = QGuiApplication::primaryScreen()) {
        const QRect libre = ecran->availableGeometry();
        const int hauteur = libre.height() * 9 / 10;
        dialog.resize(std::min(libre.width() * 9 / 10, std::max(largeur + 24, hauteur * 3 / 4)), hauteur);
    }

    // The preview accepts once its print dialog has printed.
    return attendsdialogue(dialog) == QDialog::Accepted;
}
