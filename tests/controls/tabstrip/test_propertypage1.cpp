/*
 * Drives a property page against two live tab strips, following values from the strips into the
 * page's boxes and back again on apply. The fixture gives strip a its own stored values and leaves
 * b on its defaults, so a test can tell which one the page read or wrote. Both strips report into
 * one shared log, where an empty list proves that no setter reported and a full one shows the
 * order of the writes. A selection has to come before an apply, which fails without one.
 */
#include "controls/tabstrip/lighttab.h"
#include "controls/tabstrip/propertypage1.h"
#include "platform/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using platform::PropertyBag;

namespace {

// Two strips on a form, as a designer holds them, and the page.
struct Designer : testing::Test
{
    // Owns both strips as their parent. Declared before the page, it is destroyed after it, so the
    // strips outlive the page that was given pointers to them.
    std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
    LightTab *a = new LightTab(form.get());
    LightTab *b = new LightTab(form.get());
    PropertyPage1 page;
    QStringList log; // what the strips told their host, in order

    void SetUp() override
    {
        platform::FixTwipsPerPixel(15, 15);
        // Three captions but two tabs: caption 2 is held without being shown, which lets the tests
        // reach it by scrolling.
        QJsonObject storeA{{"Caption", "Zero|One|Two|"}, {"NumberOfTabs", 2}, {"ActiveTab", 1}};
        a->load(PropertyBag::fromJson(storeA));
        a->setGeometry(0, 0, 200, 80);
        b->setGeometry(0, 100, 200, 80);
        form->show();
        // Connected after the load, so the log starts empty whatever loading reports.
        for (auto [tab, name] : {std::pair{a, "a"}, std::pair{b, "b"}}) {
            const QString who = QString::fromLatin1(name);
            QObject::connect(tab, &LightTab::propertyChanged,
                             [this, who](const QString &p) { log << who + "." + p; });
            QObject::connect(tab, &LightTab::AfterTabChange, [this, who](int16_t k) {
                log << QStringLiteral("%1.AfterTabChange(%2)").arg(who).arg(k);
            });
        }
    }

    void Type(QLineEdit *box, const QString &text)
    {
        // With the old text selected, the first key replaces it; otherwise the keys would add to
        // what the box holds.
        box->selectAll();
        QTest::keyClicks(box, text);
    }
};

} // namespace

TEST_F(Designer, SelectionFillsThePageFromTheFirstControlAndMarksItChanged)
{
    EXPECT_EQ(page.lblIndex->text(), "Index");
    EXPECT_EQ(page.lblCaption->text(), "Caption:");
    EXPECT_EQ(page.lblNumberOfTabs->text(), "Tabs:");
    EXPECT_EQ(page.lblActiveTab->text(), "ActiveTab:");
    EXPECT_EQ(page.size(), QSize(395, 233));
    EXPECT_EQ(page.HScroll1->maximum(), 9);

    page.SelectionChanged({a, b});
    EXPECT_EQ(page.txtActiveTab->text(), "1");
    EXPECT_EQ(page.txtNumberOfTabs->text(), "2");
    EXPECT_EQ(page.txtCaption->text(), "Zero");
    EXPECT_TRUE(page.Changed());

    // Selecting again with the boxes already holding those texts marks it too.
    page.setChanged(false);
    page.SelectionChanged({a});
    // Setting a line edit to the text it already has emits no textChanged, so the mark cannot
    // depend on the boxes' signals alone.
    EXPECT_TRUE(page.Changed());

    // The order of the list decides: with b in front the boxes show its defaults, tab 0 of 4.
    page.SelectionChanged({b, a});
    EXPECT_EQ(page.txtActiveTab->text(), "0");
    EXPECT_EQ(page.txtNumberOfTabs->text(), "4");
    EXPECT_EQ(page.txtCaption->text(), "Tab0");
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(Designer, ScrollingShowsAnotherCaptionWithoutTouchingTheControl)
{
    page.SelectionChanged({a, b});
    page.setChanged(false);
    page.HScroll1->setValue(2);
    EXPECT_EQ(page.txtIndex->text(), "2");
    EXPECT_EQ(page.txtCaption->text(), "Two");
    EXPECT_TRUE(page.Changed());
    page.HScroll1->setValue(7); // beyond the captions a holds
    EXPECT_EQ(page.txtIndex->text(), "7");
    EXPECT_EQ(page.txtCaption->text(), "");
    EXPECT_EQ(a->CaptionText(), "Zero|One|Two|");
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(Designer, ApplyWritesTheFirstControlThroughItsSettersInOrder)
{
    page.SelectionChanged({a, b});
    // Scroll before typing: moving the bar refills the caption box and would discard text typed
    // for another index.
    page.HScroll1->setValue(1);
    Type(page.txtActiveTab, "3");
    Type(page.txtNumberOfTabs, "4");
    Type(page.txtCaption, " Uno ");
    QString error;
    ASSERT_TRUE(page.ApplyChanges(&error)) << error.toStdString();
    // ActiveTab 3 goes in while only two tabs are shown; four tabs keep it.
    EXPECT_EQ(log, (QStringList{"a.ActiveTab", "a.AfterTabChange(3)", "a.NumberOfTabs", "a.Caption"}));
    EXPECT_EQ(a->ActiveTab(), 3);
    EXPECT_EQ(a->NumberOfTabs(), 4);
    EXPECT_EQ(a->CaptionText(), "Zero| Uno |Two|");
    EXPECT_TRUE(a->HighlightTab()->isVisible());
    // b was selected too, yet only the first control is written.
    EXPECT_EQ(b->CaptionText(), "Tab0|Tab1|Tab2|Tab3|Tab4|Tab5|Tab6|Tab7|Tab8|Tab9|");

    // Unchanged texts write the same values back and raise the event once.
    log.clear();
    ASSERT_TRUE(page.ApplyChanges(&error));
    EXPECT_EQ(log, (QStringList{"a.ActiveTab", "a.AfterTabChange(3)", "a.NumberOfTabs", "a.Caption"}));
    EXPECT_EQ(a->CaptionText(), "Zero| Uno |Two|");
}

TEST_F(Designer, ApplyRefusesAnInvalidFieldAndAppliesNothing)
{
    const struct
    {
        const char *activeTab;
        const char *tabs;
        int index;
        const char *caption;
        const char *reason;
    } cases[] = {
        {"abc", "2", 0, "Zero", "not a whole number"},
        {"1", "", 0, "Zero", "not a whole number"},
        {"1.5", "2", 0, "Zero", "not a whole number"},
        {"40000", "2", 0, "Zero", "beyond"},
        {"1", "-32769", 0, "Zero", "beyond"},
        {"1", "2", 3, "Three", "holds no caption 3"}, // a holds three captions
        {"1", "2", 0, "Ze|ro", "cannot contain"},
    };
    page.SelectionChanged({a});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reason);
        page.txtActiveTab->setText(c.activeTab);
        page.txtNumberOfTabs->setText(c.tabs);
        // Set ahead of the caption, since a changed index reloads the caption box.
        page.HScroll1->setValue(c.index);
        page.txtCaption->setText(c.caption);
        QString error;
        EXPECT_FALSE(page.ApplyChanges(&error));
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << error.toStdString();
        // Row two has a valid ActiveTab beside an empty tab count; no a.ActiveTab in the log means
        // the fields are checked before the first setter runs.
        EXPECT_TRUE(log.isEmpty());
        EXPECT_EQ(a->CaptionText(), "Zero|One|Two|");
    }

    // The edge values of the 16-bit range are numbers; the control keeps them
    // within its tabs.
    page.txtActiveTab->setText(" -32768 ");
    page.txtNumberOfTabs->setText("32767");
    page.HScroll1->setValue(0);
    page.txtCaption->setText("Zero");
    EXPECT_TRUE(page.ApplyChanges());
    EXPECT_EQ(a->ActiveTab(), 0);
    EXPECT_EQ(a->NumberOfTabs(), 10);

    // A page that was never given a selection refuses and still explains why.
    PropertyPage1 empty;
    QString error;
    EXPECT_FALSE(empty.ApplyChanges(&error));
    EXPECT_FALSE(error.isEmpty());
}
