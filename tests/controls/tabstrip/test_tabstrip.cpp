// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/tabstrip/tabstrip.h"
#include "platform/formdefinition.h"
#include "platform/twips.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using platform::ColorValue;
using platform::PropertyBag;

namespace {

constexpr ColorValue kWhite = 0x00FFFFFF;
constexpr ColorValue kLightGrey = 0x00E0E0E0;
constexpr ColorValue kBlack = 0x00000000;
constexpr ColorValue kDarkGrey = 0x00808080; // system colour 12
constexpr ColorValue kFace = 0x00C0C0C0;     // button face

// A strip on a window of its own, sized and shown as a window would.
struct Hosted
{
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    TabStrip *tab = new TabStrip(window.get());

    explicit Hosted(const PropertyBag *bag = nullptr, QSize size = QSize(300, 120))
    {
        platform::FixTwipsPerPixel(15, 15);
        if (bag)
            tab->load(*bag);
        tab->setGeometry(QRect(QPoint(0, 0), size));
        window->resize(size + QSize(20, 20));
        window->show();
    }
    TabStrip *operator->() const { return tab; }
};

PropertyBag Bag(std::initializer_list<std::pair<const char *, QJsonValue>> values)
{
    QJsonObject object;
    for (const auto &[name, value] : values)
        object.insert(QLatin1String(name), value);
    return PropertyBag::fromJson(object);
}

const platform::ControlDefinition &SettingsLightTab1()
{
    static const std::optional<platform::FormDefinition> form =
        platform::FormDefinition::load(QStringLiteral(":/forms/settingfrm.json"));
    const platform::ControlDefinition *def = form ? form->control(QStringLiteral("LightTab1")) : nullptr;
    if (!def)
        throw std::runtime_error("LightTab1 is missing from the settings window");
    return *def;
}

// What the control shows, children included, at a point of the control.
ColorValue Shown(TabStrip &tab, int x, int y)
{
    return platform::FromImagePixel(tab.grab().toImage().pixel(x, y));
}

// Everything the control told its host, in order: property names and the
// tab each AfterTabChange carried.
struct Reports
{
    QStringList log;
    explicit Reports(TabStrip *tab)
    {
        QObject::connect(tab, &TabStrip::propertyChanged, [this](const QString &n) { log << n; });
        QObject::connect(tab, &TabStrip::AfterTabChange,
                         [this](int16_t k) { log << QStringLiteral("AfterTabChange(%1)").arg(k); });
    }
};

} // namespace

TEST(TabStripLayout, DefaultTabsAreMeasuredInTheStripFont)
{
    Hosted t;
    const int widths[] = {39, 39, 39, 39};
    int left = 2;
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const QString caption = QStringLiteral("Tab%1").arg(k);
        EXPECT_EQ(t->Caption(k), caption);
        EXPECT_EQ(t->TabWidth(k), t->TabRowSurface().textSize(caption).width() + 15);
        EXPECT_EQ(t->TabWidth(k), widths[k]);
        EXPECT_EQ(t->TabLeft(k), left);
        left += t->TabWidth(k);
    }
    // The strip spans the control's width at (3, 2), 17 pixels high.
    EXPECT_EQ(t->TabRow()->geometry(), QRect(3, 2, 300, 17));
}

TEST(TabStripLayout, SettingsWindowShowsTwoOfItsCaptions)
{
    const platform::ControlDefinition &def = SettingsLightTab1();
    Hosted t(&def.properties, def.pixelGeometry(15, 15).size());
    EXPECT_EQ(t->size(), QSize(328, 316));
    EXPECT_EQ(t->NumberOfTabs(), 2);
    EXPECT_EQ(t->ActiveTab(), 0);
    EXPECT_EQ(t->Caption(0), QStringLiteral(" Difficulty "));
    EXPECT_EQ(t->Caption(1), QStringLiteral(" Timing "));
    EXPECT_EQ(t->Caption(2), QStringLiteral(" General "));
    EXPECT_EQ(t->TabLeft(0), 2);
    EXPECT_EQ(t->TabWidth(0), 62);
    EXPECT_EQ(t->TabLeft(1), 64);
    EXPECT_EQ(t->TabWidth(1), 53);
    // The raised " Difficulty " covers its tab and a little on each side.
    EXPECT_EQ(t->HighlightTab()->geometry(), QRect(1, 0, 68, 21));
    EXPECT_TRUE(t->HighlightTab()->isVisible());
}

TEST(TabStripMouse, PressOnTheStripPicksTheTabUnderIt)
{
    // Tabs 0..3 with tab 1 active; x in pixels of the strip.
    const PropertyBag bag = Bag({{"ActiveTab", 1}});
    Hosted probe(&bag);
    auto left = [&](int k) { return int{probe->TabLeft(k)}; };
    const int right = left(3) + probe->TabWidth(3);
    const struct
    {
        int x;
        int active; // afterwards; a change raises AfterTabChange once
    } cases[] = {
        {left(0) - 1, 1}, {left(0), 1},    // left of or on the first edge: nothing
        {left(0) + 1, 0}, {left(1), 0},    // an edge belongs to the tab on its left
        {left(1) + 1, 1}, {left(2), 1},    // the active tab itself: nothing new
        {left(2) + 1, 2}, {right, 3},      // the last tab's right edge is on it
        {right + 1, 1},   {right + 50, 1}, // beyond the last tab: nothing
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.x);
        Hosted t(&bag);
        Reports reports(t.tab);
        QTest::mouseClick(t->TabRow(), Qt::RightButton, {}, QPoint(c.x, 8));
        EXPECT_EQ(t->ActiveTab(), c.active);
        // The mouse sets the field: no property report, only the event.
        const QStringList expected =
            c.active == 1 ? QStringList() : QStringList{QStringLiteral("AfterTabChange(%1)").arg(c.active)};
        EXPECT_EQ(reports.log, expected);
        EXPECT_EQ(t->HighlightTab()->x(), t->TabLeft(c.active) - 1);
    }

    // The raised tab takes presses and does nothing with them.
    Hosted t(&bag);
    Reports reports(t.tab);
    QTest::mouseClick(t->HighlightTab(), Qt::LeftButton, {}, QPoint(2, 8));
    EXPECT_TRUE(reports.log.isEmpty());
}

TEST(TabStripProperties, ActiveTabReportsThenRaisesTheEventEvenWhenUnchanged)
{
    Hosted t;
    Reports reports(t.tab);
    t->setActiveTab(0);
    t->setActiveTab(2);
    EXPECT_EQ(reports.log, (QStringList{"ActiveTab", "AfterTabChange(0)", "ActiveTab", "AfterTabChange(2)"}));
    EXPECT_EQ(t->HighlightTab()->geometry(), QRect(t->TabLeft(2) - 1, 0, t->TabWidth(2) + 6, 21));

    // Out of the arrays' reach: kept to 0..9.
    t->setActiveTab(-3);
    EXPECT_EQ(t->ActiveTab(), 0);
    t->setActiveTab(400);
    EXPECT_EQ(t->ActiveTab(), 9);
}

TEST(TabStripProperties, NumberOfTabsStaysInRangeAndLowersActiveTab)
{
    const struct
    {
        int active;
        int tabs;
        int tabsAfter;
        int activeAfter;
    } cases[] = {
        {2, 2, 2, 0},                                 // the active tab is no longer shown
        {1, 2, 2, 1},   {3, 4, 4, 3},   {0, 0, 1, 0}, // at least one tab
        {5, -7, 1, 0},  {5, 20, 10, 5},               // at most the ten the strip holds
        {9, 10, 10, 9},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.active << " " << c.tabs);
        const PropertyBag bag = Bag({{"ActiveTab", c.active}, {"NumberOfTabs", 10}});
        Hosted t(&bag);
        Reports reports(t.tab);
        t->setNumberOfTabs(static_cast<int16_t>(c.tabs));
        EXPECT_EQ(t->NumberOfTabs(), c.tabsAfter);
        EXPECT_EQ(t->ActiveTab(), c.activeAfter);
        EXPECT_EQ(reports.log, QStringList{"NumberOfTabs"});
    }
}

TEST(TabStripProperties, AnActiveTabPastTheLastTabRaisesNothingUntilShown)
{
    // The property page applies ActiveTab before NumberOfTabs: going from two
    // tabs to four with tab 3 active passes through "tab 3 of 2".
    const PropertyBag bag = Bag({{"NumberOfTabs", 2}});
    Hosted t(&bag);
    t->setActiveTab(3);
    EXPECT_EQ(t->ActiveTab(), 3);
    EXPECT_FALSE(t->HighlightTab()->isVisible());
    t->setNumberOfTabs(4);
    EXPECT_EQ(t->ActiveTab(), 3);
    EXPECT_TRUE(t->HighlightTab()->isVisible());
    EXPECT_EQ(t->HighlightTab()->x(), t->TabLeft(3) - 1);
}

TEST(TabStripProperties, CaptionReplacesOneCaptionAndRelaysTheTabs)
{
    const PropertyBag bag = Bag({{"Caption", "One|Two|Three|"}, {"NumberOfTabs", 3}, {"ActiveTab", 2}});
    Hosted t(&bag);
    Reports reports(t.tab);
    const int16_t thirdLeft = t->TabLeft(2);

    EXPECT_TRUE(t->setCaption(1, QStringLiteral("A much longer caption")));
    EXPECT_EQ(t->CaptionText(), QStringLiteral("One|A much longer caption|Three|"));
    EXPECT_EQ(reports.log, QStringList{"Caption"});
    EXPECT_GT(t->TabLeft(2), thirdLeft);
    EXPECT_EQ(t->HighlightTab()->x(), t->TabLeft(2) - 1); // the raised tab moved along

    // Refused: nothing changes, nothing is reported.
    reports.log.clear();
    EXPECT_FALSE(t->setCaption(3, QStringLiteral("Four")));
    EXPECT_FALSE(t->setCaption(0, QStringLiteral("Un|Deux")));
    EXPECT_EQ(t->CaptionText(), QStringLiteral("One|A much longer caption|Three|"));
    EXPECT_TRUE(reports.log.isEmpty());
    EXPECT_EQ(t->Caption(6), QString());
}

TEST(TabStripDrawing, PanelFrameAndRaisedTab)
{
    const PropertyBag bag = Bag({{"ActiveTab", 1}});
    Hosted t(&bag, QSize(200, 80));
    const platform::Surface &s = t->surface();
    // The double frame below the strip: light above and left, dark below and right.
    EXPECT_EQ(s.pixel(1, 50), kWhite);
    EXPECT_EQ(s.pixel(2, 50), kLightGrey);
    EXPECT_EQ(s.pixel(199, 50), kBlack);
    EXPECT_EQ(s.pixel(198, 50), kDarkGrey);
    EXPECT_EQ(s.pixel(150, 19), kWhite);
    EXPECT_EQ(s.pixel(150, 20), kLightGrey);
    EXPECT_EQ(s.pixel(150, 79), kBlack);
    EXPECT_EQ(s.pixel(150, 78), kDarkGrey);
    EXPECT_EQ(s.pixel(0, 50), kFace);

    // As shown: the raised tab reaches two pixels above the strip and covers
    // the frame's top edge beneath it; the other tabs do neither.
    const int raisedLeft = t->TabLeft(1) - 1;
    const int raisedRight = raisedLeft + t->TabWidth(1) + 6;
    EXPECT_EQ(Shown(*t.tab, raisedLeft + 10, 0), kWhite);
    EXPECT_EQ(Shown(*t.tab, raisedLeft, 10), kWhite);
    EXPECT_EQ(Shown(*t.tab, raisedRight - 1, 10), kBlack);
    EXPECT_EQ(Shown(*t.tab, raisedLeft + 10, 19), kFace);
    EXPECT_EQ(Shown(*t.tab, t->TabLeft(3) + 3 + 10, 0), kFace);
    EXPECT_EQ(Shown(*t.tab, t->TabLeft(3) + 3 + 10, 2), kWhite); // top edge of a flat tab
    EXPECT_EQ(Shown(*t.tab, t->TabLeft(3) + 3 + 10, 19), kWhite);
}

TEST(TabStripDrawing, WithTheFirstTabActiveLeftOutlinesReachTheBottom)
{
    // The raised tab's left outline is lifted two pixels off its bottom edge,
    // except while tab 0 is active.
    for (int active : {0, 1}) {
        SCOPED_TRACE(active);
        const PropertyBag bag = Bag({{"ActiveTab", active}});
        Hosted t(&bag);
        const platform::Surface &raised = t->HighlightTabSurface();
        EXPECT_EQ(raised.pixel(0, 19), kWhite);
        EXPECT_EQ(raised.pixel(0, 20), active == 0 ? kWhite : kFace);
        EXPECT_EQ(raised.pixel(1, 20), active == 0 ? kLightGrey : kFace);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(t->TabRowSurface().pixel(t->TabLeft(k), 16), kWhite) << k;
    }
}

TEST(TabStripStore, DefaultsStoreNothingAndValuesRoundTrip)
{
    TabStrip fresh;
    PropertyBag empty;
    fresh.save(empty);
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(fresh.CaptionText(), QStringLiteral("Tab0|Tab1|Tab2|Tab3|Tab4|Tab5|Tab6|Tab7|Tab8|Tab9|"));
    EXPECT_EQ(fresh.NumberOfTabs(), 4);
    EXPECT_EQ(fresh.ActiveTab(), 0);

    const PropertyBag stored = SettingsLightTab1().properties;
    TabStrip loaded;
    loaded.load(stored);
    PropertyBag saved;
    loaded.save(saved);
    EXPECT_EQ(saved.toJson(), stored.toJson());
    EXPECT_EQ(saved.names(), (QStringList{"Caption", "NumberOfTabs"}));

    // A store written by hand cannot push the strip past its arrays.
    TabStrip wild;
    wild.load(Bag({{"NumberOfTabs", 99}, {"ActiveTab", -4}}));
    EXPECT_EQ(wild.NumberOfTabs(), 10);
    EXPECT_EQ(wild.ActiveTab(), 0);
}

TEST(TabStripDrawing, TinySizesDrawWhatFits)
{
    for (QSize size : {QSize(0, 0), QSize(1, 1), QSize(6, 6), QSize(40, 12)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        Hosted t(nullptr, size);
        t->setActiveTab(3);
        EXPECT_EQ(t->surface().size(), size);
        EXPECT_EQ(t->TabRowSurface().size(), QSize(size.width(), 17));
        EXPECT_EQ(t->HighlightTab()->geometry(), QRect(t->TabLeft(3) - 1, 0, t->TabWidth(3) + 6, 21));
    }
}

TEST(TabStripAccessible, APageTabListOfTheShownTabsNamedByCaptionWithTheActiveOneSelected)
{
    Hosted tab;
    tab->setNumberOfTabs(3);
    tab->setCaption(0, QStringLiteral("General"));
    tab->setCaption(1, QStringLiteral("Sound"));
    tab->setCaption(2, QStringLiteral("Music"));
    QSignalSpy changes(tab.tab, &TabStrip::AfterTabChange);
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(tab.tab);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::PageTabList);
    ASSERT_EQ(a->childCount(), 3);
    const char *names[] = {"General", "Sound", "Music"};
    for (int k = 0; k < 3; ++k) {
        QAccessibleInterface *t = a->child(k);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->role(), QAccessible::PageTab);
        EXPECT_EQ(t->text(QAccessible::Name), names[k]);
        EXPECT_EQ(t->parent(), a);
        EXPECT_EQ(a->indexOfChild(t), k);
        EXPECT_EQ(t->state().selected, k == 0) << k;
        EXPECT_TRUE(t->state().selectable);
        // Where a client points at the tab, it finds the tab.
        EXPECT_EQ(a->childAt(t->rect().center().x(), t->rect().center().y()), t) << k;
    }

    // Pressing a tab picks it as a click does.
    QAccessibleInterface *music = a->child(2);
    ASSERT_NE(music->actionInterface(), nullptr);
    music->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(tab->ActiveTab(), 2);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.takeFirst().at(0).value<int16_t>(), 2);
    EXPECT_TRUE(music->state().selected);
    EXPECT_FALSE(a->child(0)->state().selected);
    // The active tab again: nothing, as with a click.
    music->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(changes.count(), 0);

    // The same tab object for the same place, whose name follows its caption.
    EXPECT_EQ(a->child(1), a->child(1));
    tab->setCaption(1, QStringLiteral("Noise"));
    EXPECT_EQ(a->child(1)->text(QAccessible::Name), "Noise");

    // Fewer tabs: the others are gone; a hidden strip offers nothing.
    tab->setNumberOfTabs(2);
    EXPECT_EQ(a->childCount(), 2);
    EXPECT_FALSE(music->isValid());
    tab->hide();
    EXPECT_TRUE(a->state().invisible);
    EXPECT_TRUE(a->child(0)->state().invisible);
    EXPECT_EQ(a->child(0)->actionInterface()->actionNames(), QStringList());
    a->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(tab->ActiveTab(), 0);
    EXPECT_EQ(changes.count(), 0);
}
