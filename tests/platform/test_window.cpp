/*
 * Drives the platform's message-based window layer under Qt offscreen. A registered class names a
 * procedure, and Qt input, paint, timer and close events on the window's widgets reach that
 * procedure as messages. Those messages pack handles, identifiers and client coordinates into
 * their w and l parameters. The procedures here append every message to the shared list received.
 * Tests clear the list before acting and filter it with only, and waiting lets the first timer
 * message end a running event loop. The fixture registers three classes and creates one framed
 * window per test, destroying it afterwards.
 */
#include "offscreenapp.h"

#include "platform/controls.h"
#include "platform/regions.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "platform/windowobject.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <QRegion>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <vector>

namespace {

// One message, as its procedure received it.
class seen {
public:
    winhandle window;
    unsigned message;
    wparam w;
    lparam l;
};

// Shared by all three procedures and every test. It is cleared before each step, so the assertions
// see only that step's messages.
std::vector<seen> received;
QEventLoop* waiting = nullptr;     // left when a timer message arrives
winhandle createdseen = nullptr;   // the handle the create message came with

// Returns 0 for every message and never calls defwinproc, so a close message leaves the window
// standing.
long recordproc(winhandle window, unsigned message, wparam w, lparam l)
{
    received.push_back(seen{window, message, w, l});
    if (message == msg_create)
        createdseen = window;
    if (message == msg_timer && waiting != nullptr)
        waiting->quit();
    return 0;
}

// Stops its own timer at the first tick and destroys its window again while being destroyed.
long selfstoppingproc(winhandle window, unsigned message, wparam w, lparam l)
{
    recordproc(window, message, w, l);
    // Kills the timer whose identifier arrived in w at its first tick, so exactly one tick can
    // arrive.
    if (message == msg_timer)
        killtimer(window, static_cast<std::uint16_t>(w));
    if (message == msg_destroy)
        destroywin(window);
    return 0;
}

long closingproc(winhandle window, unsigned message, wparam w, lparam l)
{
    recordproc(window, message, w, l);
    // Only close is handed on to defwinproc, which destroys the window. The close test sees this
    // as a destroy message following the close.
    return message == msg_close ? defwinproc(window, message, w, l) : 0;
}

std::vector<seen> only(unsigned message)
{
    std::vector<seen> out;
    for (const seen& s : received)
        if (s.message == message)
            out.push_back(s);
    return out;
}

void sendmove(QWidget* widget, QPoint at)
{
    // A plain move with no buttons, sent synchronously so its messages are recorded before
    // sendmove returns.
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

} // namespace

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        startoffscreen();
        registerwinclass("DemoTIKO", recordproc, colour_buttonface);
        // This colour reads back as QColor(153, 153, 255) in the background test, so red is the
        // low byte.
        registerwinclass("closer", closingproc, 0x00FF9999);
        registerwinclass("selfstopping", selfstoppingproc, 0);
        // Cleared before createwin, so the create message must be the first one recorded.
        received.clear();
        window = createwin("DemoTIKO", "TIKO101", style_framed, 100, 120, 300, 200);
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override { destroywin(window); }

    winhandle window = nullptr;
};

TEST_F(WindowTest, CreationSendsCreateBeforeReturningAndStartsHidden)
{
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(received.front().message, msg_create);
    EXPECT_EQ(createdseen, window);
    // false right after creation: a new window is not yet visible.
    EXPECT_FALSE(iswinvisible(window));
    // An unknown class fails, as do an empty class name and a null procedure below.
    EXPECT_EQ(createwin("NoSuchClass", "", style_framed, 0, 0, 10, 10), nullptr);
    EXPECT_FALSE(registerwinclass("", recordproc, 0));
    EXPECT_FALSE(registerwinclass("X", nullptr, 0));
}

TEST_F(WindowTest, FramedWindowHasFrameOffsetsPopupHasNone)
{
    // The window rectangle is the outer frame: 100,120 with size 300 x 200 gives right 400 and
    // bottom 320.
    const winrect r = getwinrect(window);
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.top, 120);
    EXPECT_EQ(r.right, 400);
    EXPECT_EQ(r.bottom, 320);
    std::int16_t x = 0, y = 0;
    clienttoscreen(window, x, y);
    // A framed client starts 6 pixels right and 32 down, so its size is 300-12=288 by
    // 200-32-6=162.
    EXPECT_EQ(x - r.left, 6);
    EXPECT_EQ(y - r.top, 32);
    std::int16_t w = 0, h = 0;
    getclientsize(window, w, h);
    EXPECT_EQ(w, 300 - 2 * 6);
    EXPECT_EQ(h, 200 - 32 - 6);
    screentoclient(window, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);

    winhandle popup = createwin("closer", "", style_popup, 50, 60, 400, 150);
    x = 0;
    y = 0;
    // A popup has no frame, so its client origin is its window position, 50,60.
    clienttoscreen(popup, x, y);
    EXPECT_EQ(x, 50);
    EXPECT_EQ(y, 60);
    EXPECT_TRUE(windowwidget(popup)->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(windowwidget(popup)->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    destroywin(popup);
}

TEST_F(WindowTest, MouseEventsArriveAsMessagesInClientCoordinates)
{
    QWidget* client = clientwidget(window);
    received.clear();
    QTest::mousePress(client, Qt::LeftButton, {}, QPoint(30, 40));
    QTest::mouseRelease(client, Qt::LeftButton, {}, QPoint(31, 42));
    QTest::mousePress(client, Qt::RightButton, {}, QPoint(200, 7));
    QTest::mouseRelease(client, Qt::RightButton, {}, QPoint(201, 8));
    sendmove(client, QPoint(12, 13));
    // Each press and release keeps its own point. The move gives setcursor before mousemove, both
    // at the move's point.
    const struct {
        unsigned message;
        int x;
        int y;
    } expected[] = {
        {msg_lbuttondown, 30, 40}, {msg_lbuttonup, 31, 42}, {msg_rbuttondown, 200, 7},
        {msg_rbuttonup, 201, 8},   {msg_setcursor, 12, 13}, {msg_mousemove, 12, 13},
    };
    ASSERT_EQ(received.size(), std::size(expected));
    for (std::size_t k = 0; k < std::size(expected); ++k) {
        // Every message goes to the window's handle, not to a separate client handle.
        EXPECT_EQ(received[k].window, window);
        EXPECT_EQ(received[k].message, expected[k].message) << k;
        EXPECT_EQ(pointx(received[k].l), expected[k].x) << k;
        EXPECT_EQ(pointy(received[k].l), expected[k].y) << k;
    }
}

TEST_F(WindowTest, ButtonClickArrivesAsCommandWithItsIdentifier)
{
    winhandle button = createbutton(window, 33, "Gr1", 40, 40, 30, 20, 0);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(iswinvisible(button)) << "created hidden unless asked";
    // The window is shown and the button made visible before the click is sent.
    setwinpos(window, 100, 120, 300, 200, pos_show);
    showwin(button, true);
    received.clear();
    QTest::mouseClick(static_cast<QPushButton*>(windowwidget(button)), Qt::LeftButton, {}, QPoint(5, 5));
    const auto commands = only(msg_command);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].window, window);
    // w holds the control's identifier, 33, in its low word and 0 in its high word. l holds the
    // button's handle.
    EXPECT_EQ(lowword(commands[0].w), 33);
    EXPECT_EQ(highword(commands[0].w), 0);
    EXPECT_EQ(commands[0].l, reinterpret_cast<lparam>(button));

    EXPECT_TRUE(iswinenabled(button));
    // Once disabled, the button's click yields no command message at all.
    enablewin(button, false);
    EXPECT_FALSE(iswinenabled(button));
    received.clear();
    QTest::mouseClick(static_cast<QPushButton*>(windowwidget(button)), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(only(msg_command).empty()) << "a disabled button sends nothing";
}

TEST_F(WindowTest, MouseOverAControlGivesTheWindowASetCursorMessage)
{
    winhandle button = createbutton(window, 10, "+", 55, 160, 15, 20, ctl_visible);
    setwinpos(window, 100, 120, 300, 200, pos_show);
    received.clear();
    sendmove(windowwidget(button), QPoint(3, 4));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].message, msg_setcursor);
    EXPECT_EQ(received[0].window, window);
    EXPECT_EQ(received[0].w, reinterpret_cast<wparam>(button));
    // The point is in the window's client coordinates. The button at 55,160 plus the move's 3,4
    // gives 58,164, and w carries the button's handle.
    EXPECT_EQ(pointx(received[0].l), 58);
    EXPECT_EQ(pointy(received[0].l), 164);
}

TEST_F(WindowTest, StaticsLetTheMouseThroughToTheWindow)
{
    winhandle label = createstatic(window, 27, "L3 C4", 30, 230, 50, 15, ctl_visible | ctl_centred);
    ASSERT_NE(label, nullptr);
    // 500 tall so the label at y 230 lies inside the client area, whose height is 500-38=462.
    setwinpos(window, 100, 120, 300, 500, pos_show);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windowwidget(window)));
    received.clear();
    // Window coordinates: the client starts at the frame offsets.
    QTest::mouseClick(windowwidget(window)->windowHandle(), Qt::LeftButton, {}, QPoint(6 + 40, 32 + 235));
    const auto downs = only(msg_lbuttondown);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(pointx(downs[0].l), 40);
    EXPECT_EQ(pointy(downs[0].l), 235);
}

TEST_F(WindowTest, TextsReachTheWidgetsInUnicode)
{
    winhandle button = createbutton(window, 35, "FR/EN", 30, 20, 50, 20, 0);
    // The texts are single-byte strings whose \xE8 and \xE7 must arrive in Qt as è and ç.
    setwintext(button, "R\xE8gle");
    EXPECT_EQ(static_cast<QPushButton*>(windowwidget(button))->text(), QString::fromUtf8("Règle"));
    setwintext(window, "Fran\xE7" "ais");
    EXPECT_EQ(windowwidget(window)->windowTitle(), QString::fromUtf8("Français"));
    EXPECT_GT(guitextwidth("Select number 6"), guitextwidth("Undo"));
    // Empty text measures zero width, and a longer text measures wider.
    EXPECT_EQ(guitextwidth(""), 0);
}

TEST_F(WindowTest, TimerMessagesCarryTheIdentifierUntilStopped)
{
    QEventLoop loop;
    waiting = &loop;
    // A five-second limit ends the loop if no timer message ever arrives.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    received.clear();
    settimer(window, 1, 25);
    // Starting identifier 1 again replaces its period. timerperiod reports 0 for an identifier
    // that is not running.
    settimer(window, 1, 10);
    EXPECT_EQ(timerperiod(window, 1), 10) << "the second start replaces the first";
    EXPECT_EQ(timerperiod(window, 2), 0);
    // Ends at the first timer message, through waiting, or at the limit.
    loop.exec();
    // Reset before loop goes out of scope, so a later timer message cannot quit a destroyed loop.
    waiting = nullptr;
    const auto ticks = only(msg_timer);
    ASSERT_FALSE(ticks.empty()) << "no timer message within the time limit";
    EXPECT_EQ(ticks[0].w, 1u);

    killtimer(window, 1);
    EXPECT_EQ(timerperiod(window, 1), 0);
    received.clear();
    QEventLoop quiet;
    // 60 ms is six periods of the killed 10 ms timer, long enough for a tick to arrive if it still
    // ran.
    QTimer::singleShot(60, &quiet, &QEventLoop::quit);
    quiet.exec();
    EXPECT_TRUE(only(msg_timer).empty());
}

// The paint regions the client area receives.
class paintspy : public QObject {
public:
    std::vector<QRegion> regions;

protected:
    // Records each paint region and returns false, so the widget still paints.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            regions.push_back(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
};

TEST_F(WindowTest, RegionsShapeTheWindowAndEmptyHidesItAll)
{
    setwinpos(window, 100, 120, 300, 200, pos_show);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windowwidget(window)));
    QWindow* native = windowwidget(window)->windowHandle();
    // A column, a caption strip and a slanted shape, as the game's outline has.
    const dcpoint hexagon[7] = {{150, 40}, {200, 40}, {225, 83}, {200, 126}, {150, 126}, {125, 83}, {150, 40}};
    // Two rectangles plus a hexagon from polygonregion, whose seven points end where they start.
    const QRegion outline = QRegion(10, 0, 110, 32) + QRegion(36, 32, 50, 160) + polygonregion(hexagon, 7);
    setwinregion(window, outline);
    EXPECT_EQ(native->mask(), outline);
    EXPECT_EQ(winregion(window), outline);
    // Rows of the same spans make one band: a band never touches one of the same spans below it.
    std::vector<std::pair<QRect, std::vector<std::pair<int, int>>>> bands;
    for (const QRect& r : native->mask()) {
        if (bands.empty() || bands.back().first.top() != r.top())
            bands.push_back({QRect(0, r.top(), 1, r.height()), {}});
        bands.back().second.emplace_back(r.left(), r.right());
    }
    for (std::size_t k = 1; k < bands.size(); ++k) {
        const bool touching = bands[k].first.top() == bands[k - 1].first.bottom() + 1;
        EXPECT_FALSE(touching && bands[k].second == bands[k - 1].second)
            << "rows from y " << bands[k].first.top() << " not merged";
    }

    // Qt itself paints the whole rectangle at once: the window system cuts out the outline.
    EXPECT_TRUE(windowwidget(window)->mask().isEmpty());
    paintspy spy;
    clientwidget(window)->installEventFilter(&spy);
    // invalidate posts the paint, and sendPostedEvents delivers it while the spy is still
    // installed.
    invalidate(window);
    QCoreApplication::sendPostedEvents();
    clientwidget(window)->removeEventFilter(&spy);
    // Exactly one paint arrives, covering a single rectangle even though the mask has many.
    ASSERT_EQ(spy.regions.size(), 1u);
    EXPECT_EQ(spy.regions[0].rectCount(), 1) << "a shaped window paints as one rectangle";

    // An empty region does not remove the mask. It sets one lying outside the widget's rectangle,
    // and only clearwinregion removes the shape.
    setwinregion(window, QRegion());
    EXPECT_FALSE(native->mask().isEmpty());
    EXPECT_TRUE(native->mask().intersected(windowwidget(window)->rect()).isEmpty()) << "nothing of the window remains";
    clearwinregion(window);
    EXPECT_TRUE(native->mask().isEmpty());
    EXPECT_TRUE(winregion(window).isEmpty());
}

TEST_F(WindowTest, CaptionBandDragMovesTheWindowAndReportsMoving)
{
    setwinpos(window, 100, 120, 300, 200, pos_show);
    QWidget* frame = windowwidget(window);
    // Before the window shows, moves are the window manager's taking it on.
    frame->move(0, 0);
    frame->move(100, 120);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    EXPECT_TRUE(only(msg_moving).empty()) << "the program's own placement is no news";
    received.clear();
    // 60,15 lies in the caption band above the client, which starts at y 32. Dragging 30 right and
    // 20 down moves the window from 100,120 to 130,140.
    QTest::mousePress(frame, Qt::LeftButton, {}, QPoint(60, 15));
    QMouseEvent drag(QEvent::MouseMove, QPoint(90, 35), frame->mapToGlobal(QPoint(90, 35)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame, &drag);
    QTest::mouseRelease(frame, Qt::LeftButton, {}, QPoint(90, 35));
    EXPECT_EQ(getwinrect(window).left, 130);
    EXPECT_EQ(getwinrect(window).top, 140);
    EXPECT_FALSE(only(msg_moving).empty());
    EXPECT_TRUE(only(msg_lbuttondown).empty()) << "the caption band is not the client area";
}

TEST_F(WindowTest, ClosingAsksTheProcedureWhichDecides)
{
    setwinpos(window, 100, 120, 300, 200, pos_show);
    received.clear();
    // Qt's close reaches the procedure as one close message, and recordproc returning 0 keeps the
    // window.
    windowwidget(window)->close();
    EXPECT_EQ(only(msg_close).size(), 1u);
    EXPECT_TRUE(iswindow(window)) << "this procedure ignores close";

    winhandle other = createwin("closer", "", style_framed, 0, 0, 200, 100);
    received.clear();
    QWidget* frame = windowwidget(other);
    // For a 200-wide frame this is 200-6-8=186, at y 14 in the caption band.
    QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(200 - 6 - 8, 14)); // the close box
    EXPECT_EQ(only(msg_close).size(), 1u);
    EXPECT_EQ(only(msg_destroy).size(), 1u);
    EXPECT_FALSE(iswindow(other));
}

TEST_F(WindowTest, DeadHandlesAreHarmless)
{
    winhandle button = createbutton(window, 8, "<", 40, 250, 15, 20, 0);
    destroywin(window);
    EXPECT_FALSE(iswindow(window));
    // The check waits until deferred deletions are delivered, since widgets go only then.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(iswindow(button)) << "controls go with their window";
    // Each call must accept a destroyed window, a destroyed control and null, doing nothing and
    // returning zero or null.
    for (winhandle h : {window, button, static_cast<winhandle>(nullptr)}) {
        setwinpos(h, 1, 2, 3, 4, pos_show);
        setwintext(h, "x");
        showwin(h, true);
        enablewin(h, true);
        invalidate(h);
        paintnow(h);
        settimer(h, 1, 10);
        killtimer(h, 1);
        setwinregion(h, QRegion(0, 0, 5, 5));
        clearwinregion(h);
        givefocus(h);
        EXPECT_FALSE(hasfocus(h));
        EXPECT_EQ(sendmsg(h, msg_paint, 0, 0), 0);
        EXPECT_EQ(getwinrect(h).right, 0);
        EXPECT_EQ(createbutton(h, 1, "a", 0, 0, 5, 5, 0), nullptr);
        EXPECT_EQ(clientwidget(h), nullptr);
        destroywin(h);
    }
}

TEST_F(WindowTest, PaintMessageComesFromTheClientAreaOnDemand)
{
    setwinpos(window, 100, 120, 300, 200, pos_show);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windowwidget(window)));
    received.clear();
    // paintnow sends the paint message at once, before returning.
    paintnow(window);
    EXPECT_EQ(only(msg_paint).size(), 1u);
    received.clear();
    invalidate(window);
    EXPECT_TRUE(only(msg_paint).empty()) << "invalidation paints later, not at once";
    // Several rounds of processing let the paint that invalidate deferred be delivered.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_GE(only(msg_paint).size(), 1u);
}

TEST_F(WindowTest, ProceduresMayStopTheirTimerAndDestroyAgainFromInside)
{
    // A popup of the class whose procedure stops its own timer and destroys itself again.
    winhandle other = createwin("selfstopping", "", style_popup, 0, 0, 50, 50);
    QEventLoop loop;
    waiting = &loop;
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    received.clear();
    settimer(other, 7, 5);
    loop.exec();
    waiting = nullptr;
    QEventLoop more;
    // A further 40 ms, eight periods of the 5 ms timer, shows that no second tick follows the
    // first.
    QTimer::singleShot(40, &more, &QEventLoop::quit);
    more.exec();
    ASSERT_EQ(only(msg_timer).size(), 1u);
    EXPECT_EQ(only(msg_timer)[0].w, 7u);
    // The procedure's own destroywin inside msg_destroy still leaves just one destroy message.
    destroywin(other);
    EXPECT_EQ(only(msg_destroy).size(), 1u);
    EXPECT_FALSE(iswindow(other));
}

TEST_F(WindowTest, ControlsArePlacedInClientPixelsAndNeverTakeTheFocus)
{
    winhandle button = createbutton(window, 24, "<", 30, 530, 30, 30, 0);
    setwinpos(window, 100, 120, 300, 600, pos_show);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windowwidget(window)));
    // Control positions are client pixels: 40,50 gives screen 100+6+40=146 and 120+32+50=202.
    setwinpos(button, 40, 50, 20, 25, pos_show);
    EXPECT_TRUE(iswinvisible(button));
    const winrect r = getwinrect(button);
    EXPECT_EQ(r.left, 100 + 6 + 40);
    EXPECT_EQ(r.top, 120 + 32 + 50);
    EXPECT_EQ(r.right - r.left, 20);
    EXPECT_EQ(r.bottom - r.top, 25);
    // pos_nomove and pos_nosize make the zeros ignored, so only the hiding applies and the
    // position stays.
    setwinpos(button, 0, 0, 0, 0, pos_nomove | pos_nosize | pos_hide);
    EXPECT_FALSE(iswinvisible(button));
    EXPECT_EQ(getwinrect(button).left, r.left);

    // The window has the focus before the click, and the clicked button must not take it.
    givefocus(window);
    showwin(button, true);
    QTest::mouseClick(static_cast<QPushButton*>(windowwidget(button)), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(only(msg_command).size(), 1u);
    EXPECT_FALSE(windowwidget(button)->hasFocus());
}

TEST_F(WindowTest, ClassBackgroundFillsTheClientArea)
{
    winhandle popup = createwin("closer", "", style_popup, 0, 0, 40, 40); // light blue (153,153,255)
    EXPECT_EQ(clientwidget(popup)->palette().color(QPalette::Window), QColor(153, 153, 255));
    // The packed colour has red in the low byte, then green, then blue.
    const unsigned face = buttonfacecolour();
    EXPECT_EQ(clientwidget(window)->palette().color(QPalette::Window),
              QColor(face & 0xFF, (face >> 8) & 0xFF, (face >> 16) & 0xFF));
    EXPECT_TRUE(clientwidget(window)->autoFillBackground());
    EXPECT_GT(screenwidth(), 0);
    EXPECT_GT(screenheight(), 0);
    destroywin(popup);
}

TEST_F(WindowTest, CaptionBoxesStandInThePartOfTheCaptionTheOutlineKeeps)
{
    winhandle other = createwin("closer", "", style_framed, 0, 0, 400, 300);
    setwinpos(other, 0, 0, 400, 300, pos_show);
    QWidget* frame = windowwidget(other);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    QCoreApplication::processEvents();
    // The boxes move with the outline: a new outline has the caption band painted again.
    class paintwatch : public QObject {
    public:
        QRegion painted;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                painted += static_cast<QPaintEvent*>(event)->region();
            return false;
        }
    } watch;
    frame->installEventFilter(&watch);
    // Only a strip of the caption band is kept, as during play.
    setwinregion(other, QRegion(26, 0, 110, 32) + QRegion(36, 32, 50, 200));
    // After the outline changes, the whole caption band, 388 x 26 from 6,6, must be repainted
    // within two seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return watch.painted.contains(QRect(6, 6, 388, 26)); }, 2000));
    frame->removeEventFilter(&watch);
    received.clear();
    // The close box's usual place lies outside the kept strip, so this click gives no close.
    QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(400 - 6 - 8, 14)); // where the box is unmasked
    EXPECT_TRUE(only(msg_close).empty());
    // The boxes are laid out from the strip's end at 136. The close box is centred at 136-4-9=123,
    // and the minimise box 18+2 further left, at 103.
    const QPoint minimise(136 - 4 - 18 - 2 - 9, 14);
    QTest::mouseClick(frame, Qt::LeftButton, {}, minimise);
    EXPECT_TRUE(frame->isMinimized());
    // Restored so the window can take the next click.
    frame->showNormal();
    QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(136 - 4 - 9, 14)); // the close box at the strip's end
    EXPECT_EQ(only(msg_close).size(), 1u);
    EXPECT_FALSE(iswindow(other));
}

TEST_F(WindowTest, LeavingTheWindowAndLosingTheActivationAreMessages)
{
    setwinpos(window, 100, 120, 300, 200, pos_show);
    received.clear();
    // A leave on the client means the mouse went into the frame, so no message follows.
    QEvent intoclient(QEvent::Leave);
    QCoreApplication::sendEvent(clientwidget(window), &intoclient);
    EXPECT_TRUE(only(msg_mouseleave).empty()) << "leaving the client area for the frame is no news";
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(windowwidget(window), &leave);
    EXPECT_EQ(only(msg_mouseleave).size(), 1u);
    // An activation change while the window is not active is reported as deactivation.
    QEvent change(QEvent::ActivationChange);
    QCoreApplication::sendEvent(windowwidget(window), &change);
    EXPECT_EQ(only(msg_deactivate).size(), 1u) << "the window is not the active one";
}

TEST_F(WindowTest, ABorderedPopupHasAThinBlackBorderAroundItsClientArea)
{
    winhandle popup = createwin("closer", "", style_popupbordered, 10, 20, 60, 40);
    std::int16_t x = 0, y = 0;
    // A bordered popup's client sits one pixel in on each side: 10,20 becomes 11,21, and 60 x 40
    // becomes 58 x 38.
    clienttoscreen(popup, x, y);
    EXPECT_EQ(x, 11);
    EXPECT_EQ(y, 21);
    std::int16_t w = 0, h = 0;
    getclientsize(popup, w, h);
    EXPECT_EQ(w, 58);
    EXPECT_EQ(h, 38);
    // The grab's corner pixels show the black border, and its middle shows the class background.
    const QImage picture = windowwidget(popup)->grab().toImage();
    EXPECT_EQ(QColor(picture.pixel(0, 0)), QColor(Qt::black));
    EXPECT_EQ(QColor(picture.pixel(59, 39)), QColor(Qt::black));
    EXPECT_EQ(QColor(picture.pixel(30, 20)), QColor(153, 153, 255));
    destroywin(popup);
}
