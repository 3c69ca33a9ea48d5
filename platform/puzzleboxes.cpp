/*
 * Builds Qt boxes for made puzzles, a busy sign and a file chooser. Each first hands its work to
 * the matching test hook when one is set, and gives the empty answer when no QApplication exists.
 * Every box is laid out from the caller's byte texts through qtext and shown through
 * attendsdialogue, so the rest of the program keeps running. Only after acceptance does a box copy
 * the player's choice back into the caller's object. Widgets go into layouts set on the stack
 * dialog, so they all go when it does.
 */
#include "platform/puzzleboxes.h"

#include "platform/qtdialogs.h"
#include "platform/qtext.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {

// Milliseconds between two calls of fini in boiteattente, both in the box-less wait and on the
// timer.
constexpr int attentems = 20;

QString titrede(const std::string &titre) {
    return qtext(titre.c_str());
}

} // namespace

puzzleboxhook &puzzleboxeshook() {
    static puzzleboxhook hook;
    return hook;
}

bool boitenouvellegrille(boitenouvelle &boite) {
    // The hook answers alone: no widget is made and its answer is returned as is.
    if (puzzleboxeshook().nouvelle)
        return puzzleboxeshook().nouvelle(boite);
    if (QApplication::instance() == nullptr)
        return false;
    QDialog dialog;
    dialog.setWindowTitle(titrede(boite.titre));
    auto *form = new QFormLayout;
    auto *formes = new QComboBox;
    // The order of the lists gives the indices that are read back into forme and note.
    for (const std::string &f : boite.formes)
        formes->addItem(qtext(f.c_str()));
    formes->setCurrentIndex(boite.forme);
    auto *notes = new QComboBox;
    for (const std::string &n : boite.notes)
        notes->addItem(qtext(n.c_str()));
    notes->setCurrentIndex(boite.note);
    auto *code = new QLineEdit(qtext(boite.code.c_str()));
    // The code field is made at least as wide as that sample text in the current font, plus 16
    // pixels.
    code->setMinimumWidth(code->fontMetrics().horizontalAdvance(QStringLiteral("1222-65/4/4294967295")) + 16);
    code->setClearButtonEnabled(true);
    form->addRow(qtext(boite.etiquetteforme.c_str()), formes);
    form->addRow(qtext(boite.etiquettenote.c_str()), notes);
    form->addRow(qtext(boite.etiquettecode.c_str()), code);
    auto *remarque = new QLabel(qtext(boite.remarque.c_str()));
    remarque->setWordWrap(true);
    auto *boutons = new QDialogButtonBox;
    boutons->addButton(qtext(boite.ok.c_str()), QDialogButtonBox::AcceptRole)->setDefault(true);
    boutons->addButton(qtext(boite.annuler.c_str()), QDialogButtonBox::RejectRole);
    QObject::connect(boutons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(boutons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *colonne = new QVBoxLayout(&dialog);
    // The line of the puzzle in play appears only when enjeu is not empty, and it is selectable so
    // the player can copy its code.
    if (!boite.enjeu.empty()) {
        auto *enjeu = new QLabel(qtext(boite.enjeu.c_str()));
        enjeu->setTextInteractionFlags(Qt::TextSelectableByMouse);
        colonne->addWidget(enjeu);
    }
    colonne->addLayout(form);
    colonne->addWidget(remarque);
    colonne->addWidget(boutons);
    code->setFocus();
    // On Cancel or on closing, the box answers false and leaves boite untouched.
    if (attendsdialogue(dialog) != QDialog::Accepted)
        return false;
    boite.forme = formes->currentIndex();
    boite.note = notes->currentIndex();
    // bytesof turns the field's text back into bytes for the caller.
    boite.code = bytesof(code->text());
    return true;
}

reponseliste boitelistepuzzles(boiteliste &boite) {
    if (puzzleboxeshook().liste)
        return puzzleboxeshook().liste(boite);
    if (QApplication::instance() == nullptr)
        return reponseliste::fermer;
    QDialog dialog;
    dialog.setWindowTitle(titrede(boite.titre));
    auto *colonne = new QVBoxLayout(&dialog);
    // One row per entry of lignes and one column per header. A shorter row leaves its last cells
    // empty, and a longer one is cut to the headers.
    auto *table = new QTableWidget(static_cast<int>(boite.lignes.size()), static_cast<int>(boite.colonnes.size()));
    for (int c = 0; c < table->columnCount(); ++c)
        table->setHorizontalHeaderItem(c, new QTableWidgetItem(qtext(boite.colonnes[static_cast<std::size_t>(c)].c_str())));
    for (int r = 0; r < table->rowCount(); ++r) {
        const std::vector<std::string> &ligne = boite.lignes[static_cast<std::size_t>(r)];
        for (int c = 0; c < table->columnCount() && c < static_cast<int>(ligne.size()); ++c) {
            auto *item = new QTableWidgetItem(qtext(ligne[static_cast<std::size_t>(c)].c_str()));
            // Selectable and enabled, but never editable.
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            table->setItem(r, c, item);
        }
    }
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setWordWrap(false);
    // choisie is clamped into the rows: -3 selects row 0, and 9 with four rows selects row 3. An
    // empty table selects nothing.
    if (table->rowCount() > 0)
        table->selectRow(std::min(std::max(boite.choisie, 0), table->rowCount() - 1));
    // Every column whole, whatever the screen's density: room for the vertical scroll bar too.
    int largeur = table->frameWidth() * 2 + table->verticalScrollBar()->sizeHint().width() + 8;
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Columns are sized to their contents first. Their widths, added to the frame, the scroll bar
    // and 8 pixels, give a minimum width that shows every column without a horizontal bar.
    table->resizeColumnsToContents();
    for (int c = 0; c < table->columnCount(); ++c)
        largeur += table->columnWidth(c);
    table->setMinimumWidth(largeur);
    colonne->addWidget(table);
    // With no rows, the vide text explains the empty table, and both row buttons are disabled.
    if (table->rowCount() == 0) {
        auto *vide = new QLabel(qtext(boite.vide.c_str()));
        vide->setWordWrap(true);
        colonne->addWidget(vide);
    }
    auto *boutons = new QDialogButtonBox;
    QPushButton *reprendre = boutons->addButton(qtext(boite.reprendre.c_str()), QDialogButtonBox::AcceptRole);
    QPushButton *supprimer = boutons->addButton(qtext(boite.supprimer.c_str()), QDialogButtonBox::DestructiveRole);
    boutons->addButton(qtext(boite.fermer.c_str()), QDialogButtonBox::RejectRole);
    reprendre->setEnabled(table->rowCount() > 0);
    supprimer->setEnabled(table->rowCount() > 0);
    reprendre->setDefault(true);
    // reponse stays fermer unless a button or a double click sets it before accepting. The lambdas
    // capture it by reference, which holds because the dialog's loop ends before this function
    // returns.
    reponseliste reponse = reponseliste::fermer;
    QObject::connect(reprendre, &QPushButton::clicked, &dialog, [&] {
        reponse = reponseliste::reprendre;
        dialog.accept();
    });
    QObject::connect(supprimer, &QPushButton::clicked, &dialog, [&] {
        reponse = reponseliste::supprimer;
        dialog.accept();
    });
    QObject::connect(table, &QTableWidget::cellDoubleClicked, &dialog, [&] {
        reponse = reponseliste::reprendre;
        dialog.accept();
    });
    QObject::connect(boutons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    colonne->addWidget(boutons);
    if (attendsdialogue(dialog) != QDialog::Accepted)
        return reponseliste::fermer;
    // The answer concerns the row current at closing, which may differ from the row first chosen.
    // With no current row the answer falls back to fermer.
    boite.choisie = table->currentRow();
    return boite.choisie < 0 ? reponseliste::fermer : reponse;
}

bool boiteattente(const std::string &texte, const std::string &annuler, const std::function<bool()> &fini) {
    const puzzleboxhook &hook = puzzleboxeshook();
    // With a hook, the hook sees the text first: false ends the wait at once, and true leads to
    // the same polling as a run without boxes.
    if (hook.attente && !hook.attente(texte))
        return false;
    // Without a shown box, fini is polled on this thread every attentems milliseconds, blocking
    // it. Nothing can cancel, so the answer is true.
    if (hook.attente || QApplication::instance() == nullptr) {
        while (!fini())
            QThread::msleep(attentems);
        return true;
    }
    // Work that is already done shows no box at all.
    if (fini())
        return true;
    QDialog dialog;
    dialog.setWindowTitle(qtext(texte.c_str()));
    // Wide enough for its title in a window manager's caption, beside the caption's buttons.
    dialog.setMinimumWidth(dialog.fontMetrics().horizontalAdvance(qtext(texte.c_str())) * 2 + 120);
    auto *colonne = new QVBoxLayout(&dialog);
    colonne->addWidget(new QLabel(qtext((texte + "...").c_str())));
    auto *barre = new QProgressBar;
    // No figure: a moving bar says the work goes on.
    barre->setRange(0, 0);
    colonne->addWidget(barre);
    auto *boutons = new QDialogButtonBox;
    boutons->addButton(qtext(annuler.c_str()), QDialogButtonBox::RejectRole);
    QObject::connect(boutons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    colonne->addWidget(boutons);
    // The timer polls fini on the event loop run by attendsdialogue. When fini answers true,
    // accepting ends the wait with true, while Cancel rejects and gives false.
    QTimer veille;
    QObject::connect(&veille, &QTimer::timeout, &dialog, [&] {
        if (fini())
            dialog.accept();
    });
    veille.start(attentems);
    return attendsdialogue(dialog) == QDialog::Accepted;
}

bool boitefichier(const std::string &titre, const std::string &filtre, boxlanguage langue, std::string &chemin,
                  std::string &nom) {
    // Under the hook, one path serves both outputs.
    if (puzzleboxeshook().fichier) {
        if (!puzzleboxeshook().fichier(chemin))
            return false;
        nom = chemin;
        return true;
    }
    if (QApplication::instance() == nullptr)
        return false;
    const traductionqt traduction(langue);
    // Qt's own dialog, so it waits as the other boxes do, whatever the desktop offers.
    QFileDialog dialog(nullptr, qtext(titre.c_str()), QString(), qtext(filtre.c_str()));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Only an existing file can be chosen.
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (attendsdialogue(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    const QString choisi = dialog.selectedFiles().constFirst();
    // encodeName gives the local file system's bytes for opening the file. toNativeSeparators and
    // bytesof give the name as the game's texts show it.
    chemin = QFile::encodeName(choisi).toStdString();
    nom = bytesof(QDir::toNativeSeparators(choisi));
    return true;
}
