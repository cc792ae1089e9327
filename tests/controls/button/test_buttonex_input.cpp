// SPDX-License-Identifier: GPL-3.0-or-later
// How a ButtonEx answers input: the states and events of mouse, timer, keys,
// focus, resize and drag and drop, driven through real Qt events.

#include "buttonfixture.h"

#include "controls/button/keycodes.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPointer>
#include <QTest>

namespace {

// A shown button whose pointer position the test sets.
struct Pointer
{
    // The cursor source keeps a pointer to this object, so a Pointer has to stay at its address
    // for as long as the button may ask where the cursor is. Callers declare it after the
    // HostedButton, whose button it borrows and does not own.
    explicit Pointer(HostedButton &hosted) : b(*hosted.button)
    {
        b.setCursorSource([this] { return global; });
    }

    // Moves to p (button coordinates) with the buttons held, as the window
    // system reports it to the button.
    void moveTo(QPoint p, Qt::MouseButtons held = Qt::NoButton)
    {
        // The new position is stored before the event goes out, so a handler or timer that asks
        // the cursor source meanwhile gets the same place as the event carries.
        global = b.mapToGlobal(p);
        // A move is not caused by a button, hence NoButton as the trigger; what is held down goes
        // into the separate buttons argument, which is how a drag with the left button is told
        // from a plain move.
        QMouseEvent e(QEvent::MouseMove, p, b.mapToGlobal(p), Qt::NoButton, held, Qt::NoModifier);
        QApplication::sendEvent(&b, &e);
    }
    // The pointer is somewhere else, without the button hearing of it.
    void leaveTo(QPoint p) { global = b.mapToGlobal(p); }
    // Lets the pointer timer tick (right after a press the first tick can take a few
    // milliseconds to come).
    static void tick() { QTest::qWait(50); }

    ButtonEx &b;
    // In screen coordinates, as the cursor source must answer. The value lies far off to the upper
    // left, so the pointer does not count as being over the button before the first moveTo.
    QPoint global{-1000, -1000};
};

HostedButton Tile()
{
    return LoadButton(":/forms/twfrm.json", "btnPick", 0);
}

} // namespace

// The steps form one continuous session on a single button. Each builds on the state the previous
// one left, so they can't be reordered or run alone: "next move hovers", for example, needs the
// entering move before it.
TEST(ButtonExInput, PushButtonStatesAndEventOrder)
{
    HostedButton h = Tile();
    ButtonEx &b = *h;
    Pointer pointer(h);
    // Created after loading, so the events of the load are not in it. take() hands over what was
    // gathered since the last take, which lets each step be compared with its own events.
    EventLog log(b);
    ASSERT_EQ(b.CurrentState(), 1);

    struct Step
    {
        const char *what;
        std::function<void()> act;
        int state;
        QStringList events;
    };
    // Events carry positions in twips at 15 to the pixel, so (10, 5) is logged as 150 75 and the
    // later (12, 6) as 180 90.
    const QPoint in(10, 5);
    const Step steps[] = {
        {"first move starts the timer, draws nothing",
         [&] { pointer.moveTo(in); },
         1,
         {"MouseEnter", "MouseMove 0 0 150 75"}},
        {"next move hovers",
         [&] {
             pointer.moveTo({12, 6});
         },
         2,
         {"MouseMove 0 0 180 90"}},
        {"further moves",
         [&] {
             // This point is one past the last pixel in both directions, and it still counts as
             // over the button: the hover look stays and no MouseExit follows.
             pointer.moveTo({b.width(), b.height()});
         },
         2,
         {QStringLiteral("MouseMove 0 0 %1 %2").arg(b.width() * 15).arg(b.height() * 15)}},
        {"press",
         [&] { QTest::mousePress(&b, Qt::LeftButton, Qt::NoModifier, in); },
         0,
         {"MouseDown 1 0 150 75"}},
        {"release over the button",
         [&] { QTest::mouseRelease(&b, Qt::LeftButton, Qt::NoModifier, in); },
         1,
         {"MouseUp 1 0 150 75", "Click"}},
        {"move again", [&] { pointer.moveTo(in); }, 2, {"MouseMove 0 0 150 75"}},
        {"the edge is inside for the timer",
         [&] {
             // No event is sent here, so the timer alone has to judge the position. x equal to the
             // width and y equal to the height must both still pass as inside.
             pointer.leaveTo({b.width(), b.height()});
             pointer.tick();
         },
         2,
         {}},
        {"leave",
         [&] {
             // One pixel further than the step before is the first x that counts as outside. y
             // stays at 3, well inside, so x alone decides that the pointer has left.
             pointer.leaveTo({b.width() + 1, 3});
             pointer.tick();
         },
         1,
         {"MouseExit"}},
        {"back in", [&] { pointer.moveTo(in); }, 1, {"MouseEnter", "MouseMove 0 0 150 75"}},
    };
    for (const Step &s : steps) {
        s.act();
        EXPECT_EQ(b.CurrentState(), s.state) << s.what;
        // An event that comes too late is not lost: it turns up in the next step's list and fails
        // there.
        EXPECT_EQ(log.take(), s.events) << s.what;
    }
    // Leaving stops the timer, so its running now comes from the last step, where the pointer
    // entered again.
    EXPECT_TRUE(b.hoverTimerActive());
}

// Follows one press through leaving, moving outside, returning and releasing, then a second press
// that is released outside. The pressed look and the Click depend on where the pointer is, while
// the mouse button stays held.
TEST(ButtonExInput, DraggingOutAndBackInWhilePressed)
{
    HostedButton h = Tile();
    ButtonEx &b = *h;
    Pointer pointer(h);
    pointer.moveTo({10, 5});
    // The first move merely enters the button; it takes this second one to reach the hover state
    // before the press.
    pointer.moveTo({11, 5});
    QTest::mousePress(&b, Qt::LeftButton, Qt::NoModifier, {11, 5});
    EventLog log(b);

    // Out: the next tick raises MouseExit and draws the button up.
    pointer.moveTo({-5, 5}, Qt::LeftButton);
    // The move alone does not change the look. The button is drawn up when the timer next finds
    // the pointer outside, one tick later.
    EXPECT_EQ(b.CurrentState(), 0);
    pointer.tick();
    EXPECT_EQ(b.CurrentState(), 1);
    EXPECT_FALSE(b.hoverTimerActive());
    // Moves outside raise nothing; their requests for the pressed look are
    // dropped; the ticks they restart stay silent.
    pointer.moveTo({-6, 5}, Qt::LeftButton);
    pointer.moveTo({-7, 5}, Qt::LeftButton);
    pointer.tick();
    EXPECT_EQ(b.CurrentState(), 1);
    EXPECT_EQ(log.take(), QStringList({"MouseExit"}));

    // Back in: MouseEnter on the first move, pressed again on the next.
    pointer.moveTo({10, 5}, Qt::LeftButton);
    EXPECT_EQ(b.CurrentState(), 1);
    pointer.moveTo({11, 5}, Qt::LeftButton);
    EXPECT_EQ(b.CurrentState(), 0);
    QTest::mouseRelease(&b, Qt::LeftButton, Qt::NoModifier, {11, 5});
    EXPECT_EQ(b.CurrentState(), 1);
    EXPECT_EQ(log.take(), QStringList({"MouseEnter", "MouseMove 1 0 150 75", "MouseMove 1 0 165 75",
                                       "MouseUp 1 0 165 75", "Click"}));

    // Released outside: up, MouseUp, no Click.
    QTest::mousePress(&b, Qt::LeftButton, Qt::NoModifier, {11, 5});
    // Positions outside keep their sign: x = -4 is reported as -4 * 15 = -60.
    QTest::mouseRelease(&b, Qt::LeftButton, Qt::NoModifier, {-4, 5});
    EXPECT_EQ(log.take(), QStringList({"MouseDown 1 0 165 75", "MouseUp 1 0 -60 75"}));
    EXPECT_EQ(b.CurrentState(), 1);
}

// With style 1 the Value flips when the mouse goes down and not at the release, so the place of
// the release has no influence on it. Value 0 goes with the pressed state 0, and Value 1 with the
// button being up.
TEST(ButtonExInput, ToggleButtonLatchesAtThePress)
{
    HostedButton h = Tile();
    ButtonEx &b = *h;
    b.setStyle(1);
    Pointer pointer(h);
    pointer.moveTo({10, 5});
    pointer.moveTo({11, 5});
    EXPECT_EQ(b.CurrentState(), 2);

    QTest::mousePress(&b, Qt::LeftButton, Qt::NoModifier, {11, 5});
    EXPECT_EQ(b.Value(), 0);
    EXPECT_EQ(b.CurrentState(), 0);
    QTest::mouseRelease(&b, Qt::LeftButton, Qt::NoModifier, {11, 5});
    EXPECT_EQ(b.CurrentState(), 0); // stays down
    pointer.moveTo({12, 5});
    EXPECT_EQ(b.CurrentState(), 0); // hover shows down while latched

    // A press that ends outside still flips.
    QTest::mousePress(&b, Qt::LeftButton, Qt::NoModifier, {12, 5});
    EXPECT_EQ(b.Value(), 1);
    EXPECT_EQ(b.CurrentState(), 1);
    QTest::mouseRelease(&b, Qt::LeftButton, Qt::NoModifier, {-3, 5});
    EXPECT_EQ(b.CurrentState(), 1);
    pointer.moveTo({12, 5});
    // Two moves again, because after a release outside the first one may count as entering and the
    // second one then draws the hover look.
    pointer.moveTo({13, 5});
    EXPECT_EQ(b.CurrentState(), 2);
}

TEST(ButtonExInput, ALatchedToggleButtonStillRedrawsForSettersAfterThePointerLeft)
{
    HostedButton h = LoadButton(":/forms/settingfrm.json", "ButtonEx1", 1);
    ButtonEx &b = *h;
    b.setStyle(1);
    // Colours are 0x00BBGGRR: the caption is red here and the highlight blue, and the green set
    // further down differs from both, so finding a colour on the surface tells which property drew
    // it.
    b.setForeColor(0x000000FF);
    b.setHighlightColor(0x00FF0000);
    Pointer pointer(h);
    pointer.moveTo({10, 5});
    QTest::mouseClick(&b, Qt::LeftButton, Qt::NoModifier, {10, 5});
    ASSERT_EQ(b.CurrentState(), 0);
    pointer.leaveTo({-10, -10});
    pointer.tick();
    // Makes sure the leave has been handled. Without it the colour checks below could look at a
    // button that still considers the pointer to be over it.
    ASSERT_EQ(b.LastEnterExit(), "MouseExit");

    // Latched and left: the caption is in ForeColor, not the highlight.
    const auto has = [&b](platform::ColorValue c) {
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                if (b.surface().pixel(x, y) == c)
                    return true;
        return false;
    };
    EXPECT_TRUE(has(0x000000FF));
    EXPECT_FALSE(has(0x00FF0000));
    // The latched button has to be drawn anew in its pressed state: the new colour shows at once
    // while CurrentState stays 0.
    b.setForeColor(0x0000FF00);
    EXPECT_TRUE(has(0x0000FF00));
    EXPECT_EQ(b.CurrentState(), 0);
    b.setCaption("Changed");
    EXPECT_EQ(b.accessibleName(), "Changed");
    // Drawing the highlight and clearing it again must cancel out on a latched button too, leaving
    // the surface pixel for pixel as it was.
    const QImage before = b.surface().image();
    b.DrawHighlight();
    b.ClearHighlight();
    EXPECT_EQ(b.surface().image(), before);
}

TEST(ButtonExInput, RightButtonAndDisabledButton)
{
    HostedButton h = Tile();
    ButtonEx &b = *h;
    Pointer pointer(h);
    pointer.moveTo({10, 5});
    pointer.moveTo({10, 6});
    EventLog log(b);
    // The log shows button 2 with shift 1. A right click raises MouseDown and MouseUp, but neither
    // a Click nor a change of state or Value.
    QTest::mouseClick(&b, Qt::RightButton, Qt::ShiftModifier, {10, 5});
    EXPECT_EQ(b.CurrentState(), 2);
    EXPECT_EQ(b.Value(), 1);
    EXPECT_EQ(log.take(), QStringList({"MouseDown 2 1 150 75", "MouseUp 2 1 150 75"}));

    b.setEnabled(false);
    EXPECT_EQ(b.CurrentState(), 2); // kept when disabling
    // The result is dropped on purpose: whatever disabling the button logged must not mix with the
    // input that follows.
    log.take();
    QTest::mouseClick(&b, Qt::LeftButton, Qt::NoModifier, {10, 5});
    QTest::keyClick(&b, Qt::Key_A);
    EXPECT_EQ(log.take(), QStringList());
    b.setEnabled(true);
    // Enabling draws the button up, although it was in the hover state when it was disabled and no
    // leave has been reported since.
    EXPECT_EQ(b.CurrentState(), 1);
}

TEST(ButtonExInput, ResizeDrawsUpThenRaisesResize)
{
    HostedButton h = Tile();
    ButtonEx &b = *h;
    QTest::mousePress(&b, Qt::LeftButton, Qt::NoModifier, {10, 5});
    ASSERT_EQ(b.CurrentState(), 0);
    EventLog log(b);
    // A visible widget receives its resize event inside resize(), so the state, the surface and
    // the log can be checked straight away. The press before it makes the fall back to state 1
    // visible.
    b.resize(70, 50);
    EXPECT_EQ(b.CurrentState(), 1);
    EXPECT_EQ(b.surface().size(), QSize(70, 50));
    EXPECT_EQ(log.take(), QStringList({"Resize"}));
}

TEST(ButtonExInput, KeysRaiseTheirEventsWithSixteenBitCodesAndDrawNothing)
{
    HostedButton h = Tile();
    ButtonEx &b = *h;
    EventLog log(b);
    const QImage before = b.surface().image();
    QTest::keyClick(&b, Qt::Key_A);
    QTest::keyClick(&b, Qt::Key_Return);
    // QTest sends Shift as a key of its own around F1, which gives the 16 before and after the
    // 112. F1 produces no character and therefore no KeyPress.
    QTest::keyClick(&b, Qt::Key_F1, Qt::ShiftModifier);
    // The keypad flag changes the key code but not the character: KeyDown reports 101, while
    // KeyPress reports 53, the character "5".
    QTest::keyClick(&b, Qt::Key_5, Qt::KeypadModifier);
    EXPECT_EQ(log.take(),
              QStringList({"KeyDown 65 0", "KeyPress 97", "KeyUp 65 0", "KeyDown 13 0", "KeyPress 13",
                           "KeyUp 13 0", "KeyDown 16 1", "KeyDown 112 1", "KeyUp 112 1", "KeyUp 16 0",
                           "KeyDown 101 0", "KeyPress 53", "KeyUp 101 0"}));
    EXPECT_EQ(b.surface().image(), before);
    EXPECT_EQ(b.Value(), 1);

    // One conversion from a Qt key with its modifiers to the 16-bit code that KeyDown and KeyUp
    // carry.
    struct Key
    {
        int qt;
        Qt::KeyboardModifiers modifiers;
        int16_t code;
    };
    // The function keys run on from F1 at 112, so F24 is 112 + 23 = 135. A shifted symbol gives
    // the code of the key it is typed with: "!" yields 49, the same as the digit 1.
    const Key keys[] = {
        {Qt::Key_Z, {}, 90},
        {Qt::Key_0, {}, 48},
        {Qt::Key_F24, {}, 135},
        {Qt::Key_Escape, {}, 27},
        {Qt::Key_Left, {}, 37},
        {Qt::Key_Delete, {}, 46},
        {Qt::Key_Exclam, {}, 49},
        {Qt::Key_Question, {}, 191},
        {Qt::Key_Plus, Qt::KeypadModifier, 107},
        {Qt::Key_Shift, {}, 16},
        // Qt codes beyond 16 bits have no number here: 0, not their low bits.
        {Qt::Key_Launch0, {}, 0},
        {Qt::Key_MediaPlay, {}, 0},
        {Qt::Key_Eacute, {}, 0},
    };
    for (const Key &k : keys)
        EXPECT_EQ(buttonex::KeyCodeOf(k.qt, k.modifiers), k.code) << k.qt;
}

TEST(ButtonExInput, AccessKeyAndDefaultKeyRaiseClickWithoutRedrawing)
{
    HostedButton h = LoadButton(":/forms/settingfrm.json", "ButtonEx1", 2);
    ButtonEx &b = *h;
    h.window->activateWindow();
    // Qt matches shortcuts in the active window, so Alt+A would go nowhere if the test did not
    // wait for the activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(h.window.get()));
    b.setCaption("&Apply");
    EventLog log(b);
    const QImage before = b.surface().image();
    // The key goes to the window and not to the button, so the access key has to find its way
    // there. The direct AccessKeyPress() after it accounts for the second Click.
    QTest::keyClick(h.window.get(), Qt::Key_A, Qt::AltModifier);
    b.AccessKeyPress();
    EXPECT_EQ(log.take(), QStringList({"Click", "Click"}));
    EXPECT_EQ(b.surface().image(), before);
    // A caption ending in "&" sets the empty key: Alt+A no longer clicks.
    b.setCaption("Apply&");
    EXPECT_EQ(b.accessKey(), "");
    log.take();
    QTest::keyClick(h.window.get(), Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(log.take(), QStringList());
}

TEST(ButtonExInput, FocusAndDisplayAsDefaultShowTheFocusLook)
{
    HostedButton h = LoadButton(":/forms/aboutfrm.json", "ButtonEx1");
    ButtonEx &b = *h;
    h.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(h.window.get()));
    // The window's only focusable control took the focus when it came up.
    EXPECT_TRUE(b.HasFocusOrDefault());
    b.clearFocus();
    // Shows that the corner is not black without the focus, which is what gives the comparisons
    // with 0 below their meaning.
    EXPECT_NE(b.surface().pixel(0, 0), 0u);
    b.setFocus();
    EXPECT_TRUE(b.HasFocusOrDefault());
    EXPECT_EQ(b.surface().pixel(0, 0), 0u); // the default outline
    b.clearFocus();
    EXPECT_FALSE(b.HasFocusOrDefault());
    // The button has no focus at this point, so the outline checked next comes from being
    // displayed as the default alone.
    b.setDisplayAsDefault(true);
    EXPECT_EQ(b.surface().pixel(0, 0), 0u);
    // A click focuses the button before it is pressed.
    HostedButton other = LoadButton(":/forms/aboutfrm.json", "ButtonEx1");
    EventLog log(*other);
    other->activateWindow();
    QTest::mousePress(other.button, Qt::LeftButton, Qt::NoModifier, {5, 5});
    EXPECT_TRUE(other->HasFocusOrDefault());
    // Taking the focus changes the look as well, but the press comes after it, so the button must
    // end up in the pressed state.
    EXPECT_EQ(other->CurrentState(), 0);
}

TEST(ButtonExInput, ClickIsRaisedLastSoItsHandlerMayDestroyTheWindow)
{
    HostedButton h = Tile();
    // A QPointer turns null when its object is destroyed, so the test can ask about the button
    // after the click without touching freed memory.
    QPointer<ButtonEx> b = h.button;
    // Resetting the window destroys the button while it is still handling the release. Click
    // therefore has to be the last thing the button does there; using a member afterwards would
    // read a deleted object.
    QObject::connect(b, &ButtonEx::Click, [&h] { h.window.reset(); });
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, {5, 5});
    EXPECT_TRUE(b.isNull());
}

TEST(ButtonExInput, DragOverDrawsHoverAndLeaveDrawsUp)
{
    HostedButton h = Tile();
    ButtonEx &b = *h;
    EventLog log(b);
    int32_t answer = -1; // the effect the host answers with; -1 leaves it
    QObject::connect(&b, &ButtonEx::OLEDragDrop,
                     [&answer](const QMimeData *, int32_t &effect, int16_t, int16_t, float, float) {
                         if (answer >= 0)
                             effect = answer;
                     });
    QMimeData data;
    data.setText("7");
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&b, &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(b.CurrentState(), 2);
    QDragMoveEvent move(QPoint(6, 5), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&b, &move);
    QDragLeaveEvent leave;
    QApplication::sendEvent(&b, &leave);
    EXPECT_EQ(b.CurrentState(), 1);
    // The number is the stage of the drag: 0 when it enters, 2 while it moves over the button and
    // 1 when it leaves.
    EXPECT_EQ(log.take(), QStringList({"OLEDragOver 0", "OLEDragOver 2", "OLEDragOver 1"}));

    // The drop does what the host's Effect says.
    // Straight to the button: the application passes drops only to the
    // target of a running drag.
    QObject *target = &b;
    QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    // QWidget makes event() protected, while it is public and virtual in QObject. Calling through
    // the QObject pointer compiles and still reaches the button's own handling.
    target->event(&dropped);
    EXPECT_TRUE(dropped.isAccepted());
    EXPECT_EQ(dropped.dropAction(), Qt::CopyAction);
    answer = 0;
    // A fresh event is needed, because the first one is already marked as accepted. The effect 0
    // set by the handler must turn into a refusal, though OLEDragDrop is raised in both cases.
    QDropEvent refused(QPointF(5, 5), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    target->event(&refused);
    EXPECT_FALSE(refused.isAccepted());
    EXPECT_EQ(log.take(), QStringList({"OLEDragDrop", "OLEDragDrop"}));

    // A drag the host allows nothing for ends at once, as completed with no effect.
    QStringList drag;
    // The allowed effects arrive as 3 and are passed by reference, so the 0 written here is what
    // the button acts on once the handler returns.
    QObject::connect(&b, &ButtonEx::OLEStartDrag, [&drag](QMimeData *d, int32_t &allowed) {
        drag << QStringLiteral("OLEStartDrag %1").arg(allowed);
        d->setText("7");
        allowed = 0;
    });
    QObject::connect(&b, &ButtonEx::OLECompleteDrag,
                     [&drag](int32_t &effect) { drag << QStringLiteral("OLECompleteDrag %1").arg(effect); });
    b.OLEDrag();
    EXPECT_EQ(drag, QStringList({"OLEStartDrag 3", "OLECompleteDrag 0"}));
}

TEST(ButtonExInput, AccessibleAsAPushButtonOrACheckButtonNamedWithoutTheAmpersand)
{
    HostedButton h = LoadButton(":/forms/settingfrm.json", "ButtonEx1", 2);
    ButtonEx &b = *h;
    b.setCaption("&Apply");
    // Qt keeps the interface in its own cache and owns it, so the test must not delete it.
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(&b);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Button);
    EXPECT_EQ(a->text(QAccessible::Name), "Apply");
    EventLog log(b);
    ASSERT_NE(a->actionInterface(), nullptr);
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(log.take(), QStringList({"Click"}));

    b.setStyle(1);
    b.setValue(0);
    // The interface is the one fetched before the style changed, so role and state have to be
    // worked out from the button at each call. Value 0, the pressed position, reads as checked.
    EXPECT_EQ(a->role(), QAccessible::CheckBox);
    EXPECT_TRUE(a->state().checked);
}

TEST(ButtonExInput, TheHostsAccessibleNameOutlivesCaptionChangesAndAHiddenButtonIsNotOffered)
{
    HostedButton h = LoadButton(":/forms/twfrm.json", "btnPick", 0);
    ButtonEx &b = *h;
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(&b);
    ASSERT_NE(a, nullptr);
    b.setCaption("&25");
    EXPECT_EQ(a->text(QAccessible::Name), "25");

    // The window names the tile; a new number on it keeps that name.
    b.setAccessibleName("small number tile, row 1, place 3");
    b.setCaption("7");
    EXPECT_EQ(a->text(QAccessible::Name), "small number tile, row 1, place 3");
    EXPECT_EQ(b.accessibleName(), "small number tile, row 1, place 3");
    // Cleared by the window: the caption names it again, now and later.
    b.setAccessibleName(QString());
    // The caption became "7" while the window's own name was in force. It has to be taken up now,
    // without another setCaption.
    EXPECT_EQ(a->text(QAccessible::Name), "7");
    b.setCaption("100");
    EXPECT_EQ(a->text(QAccessible::Name), "100");

    EXPECT_FALSE(a->state().invisible);
    EXPECT_TRUE(a->state().focusable);
    EventLog log(b);
    b.hide();
    EXPECT_TRUE(a->state().invisible);
    EXPECT_FALSE(a->state().focusable);
    EXPECT_EQ(a->actionInterface()->actionNames(), QStringList());
    // A client may call an action without asking for the list first, so the press itself has to be
    // ignored while the button is hidden, not just left out of the names.
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(log.take(), QStringList());
    b.show();
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(log.take(), QStringList({"Click"}));
}
