// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window through its real widgets: the figures and the chart
// of a record (manual setups and practice rounds counted apart, the daily
// streak, the rounds by difficulty), the history of rounds and a round
// played again from it, the reset that asks first and keeps a backup, and a
// record that cannot be used. With TARROWIN_SCREENSHOT_DIR set, it also saves a
// picture of the window with its chart there (statistics.png). What is
// wrong with a record that cannot be used is worded by the window, in the
// player's language.
#include "ui/dialogs/statisticsdialog.h"

#include "core/daily.h"
#include "records/roundstore.h"
#include "tests/support/filetext.h"
#include "tests/support/tempdir.h"
#include "ui/dialogs/pointschart.h"
#include "ui/language.h"

#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {

// Runs the statistics window against a real record file in a fresh temporary folder and checks
// what its widgets show, with no access to the window's own calculations. SetUp places a copy of
// the fixture record there, and a test that needs another state removes or replaces that file
// before it builds the dialog. Shown then reads the figures back through the form layouts, while
// the note, the chart and the reset button are looked up by object name, so those names and the
// order of the figures are part of what is tested. Question finds the reset's confirmation box
// while it is on screen.
class StatisticsDialogTest : public ::testing::Test
{
protected:
    TempDir data;
    fs::path file() const { return data.path() / "rounds.jsonl"; }
    // The tests work on a copy because they delete, move and append to the record; the fixture
    // itself must stay as it is. A failed copy throws, so the test fails here and not later with
    // puzzling figures.
    void SetUp() override { fs::copy_file(ROUNDS_FIXTURE, file()); }

    // Each figure's group and label, and its value, in order.
    static std::vector<std::pair<std::string, std::string>> Shown(const StatisticsDialog &dialog)
    {
        std::vector<std::pair<std::string, std::string>> out;
        // The value labels are named figure0, figure1 and so on, and the first number not found
        // ends the list. A gap in the numbering would therefore hide the figures behind it.
        for (int k = 0;; ++k) {
            auto *value = dialog.findChild<QLabel *>(QStringLiteral("figure%1").arg(k));
            if (!value)
                return out;
            const auto *box = qobject_cast<const QGroupBox *>(value->parentWidget());
            // The caption has no name of its own, so it is reached from the value through the form
            // layout of its group box. A value placed elsewhere gets an empty name, which makes
            // the comparison fail without a crash.
            const auto *form = box ? qobject_cast<QFormLayout *>(box->layout()) : nullptr;
            const auto *label = form ? qobject_cast<QLabel *>(form->labelForField(value)) : nullptr;
            std::string name =
                box && label ? (box->title() + QStringLiteral(": ") + label->text()).toStdString() : "";
            // Captions may end in a colon on screen; it is dropped so that the expected names read
            // "Rounds: Rounds played".
            if (!name.empty() && name.back() == ':')
                name.pop_back();
            out.emplace_back(name, value->text().toStdString());
        }
    }

    static QMessageBox *Question(const StatisticsDialog &dialog)
    {
        // Only the first message box found is looked at, and a closed one can still be a child
        // until its deletion is carried out. The visibility check keeps such a leftover from
        // passing as an open question.
        QMessageBox *box = dialog.findChild<QMessageBox *>();
        return box && box->isVisible() ? box : nullptr;
    }
};

TEST_F(StatisticsDialogTest, ShowsTheFiguresAndTheChartOfTheRecord)
{
    StatisticsDialog dialog(QString::fromStdString(file().string()));
    dialog.resize(640, 560);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    // The fixture's two manual setups are left out of everything but their count.
    const std::vector<std::pair<std::string, std::string>> figures = {
        {"Rounds: Rounds played", "11"},
        {"Rounds: Exact answers", "6"},
        {"Rounds: Total points", "72"},
        {"Rounds: Average points", "6.55"},
        {"Rounds: Average distance", "3.44"},
        {"Rounds: Best streak of exact answers", "2"},
        {"Rounds: Current streak of exact answers", "1"},
        {"Not counted: Manual setups", "2"},
        {"Not counted: Practice rounds", "0"},
        {"Daily games: Days played", "0"},
        {"Daily games: Days in a row", "0"},
        {"Daily games: Longest run of days", "0"},
        {"Daily games: Average points", "-"},
    };
    EXPECT_EQ(Shown(dialog), figures);

    const auto *note = dialog.findChild<QLabel *>(QStringLiteral("note"));
    ASSERT_TRUE(note);
    EXPECT_TRUE(note->isVisible());
    EXPECT_THAT(note->text().toStdString(), HasSubstr("1 line of the record holds no round"));

    const auto *chart = dialog.findChild<PointsChart *>(QStringLiteral("chart"));
    ASSERT_TRUE(chart);
    EXPECT_TRUE(chart->isVisible());
    EXPECT_EQ(chart->firstRound(), 1);
    EXPECT_EQ(chart->points(), (std::vector<int>{10, 10, 7, 0, 10, 10, 0, 5, 10, 0, 10}));
    ASSERT_EQ(chart->average().size(), 11u);
    EXPECT_DOUBLE_EQ(chart->average()[10], 6.2);
    // The chart is read out as words.
    EXPECT_EQ(chart->accessibleName(),
              "Points per round over the last 11 rounds, with their average over 10 rounds");
    EXPECT_EQ(chart->accessibleDescription(),
              "Latest round: 10 points; average over the last 10 rounds: 6.20.");

    if (const char *dir = std::getenv("TARROWIN_SCREENSHOT_DIR")) {
        // With the difficulties of the record's first-version lines worked out.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.difficultiesPending(); }, 30000));
        EXPECT_TRUE(dialog.grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/statistics.png")));
    }
}

// The same record in German: the figures' names, averages with the decimal
// comma, the note and the chart's words as plurals of the language.
TEST_F(StatisticsDialogTest, SpeaksGerman)
{
    ASSERT_EQ(language::Install(QStringLiteral("de")), QStringLiteral("de"));
    {
        // The inner block destroys the dialog before the language is switched back.
        StatisticsDialog dialog(QString::fromStdString(file().string()));
        EXPECT_EQ(dialog.windowTitle(), "Statistik");
        const std::vector<std::pair<std::string, std::string>> figures = {
            {"Runden: Gespielte Runden", "11"},
            {"Runden: Genaue L\u00f6sungen", "6"},
            {"Runden: Punkte insgesamt", "72"},
            {"Runden: Punkte im Schnitt", "6,55"},
            {"Runden: Abstand im Schnitt", "3,44"},
            {"Runden: Beste Serie genauer L\u00f6sungen", "2"},
            {"Runden: Aktuelle Serie genauer L\u00f6sungen", "1"},
            {"Nicht gez\u00e4hlt: Eigene Vorgaben", "2"},
            {"Nicht gez\u00e4hlt: \u00dcbungsrunden", "0"},
            {"Tagesspiele: Gespielte Tage", "0"},
            {"Tagesspiele: Tage in Folge", "0"},
            {"Tagesspiele: L\u00e4ngste Serie von Tagen", "0"},
            {"Tagesspiele: Punkte im Schnitt", "\u2013"},
        };
        EXPECT_EQ(Shown(dialog), figures);
        const auto *note = dialog.findChild<QLabel *>(QStringLiteral("note"));
        ASSERT_TRUE(note);
        EXPECT_EQ(note->text(),
                  "1 Zeile der Aufzeichnung enth\u00e4lt keine Runde; sie bleibt erhalten, z\u00e4hlt "
                  "aber nicht.");
        const auto *chart = dialog.findChild<PointsChart *>(QStringLiteral("chart"));
        ASSERT_TRUE(chart);
        EXPECT_EQ(chart->accessibleName(),
                  "Punkte pro Runde in den letzten 11 Runden, mit dem Durchschnitt \u00fcber 10 "
                  "Runden");
        EXPECT_EQ(chart->accessibleDescription(),
                  "Letzte Runde: 10 Punkte; Durchschnitt der letzten 10 Runden: 6,20.");
    }
    // The installed language outlives this test, so the source language is restored for the tests
    // that compare English texts.
    language::Install(language::kSourceLanguage);
}

// Daily rounds of 1, 2 and 4 June, a practice round on the 4th and a manual
// setup: the streak is alive on the 5th and over on the 6th.
TEST_F(StatisticsDialogTest, ShowsTheDailyStreakUpToTheDayItIsGiven)
{
    fs::remove(file());
    auto daily = [](int day, int32_t points, bool practice) {
        records::RoundRecord r;
        r.time = "2025-06-0" + std::to_string(day) + "T09:00:00Z";
        r.numbers = {25, 10, 9, 6, 3, 1};
        r.target = 529;
        r.answer = records::PlayerAnswer{"25x(10+9+3-1)+6", 531, 2};
        r.points = points;
        r.reachable = true;
        r.nearest = {529};
        r.kind = records::RoundKind::Daily;
        r.dailyDate = CalendarDate{2025, 6, day};
        r.practice = practice;
        return r;
    };
    records::RoundRecord manual = daily(4, 10, false);
    manual.dailyDate.reset();
    manual.kind = records::RoundKind::Manual;
    for (const records::RoundRecord &r :
         {daily(1, 7, false), daily(2, 0, false), daily(4, 5, false), daily(4, 10, true), manual})
        ASSERT_EQ(records::AppendRound(file().string(), r), "");

    StatisticsDialog dialog(QString::fromStdString(file().string()));
    dialog.setToday({2025, 6, 5});
    const std::vector<std::pair<std::string, std::string>> alive = {
        {"Rounds: Rounds played", "3"},
        {"Rounds: Exact answers", "0"},
        {"Rounds: Total points", "12"},
        {"Rounds: Average points", "4.00"},
        {"Rounds: Average distance", "2.00"},
        {"Rounds: Best streak of exact answers", "0"},
        {"Rounds: Current streak of exact answers", "0"},
        {"Not counted: Manual setups", "1"},
        {"Not counted: Practice rounds", "1"},
        {"Daily games: Days played", "3"},
        {"Daily games: Days in a row", "1"},
        {"Daily games: Longest run of days", "2"},
        {"Daily games: Average points", "4.00"},
    };
    EXPECT_EQ(Shown(dialog), alive);
    dialog.setToday({2025, 6, 6});
    EXPECT_EQ(Shown(dialog)[10].second, "0");
    EXPECT_EQ(Shown(dialog)[11].second, "2");
}

TEST_F(StatisticsDialogTest, ResetAsksFirstAndKeepsTheRecordAsABackup)
{
    const std::string before = ReadFile(file());
    StatisticsDialog dialog(QString::fromStdString(file().string()));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto *reset = dialog.findChild<QPushButton *>(QStringLiteral("resetButton"));
    ASSERT_TRUE(reset);
    ASSERT_TRUE(reset->isEnabled());

    // No: nothing changes.
    QTest::mouseClick(reset, Qt::LeftButton);
    QMessageBox *question = Question(dialog);
    ASSERT_TRUE(question);
    EXPECT_EQ(question->defaultButton(), question->button(QMessageBox::No));
    EXPECT_EQ(question->windowModality(), Qt::WindowModal);
    QTest::mouseClick(question->button(QMessageBox::No), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Question(dialog));
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog)) << "the keyboard is back in the statistics";
    EXPECT_EQ(ReadFile(file()), before);
    EXPECT_EQ(Shown(dialog)[0].second, "11");

    // Yes: the file moves aside whole and the figures start again.
    QTest::mouseClick(reset, Qt::LeftButton);
    question = Question(dialog);
    ASSERT_TRUE(question);
    QTest::mouseClick(question->button(QMessageBox::Yes), Qt::LeftButton);
    EXPECT_FALSE(fs::exists(file()));
    std::vector<fs::path> backups;
    for (const fs::directory_entry &e : fs::directory_iterator(data.path()))
        if (e.path().filename().string().starts_with("rounds.jsonl.backup-"))
            backups.push_back(e.path());
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(ReadFile(backups[0]), before);
    EXPECT_EQ(Shown(dialog)[0].second, "0");
    const auto *note = dialog.findChild<QLabel *>(QStringLiteral("note"));
    EXPECT_THAT(note->text().toStdString(), HasSubstr(backups[0].string()));
    EXPECT_FALSE(reset->isEnabled()); // nothing left to reset
    EXPECT_TRUE(dialog.findChild<PointsChart *>(QStringLiteral("chart"))->points().empty());
}

TEST_F(StatisticsDialogTest, ARecordThatCannotBeUsedIsNamedAndLeftAlone)
{
    fs::remove(file());
    fs::create_directory(file());
    StatisticsDialog dialog(QString::fromStdString(file().string()));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const auto *note = dialog.findChild<QLabel *>(QStringLiteral("note"));
    EXPECT_EQ(note->text().toStdString(),
              "The statistics cannot be read. " + file().string() + " is a folder, not a file.");
    EXPECT_EQ(Shown(dialog)[0].second, "0");
    EXPECT_FALSE(dialog.findChild<QPushButton *>(QStringLiteral("resetButton"))->isEnabled());
    EXPECT_TRUE(fs::is_directory(file()));
}

// The window words what is wrong with the record itself, in German: what
// stands in its place, where a link leads, how large it may be; and why a
// reset did not move it aside.
TEST_F(StatisticsDialogTest, SaysInGermanWhyTheRecordCannotBeUsed)
{
    struct English
    {
        ~English() { language::Install(language::kSourceLanguage); }
    } english;
    ASSERT_EQ(language::Install(QStringLiteral("de")), QStringLiteral("de"));
    const std::string path = file().string();
    const std::string folder = (data.path() / "elsewhere").string();
    const struct
    {
        const char *what;
        std::function<void()> make;
        std::string says;
    } cases[] = {
        {"a folder", [&] { fs::create_directory(path); }, path + " ist ein Ordner, keine Datei."},
        {"a named pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
         path + " ist eine benannte Pipe, keine Datei."},
        {"a link to a folder",
         [&] {
             fs::create_directory(folder);
             fs::create_symlink(folder, path);
         },
         path + " \u2192 " + folder + " ist ein Ordner, keine Datei."},
        {"a link to itself", [&] { fs::create_symlink("rounds.jsonl", path); },
         "Die symbolischen Verkn\u00fcpfungen von " + path + " verweisen im Kreis."},
        {"a file over 4 MiB",
         [&] {
             WriteFile(path, "");
             fs::resize_file(path, (4 << 20) + 1);
         },
         path + " ist gr\u00f6\u00dfer als 4\u00a0MB."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(path);
        c.make();
        StatisticsDialog dialog(QString::fromStdString(path));
        dialog.show();
        const auto *note = dialog.findChild<QLabel *>(QStringLiteral("note"));
        ASSERT_TRUE(note);
        EXPECT_TRUE(note->isVisible());
        EXPECT_EQ(note->text().toStdString(), "Die Statistik kann nicht gelesen werden. " + c.says);
        EXPECT_FALSE(dialog.findChild<QPushButton *>(QStringLiteral("resetButton"))->isEnabled());
        fs::remove_all(path);
        fs::remove_all(folder);
    }
    fs::copy_file(ROUNDS_FIXTURE, file());

    // The record is read, then something else takes its place before the
    // reset moves it aside.
    StatisticsDialog dialog(QString::fromStdString(path));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    fs::remove(path);
    fs::create_directory(path);
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("resetButton")), Qt::LeftButton);
    QMessageBox *question = Question(dialog);
    ASSERT_TRUE(question);
    QTest::mouseClick(question->button(QMessageBox::Yes), Qt::LeftButton);
    EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("note"))->text().toStdString(),
              "Die Statistik wurde nicht zur\u00fcckgesetzt. " + path + " ist ein Ordner, keine Datei.");
    EXPECT_TRUE(fs::is_directory(path));
}

// The history of rounds: every round of the record, newest first, with its
// game's difficulty (worked out for the lines written without it), its
// code, and what kind of round it was.
class HistoryTest : public StatisticsDialogTest
{
protected:
    void SetUp() override
    {
        fs::copy_file(HISTORY_FIXTURE, file());
        // The record's times are UTC; the history shows the player's own.
        oldZone_ = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        tzset();
    }
    void TearDown() override
    {
        qputenv("TZ", oldZone_);
        tzset();
    }

    static QTableView *Table(const StatisticsDialog &dialog)
    {
        return dialog.findChild<QTableView *>(QStringLiteral("historyTable"));
    }
    // The cells of a row, as shown.
    static std::vector<std::string> Row(const StatisticsDialog &dialog, int row)
    {
        const QAbstractItemModel *model = Table(dialog)->model();
        std::vector<std::string> cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells.push_back(model->index(row, column).data().toString().toStdString());
        return cells;
    }
    static std::string Spoken(const StatisticsDialog &dialog, int row, int column)
    {
        return Table(dialog)
            ->model()
            ->index(row, column)
            .data(Qt::AccessibleTextRole)
            .toString()
            .toStdString();
    }
    static void WorkedOut(StatisticsDialog &dialog)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.difficultiesPending(); }, 30000));
    }

private:
    QByteArray oldZone_;
};

TEST_F(HistoryTest, ListsEveryRoundNewestFirst)
{
    StatisticsDialog dialog(QString::fromStdString(file().string()));
    // The lines without a difficulty wait for the worker; those with one
    // show it at once.
    ASSERT_TRUE(dialog.difficultiesPending());
    EXPECT_EQ(Row(dialog, 7)[5], "\u2026");
    EXPECT_EQ(Spoken(dialog, 7, 5), "being worked out");
    EXPECT_EQ(Row(dialog, 0)[5], "Tricky");
    EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("difficultyRounds1"))->text(), "\u2026");
    WorkedOut(dialog);

    const std::vector<std::vector<std::string>> rows = {
        {"100 10 10 7 2 1", "228", "100x2+10+10+7+1", "10", "Tricky", "TW-SJA4RT", "Dealt"},
        {"7 7 7 7 7 7", "777", "\u2014", "0", "Fiendish", "\u2014", "Manual setup"},
        {"100 10 8 7 6 4", "758", "100x8-6x7", "10", "Gentle", "TW-S23QMA", "Game code (practice)"},
        {"100 10 8 7 6 4", "758", "\u2014", "0", "Gentle", "TW-S23QMA", "Game code"},
        {"25 10 9 6 3 1", "529", "((10-1)x9+3)x6+25", "10", "Hard", "TW-AY645B", "Daily game (practice)"},
        {"25 10 9 6 3 1", "529", "25x(10+9+3-1)+6", "7", "Hard", "TW-AY645B", "Daily game"},
        {"75 25 5 4 2 1", "649", "(75-5)x(4+2)+25x2+1", "0", "Tricky", "TW-KEJP9X", "Dealt"},
        {"100 75 6 5 3 1", "300", "(6-3)x100", "10", "Gentle", "\u2014", "Dealt"},
    };
    ASSERT_EQ(Table(dialog)->model()->rowCount(), int(rows.size()));
    for (int row = 0; row < int(rows.size()); ++row) {
        const std::vector<std::string> shown = Row(dialog, row);
        EXPECT_EQ(std::vector<std::string>(shown.begin() + 1, shown.end()), rows[size_t(row)]) << row;
    }
    // 12:10 UTC is 14:10 in Berlin in June.
    EXPECT_EQ(
        Row(dialog, 0)[0],
        QLocale().toString(QDateTime(QDate(2025, 6, 2), QTime(14, 10)), QLocale::ShortFormat).toStdString());
    // What a screen reader says for the cells that show a sign.
    EXPECT_EQ(Spoken(dialog, 1, 3), "no answer");
    EXPECT_EQ(Spoken(dialog, 1, 6), "no code");
    EXPECT_EQ(Spoken(dialog, 0, 5), "Tricky, harder than 45 % of all games");
    EXPECT_EQ(Table(dialog)->accessibleName(), "History of rounds");

    // The counted rounds by difficulty, the worked-out ones among them.
    const char *const rounds[] = {"2", "0", "2", "1", "0"};
    const char *const points[] = {"5.00", "-", "5.00", "7.00", "-"};
    for (int step = 1; step <= 5; ++step) {
        const auto *shown = dialog.findChild<QLabel *>(QStringLiteral("difficultyRounds%1").arg(step));
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->text(), rounds[step - 1]) << step;
        EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("difficultyPoints%1").arg(step))->text(),
                  points[step - 1])
            << step;
    }
    EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("difficultyPoints4"))->accessibleName(),
              "Hard, Average points: 7.00");
}

// A round is played again as its code: by the button, by Return on its row
// and by a double click; the window closes once it is played. A round whose
// code the record does not know cannot be.
TEST_F(HistoryTest, PlaysARoundAgainAsItsCode)
{
    std::vector<CodedRound> played;
    bool allowed = true;
    for (int way = 0; way < 3; ++way) {
        StatisticsDialog dialog(QString::fromStdString(file().string()));
        dialog.setReplay([&](const CodedRound &round) {
            played.push_back(round);
            return allowed;
        });
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        dialog.findChild<QTabWidget *>(QStringLiteral("pages"))->setCurrentIndex(1);
        QTableView *table = Table(dialog);
        auto *replay = dialog.findChild<QPushButton *>(QStringLiteral("replayButton"));
        auto *note = dialog.findChild<QLabel *>(QStringLiteral("replayNote"));
        ASSERT_TRUE(replay && note);
        EXPECT_FALSE(replay->isEnabled()) << "no round chosen yet";

        // The manual setup of sevens, and the line of the first version: no code.
        for (int row : {1, 7}) {
            table->setCurrentIndex(table->model()->index(row, 0));
            EXPECT_FALSE(replay->isEnabled()) << row;
            EXPECT_TRUE(note->isVisible()) << row;
            EXPECT_EQ(note->text(),
                      "The record does not hold this round's game code, so it cannot be played again.");
            QTest::keyClick(table, Qt::Key_Return);
        }
        EXPECT_TRUE(played.empty());

        table->setCurrentIndex(table->model()->index(5, 2));
        ASSERT_TRUE(replay->isEnabled());
        EXPECT_FALSE(note->isVisible());
        if (way == 0)
            QTest::mouseClick(replay, Qt::LeftButton);
        else if (way == 1)
            QTest::keyClick(table, Qt::Key_Return);
        else {
            // The first click of the two, then the second as the double click.
            const QPoint at = table->visualRect(table->model()->index(5, 2)).center();
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
        }
        ASSERT_EQ(played.size(), 1u) << way;
        EXPECT_EQ(played[0], (CodedRound{{25, 10, 9, 6, 3, 1}, 529}));
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << way;
        EXPECT_FALSE(dialog.isVisible()) << way;
        played.clear();
    }

    // A round that cannot start now (the game's search runs) leaves the
    // window open, saying why.
    allowed = false;
    StatisticsDialog dialog(QString::fromStdString(file().string()));
    dialog.setReplay([&](const CodedRound &round) {
        played.push_back(round);
        return allowed;
    });
    dialog.show();
    QTableView *table = Table(dialog);
    table->setCurrentIndex(table->model()->index(0, 0));
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("replayButton")), Qt::LeftButton);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0], (CodedRound{{100, 10, 10, 7, 2, 1}, 228}));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(
        dialog.findChild<QLabel *>(QStringLiteral("replayNote"))->text().startsWith("A round cannot start"));
}

TEST_F(HistoryTest, SpeaksGerman)
{
    ASSERT_EQ(language::Install(QStringLiteral("de")), QStringLiteral("de"));
    {
        StatisticsDialog dialog(QString::fromStdString(file().string()));
        WorkedOut(dialog);
        const QAbstractItemModel *model = Table(dialog)->model();
        QStringList headers;
        for (int column = 0; column < model->columnCount(); ++column)
            headers << model->headerData(column, Qt::Horizontal).toString();
        EXPECT_EQ(headers, (QStringList{"Gespielt", "Zahlen", "Zielzahl", "Deine L\u00f6sung", "Punkte",
                                        "Schwierigkeit", "Spielcode", "Runde"}));
        EXPECT_EQ(Row(dialog, 0)[0], "02.06.25 14:10");
        EXPECT_EQ(Row(dialog, 1)[7], "Eigene Vorgabe");
        EXPECT_EQ(Row(dialog, 2)[7], "Spielcode (\u00dcbung)");
        EXPECT_EQ(Row(dialog, 4)[7], "Tagesspiel (\u00dcbung)");
        EXPECT_EQ(Row(dialog, 7)[7], "Ausgeteilt");
        EXPECT_EQ(Row(dialog, 0)[5], "Knifflig");
        EXPECT_EQ(Spoken(dialog, 0, 5), "Knifflig, schwerer als 45\u00a0% aller Spiele");
        EXPECT_EQ(Spoken(dialog, 1, 3), "keine Antwort");
        EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("difficultyPoints4"))->text(), "7,00");
        EXPECT_EQ(dialog.findChild<QGroupBox *>(QStringLiteral("difficultyGroup"))->title(),
                  "Nach Schwierigkeit");
    }
    language::Install(language::kSourceLanguage);
}

} // namespace
