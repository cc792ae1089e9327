// SPDX-License-Identifier: GPL-3.0-or-later
// The laid-out window: controls where the layout put them, panels that keep
// their gradients.
#include "controls/gauge/clockgauge.h"
#include "platform/twips.h"
#include "tests/ui/main/windowfixture.h"
#include "ui/main/gradientbox.h"
#include "ui/main/placement.h"

#include <QLabel>
#include <QListWidget>
#include <QMenuBar>

namespace {

// Checks the main window's geometry, menu and painted panels against the layout it computes, and
// follows that layout between full screen, normal and maximised. The fixture shows a fresh window
// before each body, which reaches widgets by object name and compares them with twips rectangles
// converted to pixels. Window state and size can change through the event loop, so the later tests
// wait with WaitUntil before they read what depends on them.
TEST_F(WindowTest, ControlsSitWhereTheLayoutPutsThem)
{
    const Layout &L = w().controlLayout();
    const double tx = platform::TwipsPerPixelX(), ty = platform::TwipsPerPixelY();
    // geometry() is relative to the widget's parent, so each rectangle is compared in the parent's
    // coordinates; `what` tells the controls apart in a failure message.
    auto expectAt = [&](QWidget *widget, const TwipsRect &r, const char *what) {
        const PixelRect p = ToPixels(r, tx, ty);
        EXPECT_EQ(widget->geometry(), QRect(p.left, p.top, p.width, p.height)) << what;
    };
    expectAt(Part("Picture4"), L.numbersPanel, "Picture4");
    expectAt(Slot(5), L.numberSlots[5], "Label2(5)");
    expectAt(Tile(23), L.tiles[23], "btnPick(23)");
    expectAt(StartButton(), L.startButton, "Command1");
    expectAt(ClockFace(), L.clockFace, "cp1");
    expectAt(AnswerList(), L.answerList, "List1");
    EXPECT_EQ(ClockFace()->Radius(), L.clockFaceRadius);
    EXPECT_FALSE(ClockFace()->AutoSize());
    EXPECT_EQ(TargetDisplay()->font().pointSize(), L.targetFontPoints);
    // The hint is in pixels and the layout in twips: at 15 twips to a pixel, a 22-pixel bar gives
    // 330.
    EXPECT_EQ(L.menuHeightTwips, int(std::nearbyint(w().menuBar()->sizeHint().height() * ty)));

    // The tiles end above the window's bottom edge.
    const QPoint bottom = Tile(23)->mapTo(&w(), QPoint(0, Tile(23)->height()));
    // The mapped point lies one row past the tile's last, so equality still means the tile fits.
    EXPECT_LE(bottom.y(), w().height());

    const QStringList menu{"E&xit",           "&Setting", "&Manual setup", "To&day's game",
                           "Play a &code...", "&About",   "S&tatistics"};
    QStringList entries;
    for (QAction *a : w().menuBar()->actions())
        entries << a->text();
    EXPECT_EQ(entries, menu);
}

TEST_F(WindowTest, PanelsKeepTheirGradientsAcrossRepaints)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto bottomAndTop = [](QWidget *panel) {
        const QImage shot = panel->grab().toImage();
        // pixel() returns 0xAARRGGBB; the mask drops alpha, so an opaque 0xFF804000 compares as
        // 0x804000.
        return std::pair{shot.pixel(shot.width() / 2, shot.height() - 1) & 0xFFFFFF,
                         shot.pixel(3, 0) & 0xFFFFFF};
    };
    // Picture4 runs from RGB(128, 64, 0) at the bottom; Picture3 from
    // RGB(255, 224, 192).
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(bottomAndTop(Part("Picture4")).first, 0x804000u);
        EXPECT_EQ(bottomAndTop(Part("Picture3")).first, 0xFFE0C0u);
        // Repainting here makes the second pass compare the colours after a repaint with the same
        // values.
        Part("Picture4")->repaint();
        Part("Picture3")->repaint();
    }
}

// F11 between full screen and a normal window, which opens maximised the
// first time; every new client size gets its own layout.
TEST_F(WindowTest, TheLayoutFollowsTheWindowBetweenFullScreenAndAWindow)
{
    std::vector<WindowPlacement> told;
    QObject::connect(window, &MainWindow::placementChanged,
                     [&](const WindowPlacement &p) { told.push_back(p); });
    w().showInMode(WindowPlacement{});
    ASSERT_TRUE(WaitUntil([&] { return w().isFullScreen(); }));
    // A copy, because the layout is replaced on resizing and this one is compared again at the
    // end.
    const Layout full = w().controlLayout();

    Action("fullScreenKey")->trigger();
    ASSERT_TRUE(WaitUntil([&] { return !w().isFullScreen(); }));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].windowed);
    EXPECT_TRUE(told[0].maximized);

    w().showNormal();
    w().resize(700, 560);
    ASSERT_TRUE(WaitUntil([&] { return w().centralWidget()->width() == 700; }));
    // The menu bar takes part of the 560 pixels, so the client size is read back, not assumed.
    const QSize client = w().centralWidget()->size();
    const Layout &L = w().controlLayout();
    EXPECT_EQ(L.screenWidthTwips, int(std::nearbyint(client.width() * platform::TwipsPerPixelX())));
    const QRect tile = Tile(23)->geometry();
    EXPECT_EQ(tile, PixelGeometry(L.tiles[23]));
    EXPECT_LE(tile.bottom(), client.height());
    EXPECT_LE(ClockFace()->geometry().right(), client.width());

    // Never smaller than the minimum client area.
    w().resize(300, 200);
    EXPECT_GE(w().centralWidget()->width(), MainWindow::kMinimumClientSize.width());
    EXPECT_GE(w().centralWidget()->height(), MainWindow::kMinimumClientSize.height());

    Action("fullScreenKey")->trigger();
    ASSERT_TRUE(WaitUntil([&] { return w().isFullScreen(); }));
    ASSERT_EQ(told.size(), 2u);
    EXPECT_FALSE(told[1].windowed);
    ASSERT_TRUE(told[1].width.has_value());
    EXPECT_EQ(*told[1].width, w().normalGeometry().width()) << "the normal window's size is kept";
    // Full screen can be reported before the resize has produced its layout, so the wait is on a
    // tile's position.
    ASSERT_TRUE(WaitUntil([&] { return w().controlLayout().tiles[23].top == full.tiles[23].top; }));
    EXPECT_EQ(Tile(23)->geometry(), PixelGeometry(full.tiles[23]));
}

// The desktop maximises a normal window (resizing it before it says so, as
// the offscreen platform does too): the window's own size is what comes
// back, not the maximised one.
TEST_F(WindowTest, AWindowMaximisedByTheDesktopKeepsItsNormalSize)
{
    WindowPlacement placement;
    placement.windowed = true;
    placement.width = 700;
    placement.height = 560;
    w().showInMode(placement);
    ASSERT_TRUE(WaitUntil([&] { return w().isVisible() && !w().isFullScreen() && w().width() == 700; }));
    // Going through the window handle, not showMaximized(), makes the change reach the widget from
    // the platform side.
    w().windowHandle()->setWindowStates(Qt::WindowMaximized);
    ASSERT_TRUE(WaitUntil([&] { return w().isMaximized(); }));
    // Shows that the current width really differs, so the 700 below must be the remembered one.
    EXPECT_GT(w().width(), 700);
    const WindowPlacement kept = w().placement();
    EXPECT_TRUE(kept.maximized);
    EXPECT_EQ(kept.width, 700);
    EXPECT_EQ(kept.height, 560);
}

} // namespace
