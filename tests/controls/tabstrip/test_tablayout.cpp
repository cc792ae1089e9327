// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/tabstrip/tablayout.h"

#include <gtest/gtest.h>

#include <vector>

using tabstrip::TabLayout;

namespace {

TabLayout Laid(const std::vector<double> &widths)
{
    TabLayout layout;
    layout.TabLeft[0] = 2;
    tabstrip::LayoutTabs(layout, static_cast<int>(widths.size()),
                         [&](int k) { return widths[static_cast<size_t>(k)]; });
    return layout;
}

} // namespace

TEST(TabLayout, WidthsAddFifteenRoundHalvesToEvenAndTabsAbut)
{
    const TabLayout layout = Laid({23, 22.5, 23.5, 0.4});
    const int widths[] = {38, 38, 38, 15};
    const int lefts[] = {2, 40, 78, 116};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(layout.TabWidth[k], widths[k]);
        EXPECT_EQ(layout.TabLeft[k], lefts[k]);
    }
}

TEST(TabLayout, CountIsKeptWithinTheArrays)
{
    // 50 tabs asked for: only the ten the arrays hold are measured.
    int measured = 0;
    TabLayout layout;
    layout.TabLeft[0] = 2;
    tabstrip::LayoutTabs(layout, 50, [&](int k) {
        ++measured;
        EXPECT_LT(k, tabstrip::kMaxTabs);
        return 10.0;
    });
    EXPECT_EQ(measured, tabstrip::kMaxTabs);
    EXPECT_EQ(layout.TabLeft[9], 2 + 9 * 25);

    // A huge caption saturates instead of wrapping to a negative edge.
    const TabLayout wide = Laid({40000, 40000});
    EXPECT_EQ(wide.TabWidth[0], 32767);
    EXPECT_EQ(wide.TabLeft[1], 32767);
}

TEST(TabLayout, HitTestAtEachBoundaryPixel)
{
    // Tabs at 2..40, 40..78, 78..116.
    const TabLayout layout = Laid({23, 23, 23});
    const struct
    {
        int x;
        int tab;
    } cases[] = {
        {-5, -1},  {1, -1},    {2, -1},           // left of and on TabLeft(0)
        {3, 0},    {39, 0},    {40, 0},           // a tab's left edge belongs to the tab before it
        {41, 1},   {78, 1},    {79, 2}, {116, 2}, // the last tab's right edge is still on it
        {117, -1}, {1000, -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(tabstrip::TabAtX(layout, 3, c.x), c.tab) << "x = " << c.x;
}

TEST(TabLayout, CaptionFieldsSplitAtBars)
{
    const QString text = QStringLiteral(" Difficulty | Timing |x||");
    EXPECT_EQ(tabstrip::CaptionField(text, 0), QStringLiteral(" Difficulty "));
    EXPECT_EQ(tabstrip::CaptionField(text, 1), QStringLiteral(" Timing "));
    EXPECT_EQ(tabstrip::CaptionField(text, 2), QStringLiteral("x"));
    EXPECT_EQ(tabstrip::CaptionField(text, 3), QString());
    EXPECT_EQ(tabstrip::CaptionField(text, 7), QString());
    EXPECT_EQ(tabstrip::CaptionField(text, -1), QString());
    EXPECT_EQ(tabstrip::CaptionField(QStringLiteral("A|B"), 1), QStringLiteral("B"));
    EXPECT_EQ(tabstrip::CaptionsHeld(text), 4);
}

TEST(TabLayout, ReplaceCaptionTouchesOnlyItsCaption)
{
    const QString three = QStringLiteral("One|Two|Three|");
    const struct
    {
        int index;
        const char *value;
        bool done;
        const char *result;
    } cases[] = {
        {0, "1", true, "1|Two|Three|"},
        {1, " Middle caption ", true, "One| Middle caption |Three|"},
        {2, "", true, "One|Two||"},
        // Refused: beyond the captions held, before the first, or a bar in
        // the value, any of which would shift or swallow other captions.
        {3, "X", false, "One|Two|Three|"},
        {9, "X", false, "One|Two|Three|"},
        {-1, "X", false, "One|Two|Three|"},
        {1, "A|B", false, "One|Two|Three|"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.index);
        QString text = three;
        EXPECT_EQ(tabstrip::ReplaceCaption(text, c.index, QString::fromLatin1(c.value)), c.done);
        EXPECT_EQ(text, QString::fromLatin1(c.result));
    }

    // A last caption without its bar is not held, so it is not replaced.
    QString unended = QStringLiteral("A|B");
    EXPECT_FALSE(tabstrip::ReplaceCaption(unended, 1, QStringLiteral("X")));
    EXPECT_EQ(unended, QStringLiteral("A|B"));
    QString empty;
    EXPECT_FALSE(tabstrip::ReplaceCaption(empty, 0, QStringLiteral("X")));
    EXPECT_TRUE(empty.isEmpty());
}
