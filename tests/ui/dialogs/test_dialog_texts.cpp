// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the dialogs shows whole, in every language the game speaks:
// no label, button, check box, group title or tab cuts its text off, on any
// page, nor a message a dialog shows later. English keeps the sizes the
// dialogs were drawn at.
#include "tests/support/cuttexts.h"
#include "tests/support/gamelanguages.h"
#include "tests/support/tempdir.h"
#include "tests/ui/dialogs/dialogfixture.h"
#include "ui/dialogs/aboutdialog.h"
#include "ui/dialogs/agreementdialog.h"
#include "ui/dialogs/codedialog.h"
#include "ui/dialogs/manualsetupdialog.h"
#include "ui/dialogs/settingsdialog.h"
#include "ui/dialogs/statisticsdialog.h"
#include "ui/language.h"

#include "controls/button/buttonex.h"
#include "controls/tabstrip/tabstrip.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>

#include <filesystem>
#include <memory>
#include <tuple>

namespace {

// Runs CutTexts over the dialogs and expects an empty list, in each language of kGameLanguages.
// SetUp installs the language before a dialog is built, and TearDown returns to the source
// language. One suite takes the dialogs as they open and some messages that appear later; the
// statistics suite adds two screen sizes and a filled record. The last test turns CutTexts on
// controls that are too small, which shows that it can find something and gives the empty lists
// their meaning.
class DialogTextsTest : public DialogTest, public ::testing::WithParamInterface<const char *>
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // Another name returned would mean that the texts are not in the language under test. A
        // fatal failure in SetUp keeps the test body from running, while TearDown still follows.
        ASSERT_EQ(language::Install(QString::fromLatin1(GetParam())), QString::fromLatin1(GetParam()));
    }
    void TearDown() override
    {
        language::Install(language::kSourceLanguage);
        DialogTest::TearDown();
    }
};

TEST_P(DialogTextsTest, EveryTextShowsWhole)
{
    // Functions that make the dialogs, not the dialogs themselves: each window is built, shown,
    // checked and destroyed before the next one, and after SetUp has installed the language.
    const std::pair<const char *, std::function<std::unique_ptr<QWidget>()>> dialogs[] = {
        {"settings", [] { return std::make_unique<SettingsDialog>(); }},
        {"manual setup", [] { return std::make_unique<ManualSetupDialog>(); }},
        {"about", [] { return std::make_unique<AboutDialog>(); }},
        {"agreement", [] { return std::make_unique<AgreementDialog>(); }},
        {"play a code", [] { return std::make_unique<CodeDialog>(); }},
        {"statistics", [] { return std::make_unique<StatisticsDialog>(QString()); }},
    };
    for (const auto &[name, make] : dialogs) {
        const std::unique_ptr<QWidget> dialog = make();
        // Shown before it is measured, since Qt settles layouts and delivers pending resizes when
        // a window is shown.
        dialog->show();
        const QStringList cut = CutTexts(*dialog);
        EXPECT_TRUE(cut.isEmpty()) << name << ":\n" << cut.join(QLatin1Char('\n')).toStdString();
    }

    // The longest problems of a code, and the note on a record of rounds
    // that cannot be read.
    CodeDialog code;
    code.show();
    auto *edit = code.findChild<QLineEdit *>(QStringLiteral("codeEdit"));
    // The first text fails on its character 0, the second on its length, 12 characters after the
    // prefix.
    for (const char *typed : {"TW-AB0DEF", "TW-ABCDEFGHJKMN"}) {
        edit->setText(QString::fromLatin1(typed));
        QTest::keyClick(edit, Qt::Key_Return);
        const QStringList cut = CutTexts(code);
        EXPECT_TRUE(cut.isEmpty()) << typed << ":\n" << cut.join(QLatin1Char('\n')).toStdString();
    }
    TempDir data;
    const std::filesystem::path record = data.path() / "rounds.jsonl";
    // A directory in place of the file makes reading fail whoever runs the test; taking away
    // permissions would not stop root.
    std::filesystem::create_directory(record);
    // Declared after data and so destroyed before it: the folder's owner outlives the dialog that
    // was given the path.
    StatisticsDialog statistics(QString::fromStdString(record.string()));
    statistics.show();
    const QStringList cut = CutTexts(statistics);
    EXPECT_TRUE(cut.isEmpty()) << "statistics:\n" << cut.join(QLatin1Char('\n')).toStdString();
}

// The statistics window as it opens on a screen of 800 x 600 and of
// 1366 x 768, in every language, with a record of every kind of round:
// both pages whole, the history's columns and cells, and its notes on a
// round that cannot be played again.
class StatisticsTextsTest : public DialogTest,
                            public ::testing::WithParamInterface<std::tuple<const char *, QSize>>
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // Only the language is used here; the screen size, the second part of the parameter, is
        // left to the test body.
        const QString language = QString::fromLatin1(std::get<0>(GetParam()));
        ASSERT_EQ(language::Install(language), language);
    }
    void TearDown() override
    {
        language::Install(language::kSourceLanguage);
        DialogTest::TearDown();
    }
};

TEST_P(StatisticsTextsTest, BothPagesShowWhole)
{
    TempDir data;
    const std::filesystem::path record = data.path() / "rounds.jsonl";
    // The dialog gets a copy, so whatever it does to its record leaves the shared fixture as it
    // was.
    std::filesystem::copy_file(HISTORY_FIXTURE, record);
    StatisticsDialog dialog(QString::fromStdString(record.string()));
    // Refuses every replay; the last step needs this to bring up the note on a round that cannot
    // start.
    dialog.setReplay([](const CodedRound &) { return false; });
    // The size is passed in, so the result does not hang on the screen of the machine running the
    // test. It comes before show, so the window opens already fitted.
    dialog.fitScreen(std::get<1>(GetParam()));
    dialog.show();
    // The difficulties are still being worked out when the window appears. qWaitFor keeps the
    // event loop running until they are done, for 30 seconds at most; an earlier check could
    // measure cells that have yet to change.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.difficultiesPending(); }, 30000));
    // Uses EXPECT and not ASSERT, so a text cut on one page does not keep the later steps from
    // being checked.
    const auto expectWhole = [&](const char *when) {
        const QStringList cut = CutTexts(dialog);
        EXPECT_TRUE(cut.isEmpty()) << when << ":\n" << cut.join(QLatin1Char('\n')).toStdString();
    };
    expectWhole("the figures");
    auto *pages = dialog.findChild<QTabWidget *>(QStringLiteral("pages"));
    ASSERT_TRUE(pages);
    // A tab widget hides the pages that are not current, so the history needs its own check after
    // the switch.
    pages->setCurrentIndex(1);
    expectWhole("the history");
    auto *table = dialog.findChild<QTableView *>(QStringLiteral("historyTable"));
    ASSERT_TRUE(table);
    table->setCurrentIndex(table->model()->index(1, 0)); // a manual setup: no code
    expectWhole("a round without its code");
    table->setCurrentIndex(table->model()->index(0, 0));
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("replayButton")), Qt::LeftButton);
    expectWhole("a round that cannot start now");
}

// Combine pairs each language with both sizes, so ten languages would make twenty tests. The name
// must therefore carry the size as well, as gtest wants names to be unique.
INSTANTIATE_TEST_SUITE_P(Languages, StatisticsTextsTest,
                         ::testing::Combine(::testing::ValuesIn(kGameLanguages),
                                            ::testing::Values(QSize(800, 600), QSize(1366, 768))),
                         [](const auto &info) { return LanguageAtSizeName(info); });

// The language name becomes the end of the test's name, where gtest takes only letters, digits and
// underscores: de works, a name with a hyphen would not.
INSTANTIATE_TEST_SUITE_P(Languages, DialogTextsTest, ::testing::ValuesIn(kGameLanguages),
                         [](const auto &info) { return std::string(info.param); });

// The check itself finds a text cut off in each kind of control it looks at.
TEST(CutTexts, FindsEveryKindOfCutText)
{
    // The parent of all the controls below, which it deletes when it goes out of scope; that is
    // why they are created with new and never deleted here.
    QWidget window;
    window.resize(400, 300);
    auto *button = new ButtonEx(&window);
    button->create();
    button->setCaption(QStringLiteral("A caption far too long for its button"));
    button->setGeometry(8, 8, 60, 24);
    auto *tabs = new TabStrip(&window);
    tabs->create();
    tabs->setGeometry(8, 40, 120, 100);
    tabs->setNumberOfTabs(3);
    for (int k = 0; k < 3; ++k)
        tabs->setCaption(k, QStringLiteral(" A long caption "));
    auto *box = new QGroupBox(QStringLiteral("A group title wider than its box"), &window);
    box->setGeometry(8, 150, 60, 40);
    auto *push = new QPushButton(QStringLiteral("A long push button text"), &window);
    push->setGeometry(8, 200, 60, 24);
    auto *label = new QLabel(QStringLiteral("A label wider than its place"), &window);
    label->setGeometry(8, 230, 60, 20);
    auto *check = new QCheckBox(QStringLiteral("A check box wider than its place"), &window);
    check->setGeometry(8, 260, 60, 20);
    window.show();

    const QStringList cut = CutTexts(window);
    // One entry for each control, the tab strip included although it has three captions.
    ASSERT_EQ(cut.size(), 6) << cut.join(QLatin1Char('\n')).toStdString();
    // An entry starts with the class name and a blank. The anchor keeps a class name inside a
    // caption from counting, and one match for each of six kinds accounts for all six entries.
    for (const char *kind : {"ButtonEx", "TabStrip", "QGroupBox", "QPushButton", "QLabel", "QCheckBox"})
        EXPECT_EQ(cut.filter(QRegularExpression(QStringLiteral("^%1 ").arg(QLatin1String(kind)))).size(), 1)
            << kind;

    // The same controls with the same texts, only wider: an empty list now shows that they were
    // reported for their size.
    button->setGeometry(8, 8, 300, 24);
    tabs->setGeometry(8, 40, 380, 100);
    box->setGeometry(8, 150, 300, 40);
    push->setGeometry(8, 200, 300, 24);
    label->setGeometry(8, 230, 300, 20);
    check->setGeometry(8, 260, 300, 20);
    EXPECT_EQ(CutTexts(window), QStringList());
}

} // namespace
