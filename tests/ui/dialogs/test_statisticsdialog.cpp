// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window through its real widgets: the figures and the chart
// of a record (manual setups and practice rounds counted apart, the daily
// streak), the reset that asks first and keeps a backup, and a record that
// cannot be used. With TARROWIN_SCREENSHOT_DIR set, it also saves a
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

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {

class StatisticsDialogTest : public ::testing::Test
{
protected:
    TempDir data;
    fs::path file() const { return data.path() / "rounds.jsonl"; }
    void SetUp() override { fs::copy_file(ROUNDS_FIXTURE, file()); }

    // Each figure's group and label, and its value, in order.
    static std::vector<std::pair<std::string, std::string>> Shown(const StatisticsDialog &dialog)
    {
        std::vector<std::pair<std::string, std::string>> out;
        for (int k = 0;; ++k) {
            auto *value = dialog.findChild<QLabel *>(QStringLiteral("figure%1").arg(k));
            if (!value)
                return out;
            const auto *box = qobject_cast<const QGroupBox *>(value->parentWidget());
            const auto *form = box ? qobject_cast<QFormLayout *>(box->layout()) : nullptr;
            const auto *label = form ? qobject_cast<QLabel *>(form->labelForField(value)) : nullptr;
            std::string name =
                box && label ? (box->title() + QStringLiteral(": ") + label->text()).toStdString() : "";
            if (!name.empty() && name.back() == ':')
                name.pop_back();
            out.emplace_back(name, value->text().toStdString());
        }
    }

    static QMessageBox *Question(const StatisticsDialog &dialog)
    {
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
        EXPECT_TRUE(dialog.grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/statistics.png")));
    }
}

// The same record in German: the figures' names, averages with the decimal
// comma, the note and the chart's words as plurals of the language.
TEST_F(StatisticsDialogTest, SpeaksGerman)
{
    ASSERT_EQ(language::Install(QStringLiteral("de")), QStringLiteral("de"));
    {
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

} // namespace
