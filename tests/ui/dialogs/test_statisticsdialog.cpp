// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window through its real widgets: the figures and the chart
// of a record, the reset that asks first and keeps a backup, and a record
// that cannot be used. With TARROWIN_SCREENSHOT_DIR set, it also saves a
// picture of the window with its chart there (statistics.png).
#include "ui/dialogs/statisticsdialog.h"

#include "records/roundstore.h"
#include "records/statistics.h"
#include "tests/support/filetext.h"
#include "tests/support/tempdir.h"
#include "ui/dialogs/pointschart.h"

#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {

class StatisticsDialogTest : public ::testing::Test
{
protected:
    TempDir data;
    fs::path file() const { return data.path() / "rounds.jsonl"; }
    void SetUp() override { fs::copy_file(ROUNDS_FIXTURE, file()); }

    static std::vector<std::pair<std::string, std::string>> Shown(const StatisticsDialog &dialog)
    {
        std::vector<std::pair<std::string, std::string>> out;
        for (int k = 0;; ++k) {
            const auto *value = dialog.findChild<QLabel *>(QStringLiteral("figure%1").arg(k));
            if (!value)
                return out;
            const auto *form = dialog.findChild<QFormLayout *>();
            const auto *label = qobject_cast<QLabel *>(form->labelForField(const_cast<QLabel *>(value)));
            std::string name = label ? label->text().toStdString() : "";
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

    const records::RoundsReading reading = records::ReadRounds(file().string());
    const records::Statistics stats = records::ComputeStatistics(reading.rounds);
    EXPECT_EQ(Shown(dialog), records::StatisticsFigures(stats));
    EXPECT_EQ(Shown(dialog)[0], (std::pair<std::string, std::string>{"Rounds played", "13"}));

    const auto *note = dialog.findChild<QLabel *>(QStringLiteral("note"));
    ASSERT_TRUE(note);
    EXPECT_TRUE(note->isVisible());
    EXPECT_THAT(note->text().toStdString(), HasSubstr("1 line of the record holds no round"));

    const auto *chart = dialog.findChild<PointsChart *>(QStringLiteral("chart"));
    ASSERT_TRUE(chart);
    EXPECT_TRUE(chart->isVisible());
    EXPECT_EQ(chart->firstRound(), 1);
    EXPECT_EQ(chart->points(), (std::vector<int>{10, 10, 7, 0, 10, 10, 10, 0, 5, 10, 0, 10, 10}));
    ASSERT_EQ(chart->average().size(), 13u);
    EXPECT_DOUBLE_EQ(chart->average()[12], 6.5);
    // The chart is read out as words.
    EXPECT_EQ(chart->accessibleName(),
              "Points per round over the last 13 rounds, with their average over 10 rounds");
    EXPECT_EQ(chart->accessibleDescription(),
              "Latest round: 10 points; average over the last 10 rounds: 6.50.");

    if (const char *dir = std::getenv("TARROWIN_SCREENSHOT_DIR")) {
        EXPECT_TRUE(dialog.grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/statistics.png")));
    }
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
    QTest::mouseClick(question->button(QMessageBox::No), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Question(dialog));
    EXPECT_EQ(ReadFile(file()), before);
    EXPECT_EQ(Shown(dialog)[0].second, "13");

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
    EXPECT_THAT(note->text().toStdString(), HasSubstr(file().string() + " not used: it is a folder"));
    EXPECT_EQ(Shown(dialog)[0].second, "0");
    EXPECT_FALSE(dialog.findChild<QPushButton *>(QStringLiteral("resetButton"))->isEnabled());
    EXPECT_TRUE(fs::is_directory(file()));
}

} // namespace
