// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/tabstrip/tabstrip.h"
#include "controls/tabstrip/tabstripdesigner.h"
#include "controls/tabstrip/tabstrippropertypage.h"
#include "platform/twips.h"
#include "tests/support/tempdir.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Adjacent literals are joined at compile time, so TABSTRIP_TEST_DATA has to expand to a string
// literal. Tests copy this file before opening it, because a save writes back to the opened path.
QString Fixture()
{
    return QStringLiteral(TABSTRIP_TEST_DATA "/threestrips.json");
}

// Reads and parses the file afresh on each call, so a test compares what is on disk and not what a
// designer holds. Broken JSON or a missing "controls" key gives an empty array, so check the size
// before indexing. EXPECT is used because ASSERT cannot return from a function with a result.
QJsonArray ControlsIn(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QJsonDocument::fromJson(file.readAll()).object().value("controls").toArray();
}

// A designer on a private copy of the three-strip window definition.
struct DesignerWindow : testing::Test
{
    // Declared before the designer so that it is destroyed after it: the folder outlives the
    // window that works on a file inside it.
    TempDir dir;
    QString path;
    TabStripDesigner designer;

    void SetUp() override
    {
        // Fixed before the definition is opened, so that sizes in pixels, such as the 300 by 80
        // checked below, do not depend on the screen of the machine.
        platform::FixTwipsPerPixel(15, 15);
        path = QString::fromStdString((dir.path() / "strips.json").string());
        ASSERT_TRUE(QFile::copy(Fixture(), path));
        // QFile::copy takes the permissions of its source along. A fixture from a read-only source
        // tree would give a copy that no save could write.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QString error;
        ASSERT_TRUE(designer.open(path, &error)) << error.toStdString();
        designer.show();
    }

    // Counts strips only, not controls: the file also holds a gauge in front, so strip(1) is entry
    // 2 of its "controls" array.
    TabStrip *strip(int i) const { return designer.instances().at(i); }
};

} // namespace

TEST_F(DesignerWindow, OpensEveryTabStripOfTheDefinition)
{
    // Fatal, because the lines below index up to the third strip.
    ASSERT_EQ(designer.instances().size(), 3);
    EXPECT_EQ(designer.lstControls->item(2)->text(), "Strip(0)");
    EXPECT_EQ(strip(1)->Caption(2), " Keys ");
    EXPECT_EQ(strip(1)->ActiveTab(), 1);
    EXPECT_EQ(strip(1)->geometry().size(), QSize(300, 80));
    // Opening selects the first strip, and the page follows at once with that strip's four tabs.
    EXPECT_EQ(designer.selection(), QList<TabStrip *>{strip(0)});
    EXPECT_EQ(designer.page->tabCountEdit->text(), "4");
    // Filling the page after opening must not count as an edit, or an untouched file would ask to
    // be saved.
    EXPECT_FALSE(designer.isModified());
    EXPECT_FALSE(designer.saveButton->isEnabled());
}

TEST_F(DesignerWindow, ClicksOnStripsSelectThemInOrder)
{
    // A click on a strip selects it (a designer picks no tab); Ctrl adds and
    // removes, and the first selected stays the one the page shows.
    QTest::mouseClick(strip(1)->TabRow(), Qt::LeftButton, {}, QPoint(100, 8));
    EXPECT_EQ(strip(1)->ActiveTab(), 1);
    EXPECT_EQ(designer.selection(), QList<TabStrip *>{strip(1)});
    // The clicks of this test land on the tab row, the body and the highlight tab, and each has to
    // lead to the strip it belongs to.
    QTest::mouseClick(strip(2), Qt::LeftButton, Qt::ControlModifier, QPoint(20, 40));
    QTest::mouseClick(strip(0)->HighlightTab(), Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(designer.selection(), (QList<TabStrip *>{strip(1), strip(2), strip(0)}));
    EXPECT_EQ(designer.page->captionEdit->text(), " General ");
    EXPECT_EQ(designer.page->tabCountEdit->text(), "3");
    EXPECT_TRUE(designer.lstControls->item(0)->isSelected());

    // Removing the first selected strip hands the page to the next in click order, strip(2) with
    // its six tabs, not to the lowest index.
    QTest::mouseClick(strip(1), Qt::LeftButton, Qt::ControlModifier, QPoint(20, 40));
    EXPECT_EQ(designer.selection(), (QList<TabStrip *>{strip(2), strip(0)}));
    EXPECT_EQ(designer.page->tabCountEdit->text(), "6");
}

TEST_F(DesignerWindow, ACaptionEditedAppliedAndSavedIsThereWhenReopened)
{
    designer.select({strip(1)});
    // The index comes before the typing, because moving the scroll bar refills the caption box.
    designer.page->indexScroll->setValue(1);
    QLineEdit *caption = designer.page->captionEdit;
    caption->selectAll();
    QTest::keyClicks(caption, " Music and sound ");
    // Taken after the typing but before Apply: typed text has not reached the strip yet, so this
    // is still the old layout.
    const int16_t keysLeft = strip(1)->TabLeft(2);
    // A click on a disabled button does nothing, so without this check the failures further down
    // would be hard to explain.
    ASSERT_TRUE(designer.applyButton->isEnabled());
    QTest::mouseClick(designer.applyButton, Qt::LeftButton);

    EXPECT_EQ(strip(1)->Caption(1), " Music and sound ");
    EXPECT_GT(strip(1)->TabLeft(2), keysLeft); // laid out again on the strip
    EXPECT_FALSE(designer.applyButton->isEnabled());
    EXPECT_TRUE(designer.isModified());
    EXPECT_TRUE(designer.windowTitle().endsWith(" *"));

    // Apply changes the strip only. The file still holds the old definition here, which makes it
    // the reference for the controls that must not change.
    const QJsonArray before = ControlsIn(path);
    QTest::mouseClick(designer.saveButton, Qt::LeftButton);
    EXPECT_FALSE(designer.isModified()) << designer.statusLabel->text().toStdString();

    const QJsonArray after = ControlsIn(path);
    ASSERT_EQ(after.size(), 4);
    EXPECT_EQ(after[0], before[0]); // the gauge is kept as it was
    EXPECT_EQ(after[1], before[1]); // defaults still store nothing
    EXPECT_EQ(after[3], before[3]);
    // All captions are stored in one string, each closed by a bar, with the blanks around them
    // kept.
    EXPECT_EQ(after[2].toObject().value("properties").toObject().value("Caption").toString(),
              " General | Music and sound | Keys |");

    // A second designer knows nothing of the first one's state, so what it shows came from the
    // file.
    TabStripDesigner reopened;
    ASSERT_TRUE(reopened.open(path));
    EXPECT_EQ(reopened.instances().at(1)->Caption(1), " Music and sound ");
    EXPECT_EQ(reopened.instances().at(1)->NumberOfTabs(), 3);
    EXPECT_EQ(reopened.instances().at(1)->ActiveTab(), 1);
}

TEST_F(DesignerWindow, AnInvalidPageOrAFailedSaveIsReportedAndKeepsTheWork)
{
    designer.page->tabCountEdit->setText("many");
    QTest::mouseClick(designer.applyButton, Qt::LeftButton);
    EXPECT_TRUE(designer.statusLabel->text().contains("not a whole number"));
    // The text box keeps the bad text, but the strip keeps its four tabs and the window does not
    // count as modified.
    EXPECT_EQ(strip(0)->NumberOfTabs(), 4);
    EXPECT_FALSE(designer.isModified());

    designer.page->tabCountEdit->setText("2");
    QTest::mouseClick(designer.applyButton, Qt::LeftButton);
    // This valid edit gives the failing save below something to lose.
    EXPECT_EQ(strip(0)->NumberOfTabs(), 2);

    // The file's place is taken by a folder: the save fails and says so, and
    // the edits stay unsaved.
    std::filesystem::remove(path.toStdString());
    // The file has to go first, since a folder cannot be made while a file holds its name. The
    // test sticks to a folder because it blocks writing whatever rights the user has.
    std::filesystem::create_directory(path.toStdString());
    QString error;
    EXPECT_FALSE(designer.save(&error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(designer.isModified());
}

TEST(DesignerOpen, RefusesWhatIsNotAWindowDefinitionWithTabStrips)
{
    TempDir dir;
    const struct
    {
        const char *file;
        const char *content; // null: no such file
    } cases[] = {
        {"missing.json", nullptr},
        {"broken.json", "{ \"controls\": [ "},
        {"list.json", "[1, 2]"},
        {"gauges.json", R"({"name": "F", "controls": [{"name": "cp1", "type": "Tarrowin.bkCProg"}]})"},
    };
    // The cases fail at different depths: no file, text that is not JSON, JSON that is not an
    // object, and a proper definition whose one control is not a tab strip.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = QString::fromStdString((dir.path() / c.file).string());
        // The inner block closes the file, and so flushes it, before the designer reads it.
        if (c.content) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        TabStripDesigner designer;
        QString error;
        EXPECT_FALSE(designer.open(path, &error));
        // The message has to name the file, so that a user can tell which one was refused.
        EXPECT_TRUE(error.contains(path)) << error.toStdString();
        EXPECT_TRUE(designer.instances().isEmpty());
    }
}
