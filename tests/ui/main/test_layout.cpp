// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout arithmetic against numbers worked out by hand.
#include "ui/main/layout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Text 1.15 lines of its size high: a point is 20 twips.
double FakeTextHeight(std::string_view, int points)
{
    return points * 23.0;
}

LayoutInput Screen(int width, int height)
{
    LayoutInput in;
    in.screenWidthPx = width;
    in.screenHeightPx = height;
    in.captionHeightPx = 18;
    in.menuHeightPx = 20;
    in.targetTextHeight = FakeTextHeight;
    in.slotTextHeight = FakeTextHeight;
    return in;
}

void ExpectRect(const TwipsRect &r, double left, double top, double width, double height, const char *what)
{
    EXPECT_DOUBLE_EQ(r.left, left) << what;
    EXPECT_DOUBLE_EQ(r.top, top) << what;
    EXPECT_DOUBLE_EQ(r.width, width) << what;
    EXPECT_DOUBLE_EQ(r.height, height) << what;
}

TEST(PositionControls, At800x600)
{
    const Layout L = PositionControls(Screen(800, 600));
    EXPECT_EQ(L.screenWidthTwips, 12000);
    EXPECT_EQ(L.screenHeightTwips, 9000);
    ExpectRect(L.numbersPanel, 90, 120, 11760, 3600, "Picture4");
    ExpectRect(L.targetPanel, 3630, 60, 4500, 2520, "Picture3");
    ExpectRect(L.targetScreen, 150, 150, 4200, 2220, "Picture2");
    ExpectRect(L.targetDisplay, 30, 30, 4140, 2160, "lbTarget");
    const double slotWidth = 11530.0 / 6;
    ExpectRect(L.numberSlots[0], 30, 2490, slotWidth, 1050, "Label2(0)");
    ExpectRect(L.numberSlots[5], 30 + 5 * (slotWidth + 30), 2490, slotWidth, 1050, "Label2(5)");
    ExpectRect(L.instructions, 90, 3780, 8040, 600, "instructions");
    ExpectRect(L.answerButton, 90, 3780, 2295, 495, "answerButton");
    ExpectRect(L.statusLabel, 2445, 3720, 4800, 615, "LBa");
    ExpectRect(L.tiles[0], 90, 4380, 807, 1310, "tiles(0)");
    ExpectRect(L.tiles[9], 7623, 4380, 807, 1310, "tiles(9)");
    ExpectRect(L.tiles[10], 90, 5720, 807, 1310, "tiles(10)");
    ExpectRect(L.tiles[19], 7623, 5720, 807, 1310, "tiles(19)");
    ExpectRect(L.tiles[20], 90, 7060, 807, 1310, "tiles(20)");
    ExpectRect(L.tiles[23], 2601, 7060, 807, 1310, "tiles(23)");
    ExpectRect(L.startButton, 3438, 7060, 4992, 1310, "Command1");
    ExpectRect(L.clockFace, 8430, 3720, 3420, 4650, "clockFace");
    EXPECT_EQ(L.clockFaceRadius, 104);
    // The answer list over the columns above START, the answer entry left
    // of them.
    ExpectRect(L.answerList, 3438, 4375, 4792, 2635, "List1");
    ExpectRect(L.answerArea, 90, 4375, 3318, 3995, "answer entry");
    // 96 pt is 2208 twips high, over lbTarget's 2160: 93 pt is the first to fit.
    EXPECT_EQ(L.targetFontPoints, 93);
    EXPECT_EQ(L.slotFontPoints, 45);

    // In pixels: nearest, not truncated (807 / 15 = 53.8).
    EXPECT_EQ(ToPixels(L.tiles[0], 15, 15), (PixelRect{6, 292, 54, 87}));
    EXPECT_EQ(ToPixels(L.numberSlots[0], 15, 15), (PixelRect{2, 166, 128, 70}));
}

TEST(PositionControls, SameProportionsOnAnyScreen)
{
    const Layout small = PositionControls(Screen(800, 600));
    const Layout large = PositionControls(Screen(1600, 1200));
    EXPECT_DOUBLE_EQ(large.numbersPanel.width, 2 * small.numbersPanel.width);
    EXPECT_DOUBLE_EQ(large.tiles[0].width, (0.67 * 24000 + 30) / 10);
}

TEST(PositionControls, WideOrTinyScreensGiveNoSizeBelowOne)
{
    for (auto [w, h] : {std::pair{3840, 1080}, std::pair{7680, 1080}, std::pair{120, 40}, std::pair{1, 1}}) {
        const Layout L = PositionControls(Screen(w, h));
        std::vector<const TwipsRect *> all{
            &L.numbersPanel, &L.targetPanel, &L.targetScreen, &L.targetDisplay, &L.instructions,
            &L.answerButton, &L.statusLabel, &L.startButton,  &L.clockFace,     &L.answerList,
            &L.answerArea,   &L.answerEdit,  &L.checkButton,  &L.resultLine,    &L.bestLine};
        for (const TwipsRect &r : L.operatorButtons)
            all.push_back(&r);
        for (const TwipsRect &r : L.numberSlots)
            all.push_back(&r);
        for (const TwipsRect &r : L.tiles)
            all.push_back(&r);
        for (const TwipsRect *r : all) {
            EXPECT_GE(r->width, 1) << w << "x" << h;
            EXPECT_GE(r->height, 1) << w << "x" << h;
            const PixelRect p = ToPixels(*r, 15, 15);
            EXPECT_GE(p.width, 1);
            EXPECT_GE(p.height, 1);
        }
        EXPECT_GE(L.clockFaceRadius, 1);
        EXPECT_GE(L.targetFontPoints, 1);
        EXPECT_GE(L.slotFontPoints, 1);
    }
}

// Rectangles that share more than an edge (to within rounding).
bool Overlap(const TwipsRect &a, const TwipsRect &b)
{
    constexpr double e = 1e-6;
    return a.left + e < b.right() && b.left + e < a.right() && a.top + e < b.bottom() &&
           b.top + e < a.bottom();
}

bool Inside(const TwipsRect &inner, const TwipsRect &outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right() <= outer.right() + 1e-6 &&
           inner.bottom() <= outer.bottom() + 1e-6;
}

// The answer entry in the last row of tiles: on the window, clear of every
// control that shows beside it, its parts apart and large enough to use.
TEST(PositionControls, AnswerEntryFitsBesideTheAnswerListOnCommonScreens)
{
    struct Case
    {
        int width, height;
        double minRowPx; // the entry's and the buttons' height at least
    };
    for (const Case c :
         {Case{800, 600, 18}, Case{1280, 1024, 30}, Case{1920, 1080, 28}, Case{1366, 768, 20}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        const Layout L = PositionControls(Screen(c.width, c.height));
        const double clientBottom = L.screenHeightTwips - L.captionHeightTwips - L.menuHeightTwips;
        EXPECT_GE(L.answerArea.left, 0);
        EXPECT_LE(L.answerArea.bottom(), clientBottom);
        for (const TwipsRect *other :
             {&L.answerList, &L.startButton, &L.clockFace, &L.numbersPanel, &L.answerButton, &L.statusLabel})
            EXPECT_FALSE(Overlap(L.answerArea, *other));

        std::vector<const TwipsRect *> parts{&L.answerEdit, &L.checkButton, &L.resultLine, &L.bestLine};
        for (const TwipsRect &r : L.operatorButtons)
            parts.push_back(&r);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(Inside(*parts[i], L.answerArea)) << "part " << i;
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(Overlap(*parts[i], *parts[j])) << "parts " << i << " and " << j;
        }
        const PixelRect edit = ToPixels(L.answerEdit, 15, 15);
        const PixelRect op = ToPixels(L.operatorButtons[0], 15, 15);
        EXPECT_GE(edit.height, c.minRowPx);
        EXPECT_GE(op.height, c.minRowPx * 0.8);
        EXPECT_GE(op.width, op.height * 0.9) << "operator buttons at least about square";
        EXPECT_GE(ToPixels(L.bestLine, 15, 15).height, 2 * L.resultFontPoints);
        EXPECT_GE(L.answerFontPoints, 6);
        EXPECT_GE(L.resultFontPoints, 6);
    }
}

// A window's client area of w x h pixels: the layout fills it as a screen
// the window covers, the menu bar's 20 pixels added above.
LayoutInput Client(int width, int height)
{
    return Screen(width, height + 20);
}

// Which controls show together: while the player picks, and once the clock
// has stopped (the answer list over the emptied board, the answer entry
// beside it).
std::vector<std::pair<const char *, const TwipsRect *>> PickingControls(const Layout &L)
{
    std::vector<std::pair<const char *, const TwipsRect *>> all{{"numbers panel", &L.numbersPanel},
                                                                {"instructions", &L.instructions},
                                                                {"START", &L.startButton},
                                                                {"clock face", &L.clockFace}};
    for (const TwipsRect &t : L.tiles)
        all.emplace_back("tile", &t);
    return all;
}

std::vector<std::pair<const char *, const TwipsRect *>> AnsweringControls(const Layout &L)
{
    return {{"numbers panel", &L.numbersPanel}, {"answer button", &L.answerButton},
            {"status", &L.statusLabel},         {"answer list", &L.answerList},
            {"answer entry", &L.answerArea},    {"START", &L.startButton},
            {"clock face", &L.clockFace},       {"game code", &L.codeLine}};
}

// Every control on the client area, and none over another that shows with
// it, on windows of the common shapes and the smallest the window allows.
TEST(PositionControls, EveryControlFitsTheClientAreaOfAnyWindow)
{
    const std::pair<int, int> sizes[] = {
        {640, 480},   {800, 580},   {1024, 743},  {1280, 1004}, // the minimum, 4:3 and 5:4 screens
        {1280, 780},  {1680, 1030}, {1366, 743},  {1920, 1055}, // 16:10, 16:9
        {2560, 1055}, {3440, 1415}, {1024, 640},  {1366, 480},  // 21:9, windows
        {640, 1000},  {3000, 480},  {5120, 1415},               // tall, very wide
    };
    for (auto [w, h] : sizes) {
        SCOPED_TRACE(testing::Message() << "client " << w << "x" << h);
        const Layout L = PositionControls(Client(w, h));
        const double clientW = w * 15.0, clientH = h * 15.0;
        for (const auto &group : {PickingControls(L), AnsweringControls(L)}) {
            for (std::size_t i = 0; i < group.size(); ++i) {
                const TwipsRect &r = *group[i].second;
                EXPECT_GE(r.left, 0) << group[i].first;
                EXPECT_GE(r.top, 0) << group[i].first;
                EXPECT_LE(r.right(), clientW) << group[i].first;
                EXPECT_LE(r.bottom(), clientH) << group[i].first;
                for (std::size_t j = i + 1; j < group.size(); ++j)
                    EXPECT_FALSE(Overlap(r, *group[j].second)) << group[i].first << " and " << group[j].first;
            }
        }
        // Large enough to use: a row of tiles at least 60 pixels high, the
        // numbers legible, and room for at least six lines of the result
        // and best-possible text in the smallest size (9 points, about 16
        // pixels a line with Arial).
        EXPECT_GE(L.tiles[0].height, 900);
        EXPECT_GE(L.resultLine.height + L.bestLine.height, 6 * 16 * 15.0);
        EXPECT_GE(L.resultFontPoints, 9);
        EXPECT_GE(L.slotFontPoints, 12);
        EXPECT_GE(L.targetFontPoints, 24);
    }
}

// Full screen on the usual screens: none of the rules for small or wide
// windows changes anything (the panel 0.3 x W high, the instructions and
// the status line as designed).
TEST(PositionControls, FullScreensKeepTheDesignedProportions)
{
    for (auto [w, h] :
         {std::pair{800, 600}, std::pair{1024, 768}, std::pair{1280, 1024}, std::pair{1366, 768},
          std::pair{1920, 1080}, std::pair{2560, 1080}, std::pair{2560, 1600}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        const Layout L = PositionControls(Screen(w, h));
        EXPECT_DOUBLE_EQ(L.numbersPanel.height, 0.3 * w * 15);
        EXPECT_DOUBLE_EQ(L.instructions.height, 600);
        EXPECT_DOUBLE_EQ(L.statusLabel.width, 4800);
    }
}

// Instructions that wrap to more lines than their designed height holds
// push the tiles down; the tiles still end where they did.
TEST(PositionControls, InstructionsGrowToTheirWrappedText)
{
    LayoutInput in = Client(640, 480);
    const Layout before = PositionControls(in);
    in.instructionsTextHeight = [](double width) { return width < 9000 ? 3 * 240.0 : 2 * 240.0; };
    const Layout L = PositionControls(in);
    EXPECT_DOUBLE_EQ(L.instructions.height, 720);
    EXPECT_DOUBLE_EQ(L.tiles[0].top, L.instructions.bottom());
    EXPECT_DOUBLE_EQ(L.tiles[23].bottom(), before.tiles[23].bottom());
    EXPECT_LT(L.tiles[0].height, before.tiles[0].height);
}

TEST(FitFontPoints, ShrinksInWholePointsAndStopsAtOne)
{
    EXPECT_EQ(FitFontPoints(48, 5000, "100", FakeTextHeight), 48); // fits as designed
    EXPECT_EQ(FitFontPoints(48, 23 * 40, "100", FakeTextHeight), 40);
    EXPECT_EQ(FitFontPoints(48, 0.5, "100", FakeTextHeight), 1);
}

} // namespace
