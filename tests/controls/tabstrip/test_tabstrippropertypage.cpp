// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/tabstrip/tabstrip.h"
#include "controls/tabstrip/tabstrippropertypage.h"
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
    // As their parent, the form owns both strips and deletes them. It is declared before the page,
    // so the page, which is handed pointers to them, is destroyed first.
    std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
    TabStrip *a = new TabStrip(form.get());
    TabStrip *b = new TabStrip(form.get());
    TabStripPropertyPage page;
    QStringList log; // what the strips told their host, in order

    void SetUp() override
    {
        platform::FixTwipsPerPixel(15, 15);
        // Three captions but only two tabs shown: the tests need a caption that exists without a
        // visible tab. Strip b loads nothing and stands for the defaults, with four tabs, tab 0
        // active and captions Tab0 to Tab9.
        QJsonObject storeA{{"Caption", "Zero|One|Two|"}, {"NumberOfTabs", 2}, {"ActiveTab", 1}};
        a->load(PropertyBag::fromJson(storeA));
        a->setGeometry(0, 0, 200, 80);
        b->setGeometry(0, 100, 200, 80);
        form->show();
        // Connected after the load, so the log starts empty and holds only what the page causes.
        for (auto [tab, name] : {std::pair{a, "a"}, std::pair{b, "b"}}) {
            const QString who = QString::fromLatin1(name);
            QObject::connect(tab, &TabStrip::propertyChanged,
                             [this, who](const QString &p) { log << who + "." + p; });
            QObject::connect(tab, &TabStrip::AfterTabChange, [this, who](int16_t k) {
                log << QStringLiteral("%1.AfterTabChange(%2)").arg(who).arg(k);
            });
        }
    }

    // Selecting first makes the typed text replace the old one. Key events go through the box's
    // own input handling, as a user's would, which setText skips.
    void Type(QLineEdit *box, const QString &text)
    {
        box->selectAll();
        QTest::keyClicks(box, text);
    }
};

} // namespace

TEST_F(Designer, SelectionFillsThePageFromTheFirstControlAndMarksItChanged)
{
    EXPECT_EQ(page.indexLabel->text(), "Index");
    EXPECT_EQ(page.captionLabel->text(), "Caption:");
    EXPECT_EQ(page.tabCountLabel->text(), "Tabs:");
    EXPECT_EQ(page.activeTabLabel->text(), "ActiveTab:");
    EXPECT_EQ(page.size(), QSize(395, 233));
    // Ten captions, 0 to 9, whatever number of tabs the control shows.
    EXPECT_EQ(page.indexScroll->maximum(), 9);

    // With several controls selected, the boxes show the first one's values and do not mix them.
    page.SelectionChanged({a, b});
    EXPECT_EQ(page.activeTabEdit->text(), "1");
    EXPECT_EQ(page.tabCountEdit->text(), "2");
    EXPECT_EQ(page.captionEdit->text(), "Zero");
    EXPECT_TRUE(page.Changed());

    // Selecting again with the boxes already holding those texts marks it too.
    page.setChanged(false);
    // The flag must not hang on the boxes' change signals alone, since a box given the text it
    // already holds sends none.
    page.SelectionChanged({a});
    EXPECT_TRUE(page.Changed());

    // The same two strips in the other order: position in the list decides, so b's defaults
    // appear.
    page.SelectionChanged({b, a});
    EXPECT_EQ(page.activeTabEdit->text(), "0");
    EXPECT_EQ(page.tabCountEdit->text(), "4");
    EXPECT_EQ(page.captionEdit->text(), "Tab0");
    // Filling the page only reads the strips; nothing was set on them.
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(Designer, ScrollingShowsAnotherCaptionWithoutTouchingTheControl)
{
    page.SelectionChanged({a, b});
    // Cleared so that the check after the scroll proves that scrolling marks the page by itself.
    page.setChanged(false);
    page.indexScroll->setValue(2);
    EXPECT_EQ(page.indexEdit->text(), "2");
    EXPECT_EQ(page.captionEdit->text(), "Two");
    EXPECT_TRUE(page.Changed());
    page.indexScroll->setValue(7); // beyond the captions a holds
    EXPECT_EQ(page.indexEdit->text(), "7");
    // Strip a holds captions 0 to 2, so index 7 shows an empty box and is no error until it is
    // applied.
    EXPECT_EQ(page.captionEdit->text(), "");
    EXPECT_EQ(a->CaptionText(), "Zero|One|Two|");
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(Designer, ApplyWritesTheFirstControlThroughItsSettersInOrder)
{
    page.SelectionChanged({a, b});
    // Set before the caption is typed, because a scroll would overwrite the box with the stored
    // caption.
    page.indexScroll->setValue(1);
    Type(page.activeTabEdit, "3");
    Type(page.tabCountEdit, "4");
    Type(page.captionEdit, " Uno ");
    QString error;
    ASSERT_TRUE(page.ApplyChanges(&error)) << error.toStdString();
    // ActiveTab 3 goes in while only two tabs are shown; four tabs keep it.
    EXPECT_EQ(log, (QStringList{"a.ActiveTab", "a.AfterTabChange(3)", "a.NumberOfTabs", "a.Caption"}));
    EXPECT_EQ(a->ActiveTab(), 3);
    EXPECT_EQ(a->NumberOfTabs(), 4);
    // Only the entry at the page's index is replaced, blanks included. Caption 2 stays, as do the
    // closing bars.
    EXPECT_EQ(a->CaptionText(), "Zero| Uno |Two|");
    EXPECT_TRUE(a->HighlightTab()->isVisible());
    // Apply writes to the first selected control alone, although b is selected too.
    EXPECT_EQ(b->CaptionText(), "Tab0|Tab1|Tab2|Tab3|Tab4|Tab5|Tab6|Tab7|Tab8|Tab9|");

    // Unchanged texts write the same values back and raise the event once.
    log.clear();
    ASSERT_TRUE(page.ApplyChanges(&error));
    // The setters do not skip equal values, so a host hears the same four lines a second time.
    EXPECT_EQ(log, (QStringList{"a.ActiveTab", "a.AfterTabChange(3)", "a.NumberOfTabs", "a.Caption"}));
    EXPECT_EQ(a->CaptionText(), "Zero| Uno |Two|");
}

TEST_F(Designer, ApplyRefusesAnInvalidFieldAndAppliesNothing)
{
    // Each row has one bad field and good ones beside it, so the reason in the message shows which
    // field was refused.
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
        page.activeTabEdit->setText(c.activeTab);
        page.tabCountEdit->setText(c.tabs);
        // The index goes in before the caption, as scrolling refills that box.
        page.indexScroll->setValue(c.index);
        page.captionEdit->setText(c.caption);
        QString error;
        EXPECT_FALSE(page.ApplyChanges(&error));
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << error.toStdString();
        // All fields are checked before the first setter runs. For "Ze|ro" the two numbers are
        // fine, yet not even ActiveTab is written. The bar is refused because it closes a caption
        // in the stored string.
        EXPECT_TRUE(log.isEmpty());
        EXPECT_EQ(a->CaptionText(), "Zero|One|Two|");
    }

    // The edge values of the 16-bit range are numbers; the control keeps them
    // within its tabs.
    page.activeTabEdit->setText(" -32768 ");
    // One more than this would be refused as "beyond". Blanks around the number above are
    // accepted.
    page.tabCountEdit->setText("32767");
    page.indexScroll->setValue(0);
    page.captionEdit->setText("Zero");
    EXPECT_TRUE(page.ApplyChanges());
    // The control pulls -32768 up to its first tab and 32767 down to ten tabs, one for each
    // caption it can hold.
    EXPECT_EQ(a->ActiveTab(), 0);
    EXPECT_EQ(a->NumberOfTabs(), 10);

    // A page with nothing selected has no control to write to: it refuses and gives a reason.
    TabStripPropertyPage empty;
    QString error;
    EXPECT_FALSE(empty.ApplyChanges(&error));
    EXPECT_FALSE(error.isEmpty());
}
