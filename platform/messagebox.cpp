/*
 * Shows a message box and returns the answer for the button chosen, or hands the call to a test
 * hook instead. The low four bits of the flags pick the buttons, whose captions follow the box's
 * language, and the last button is both the escape button and the answer when the box closes
 * without a click. A nested event loop waits for the box to finish while other windows go on being
 * served.
 */
#include "platform/messagebox.h"

#include "platform/boxicons.h"
#include "platform/qtext.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>

#include <memory>

namespace {

short answerof(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Cancel:
        return answer_cancel;
    case QMessageBox::Yes:
        return answer_yes;
    case QMessageBox::No:
        return answer_no;
    default:
        // Ok, and any other button, answers ok.
        return answer_ok;
    }
}

const char* buttoncaption(QMessageBox::StandardButton button, boxlanguage language)
{
    const bool french = language == boxlanguage_french;
    switch (button) {
    case QMessageBox::Yes:
        return french ? "Oui" : "Yes";
    case QMessageBox::No:
        return french ? "Non" : "No";
    case QMessageBox::Cancel:
        return french ? "Annuler" : "Cancel";
    default:
        return "OK";
    }
}

// The box's buttons, the answer first.
std::vector<QMessageBox::StandardButton> buttonsof(unsigned flags)
{
    // Any low four bits other than okcancel and yesno give a lone OK button.
    switch (flags & 0x0F) {
    case box_yesno:
        return {QMessageBox::Yes, QMessageBox::No};
    case box_okcancel:
        return {QMessageBox::Ok, QMessageBox::Cancel};
    default:
        return {QMessageBox::Ok};
    }
}

} // namespace

std::vector<std::string> boxbuttons(unsigned flags, boxlanguage language)
{
    std::vector<std::string> captions;
    for (const QMessageBox::StandardButton button : buttonsof(flags))
        captions.emplace_back(buttoncaption(button, language));
    return captions;
}

boxhook& messageboxhook()
{
    static boxhook hook;
    return hook;
}

short messagebox(const char* text, const char* caption, unsigned flags, boxlanguage language)
{
    boxhook& hook = messageboxhook();
    if (hook.answer) {
        // Copies, since the hook may open boxes or change itself while it answers.
        const boxcall call{text != nullptr ? text : "", caption != nullptr ? caption : "", flags,
                           boxbuttons(flags, language)};
        const auto answer = hook.answer;
        // The call is recorded before the hook answers, so a box the hook opens itself is listed
        // after it.
        hook.calls.push_back(call);
        return answer(call);
    }

    const std::vector<QMessageBox::StandardButton> buttons = buttonsof(flags);
    const QMessageBox::StandardButton first = buttons.front();
    const QMessageBox::StandardButton last = buttons.back();
    // The last button answers for a box closed without one: ok for an ok box, cancel for
    // ok/cancel, no for yes/no.
    const short unanswered = answerof(last);
    // With no application object nothing can be shown, so the box counts as closed unanswered.
    if (QApplication::instance() == nullptr)
        return unanswered;
    auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, qtext(caption), qtext(text), QMessageBox::NoButton);
    for (const QMessageBox::StandardButton button : buttons)
        box->addButton(button)->setText(QString::fromLatin1(buttoncaption(button, language)));
    // The kind's icon drawn at the screen's density: the style's own are made for one device pixel
    // per pixel and soft on a dense screen.
    if (const QPixmap icon = boxicon(flags, box->devicePixelRatio()); !icon.isNull())
        box->setIconPixmap(icon);
    box->setTextFormat(Qt::PlainText);
    // box_defbutton2 on a one-button box is ignored and the only button stays default.
    const bool seconddefault = (flags & box_defbutton2) != 0 && buttons.size() > 1;
    box->setDefaultButton(seconddefault ? last : first);
    box->setEscapeButton(last);
    if ((flags & box_systemmodal) != 0)
        box->setWindowFlag(Qt::WindowStaysOnTopHint);
    // Not modal: the main window keeps getting clicks, which the program's own guard turns away.
    box->setModal(false);
    QEventLoop loop;
    QObject::connect(box.get(), &QMessageBox::finished, &loop, &QEventLoop::quit);
    box->show();
    // Returns once finished is emitted, by a button or by closing; the box is destroyed only after
    // its clicked button is read.
    loop.exec();
    QAbstractButton* clicked = box->clickedButton();
    const QMessageBox::StandardButton chosen = clicked != nullptr ? box->standardButton(clicked) : QMessageBox::NoButton;
    return chosen == QMessageBox::NoButton ? unanswered : answerof(chosen);
}
