/*
 * Tests messagebox, the modal box that answers with values such as answer_ok and answer_yes.
 * messageboxhook lets a test answer calls and records each call's text, caption, flags and button
 * captions without showing anything. With no hook a QMessageBox opens, and the tests reach it
 * through a zero-delay timer that fires inside the box's own event loop. The fixture starts the
 * offscreen platform and clears the shared hook before and after each test.
 */
#include "offscreenapp.h"

#include "platform/boxicons.h"
#include "platform/controls.h"
#include "platform/messagebox.h"
#include "platform/windowobject.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Low words of the command messages that reach the demo window, filled by commandproc.
std::vector<std::uint16_t> commands;

// Window procedure for the demo class: it keeps only msg_command and returns 0 for every message.
long commandproc(winhandle, unsigned message, wparam w, lparam)
{
    if (message == msg_command)
        commands.push_back(lowword(w));
    return 0;
}

// Finds the visible message box among top-level widgets, or null when none is showing.
QMessageBox* openbox()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box != nullptr && box->isVisible())
            return box;
    return nullptr;
}

} // namespace

class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        startoffscreen();
        messageboxhook().answer = nullptr;
        messageboxhook().calls.clear();
    }
    void TearDown() override { messageboxhook().answer = nullptr; }
};

TEST_F(MessageBoxTest, HookAnswersAndRecordsWithoutShowing)
{
    // The hook answers in place of the box, so no box may be visible while it runs.
    messageboxhook().answer = [](const boxcall& call) {
        EXPECT_EQ(openbox(), nullptr);
        return static_cast<short>((call.flags & box_yesno) != 0 ? answer_yes : answer_ok);
    };
    EXPECT_EQ(messagebox("Retour valeurs fixes?", "TIKO101", box_yesno | box_iconexclamation | box_defbutton2),
              answer_yes);
    EXPECT_EQ(messagebox("English", "TIKO101", box_iconinformation), answer_ok);
    // Null text and caption are recorded as empty strings, as the third call's text shows.
    EXPECT_EQ(messagebox(nullptr, nullptr, box_ok), answer_ok);
    const auto& calls = messageboxhook().calls;
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].text, "Retour valeurs fixes?");
    EXPECT_EQ(calls[0].caption, "TIKO101");
    EXPECT_EQ(calls[0].flags, unsigned(box_yesno | box_iconexclamation | box_defbutton2));
    EXPECT_EQ(calls[1].flags, unsigned(box_iconinformation));
    EXPECT_EQ(calls[2].text, "");
}

TEST_F(MessageBoxTest, RealBoxLeavesTheMainWindowReceivingClicks)
{
    registerwinclass("DemoTIKO", commandproc, colour_buttonface);
    winhandle window = createwin("DemoTIKO", "TIKO101", style_framed, 60, 60, 300, 200);
    winhandle button = createbutton(window, 28, "S", 45, 415, 20, 20, ctl_visible);
    // The window grows from 200 to 500 high, so the button placed at 415 lies inside it.
    setwinpos(window, 60, 60, 300, 500, pos_show);
    commands.clear();
    QMessageBox* seenbox = nullptr;
    // Runs once messagebox has entered its loop: the click on the main window's button must reach
    // commandproc while the box is open, then the box is answered with Yes.
    QTimer::singleShot(0, [&] {
        seenbox = openbox();
        QTest::mouseClick(static_cast<QPushButton*>(windowwidget(button)), Qt::LeftButton, {}, QPoint(5, 5));
        // With no box found, the checks are left to the ASSERT after messagebox returns.
        if (seenbox == nullptr)
            return;
        EXPECT_EQ(seenbox->text(), QString::fromUtf8("Quitter la partie ?"));
        EXPECT_EQ(seenbox->windowTitle(), "TIKO101");
        const QPixmap icon = seenbox->iconPixmap();
        EXPECT_EQ(icon.devicePixelRatio(), seenbox->devicePixelRatio());
        EXPECT_EQ(icon.toImage(), boxicon(box_iconstop, seenbox->devicePixelRatio()).toImage()) << "the stop icon";
        // box_defbutton2 makes the second button, No, the default.
        EXPECT_EQ(seenbox->defaultButton(), seenbox->button(QMessageBox::No));
        EXPECT_TRUE(seenbox->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        seenbox->button(QMessageBox::Yes)->click();
    });
    const short answer = messagebox("Quitter la partie ?", "TIKO101",
                                    box_yesno | box_iconstop | box_defbutton2 | box_systemmodal);
    ASSERT_NE(seenbox, nullptr);
    EXPECT_EQ(answer, answer_yes);
    EXPECT_EQ(commands, std::vector<std::uint16_t>{28}) << "the click reached the window while the box was open";
    destroywin(window);
}

TEST_F(MessageBoxTest, ClosedWithoutAButtonAnswersByKind)
{
    const struct {
        unsigned flags;
        short answer;
    } cases[] = {
        {box_ok | box_iconinformation, answer_ok},
        {box_okcancel | box_iconinformation, answer_cancel},
        {box_yesno | box_iconquestion, answer_no},
    };
    // Closing a box without a button gives the cancelling answer of its kind: ok for OK alone,
    // cancel for OK/Cancel, no for Yes/No.
    for (const auto& c : cases) {
        QTimer::singleShot(0, [] {
            if (QMessageBox* box = openbox())
                box->close();
        });
        EXPECT_EQ(messagebox("?", "TIKO101", c.flags), c.answer) << c.flags;
    }
}

TEST_F(MessageBoxTest, ButtonsFollowTheKind)
{
    const struct {
        unsigned flags;
        QMessageBox::StandardButton pressed;
        short answer;
    } cases[] = {
        {box_ok, QMessageBox::Ok, answer_ok},
        {box_okcancel, QMessageBox::Ok, answer_ok},
        {box_okcancel, QMessageBox::Cancel, answer_cancel},
        {box_yesno, QMessageBox::No, answer_no},
    };
    for (const auto& c : cases) {
        QTimer::singleShot(0, [&c] {
            QMessageBox* box = openbox();
            ASSERT_NE(box, nullptr);
            // The default is Yes for a yes/no box and Ok otherwise, told apart by the low four
            // bits of the flags.
            EXPECT_EQ(box->defaultButton(), box->buttons().isEmpty() ? nullptr : box->button(
                (c.flags & 0x0F) == box_yesno ? QMessageBox::Yes : QMessageBox::Ok));
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            box->button(c.pressed)->click();
        });
        // The markup in the text checks that the box shows it as plain text, not rich text.
        EXPECT_EQ(messagebox("<b>plain</b>", "TIKO101", c.flags), c.answer);
    }
}

TEST_F(MessageBoxTest, ButtonsSpeakTheGamesLanguage)
{
    const struct {
        unsigned flags;
        boxlanguage language;
        std::vector<std::string> captions;
    } cases[] = {
        {box_yesno, boxlanguage_french, {"Oui", "Non"}},
        {box_yesno, boxlanguage_english, {"Yes", "No"}},
        {box_okcancel, boxlanguage_french, {"OK", "Annuler"}},
        {box_okcancel, boxlanguage_english, {"OK", "Cancel"}},
        {box_ok | box_iconinformation, boxlanguage_french, {"OK"}},
    };
    for (const auto& c : cases) {
        // boxbuttons gives the captions without opening a box; the shown box must match them, read
        // in the order Yes, Ok, No, Cancel.
        EXPECT_EQ(boxbuttons(c.flags, c.language), c.captions);
        std::vector<std::string> shown;
        QTimer::singleShot(0, [&shown] {
            QMessageBox* box = openbox();
            ASSERT_NE(box, nullptr);
            for (QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::Ok, QMessageBox::No, QMessageBox::Cancel})
                if (QAbstractButton* button = box->button(b))
                    shown.push_back(button->text().toStdString());
            box->close();
        });
        messagebox("?", "TIKO101", c.flags, c.language);
        EXPECT_EQ(shown, c.captions) << c.flags << " " << c.language;
    }
    // With the hook set, the call still records the captions it would have shown.
    messageboxhook().answer = [](const boxcall&) { return short(answer_no); };
    messagebox("?", "TIKO101", box_yesno, boxlanguage_french);
    ASSERT_EQ(messageboxhook().calls.size(), 1u);
    EXPECT_EQ(messageboxhook().calls[0].buttons, (std::vector<std::string>{"Oui", "Non"}));
}
