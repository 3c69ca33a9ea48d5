/*
 * Runs dialogs in a local event loop instead of exec, and keeps Qt's French translation installed
 * while a traductionqt lives.
 */
#include "platform/qtdialogs.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QLibraryInfo>

int attendsdialogue(QDialog &dialog) {
    dialog.setModal(false);
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    QEventLoop loop;
    // finished comes on accept and reject alike, ending the loop.
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    loop.exec();
    return dialog.result();
}

traductionqt::traductionqt(boxlanguage langue) {
    // Only French loads a file; when loading fails, installee stays false and the destructor
    // removes nothing.
    if (langue == boxlanguage_french &&
        traduction.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installee = QCoreApplication::installTranslator(&traduction);
}

traductionqt::~traductionqt() {
    if (installee)
        QCoreApplication::removeTranslator(&traduction);
}
