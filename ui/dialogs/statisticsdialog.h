// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The statistics window, on two pages. Figures: the figures of the record
// of rounds (manual setups and practice rounds counted apart, and the daily
// games' streak), the rounds and average points on each step of
// difficulty, and a chart of the points of the latest rounds that count
// with their moving average. History: every recorded round, newest first,
// any of which (whose game code the record knows) can be played again, as
// its code: the window hands it over and closes. Below both, a button that
// resets the statistics by moving the rounds file aside as a backup (after
// asking).
//
// The rounds recorded before the record kept their difficulty get it
// worked out on a worker thread once the record is read; until then their
// figures and cells say so.

#include "core/gamecode.h"
#include "records/roundrecord.h"

#include "platform/safefile.h"

#include <QDialog>
#include <QString>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct CalendarDate;
namespace records {
enum class Figure;
struct FigureValue;
struct Statistics;
} // namespace records

class QFormLayout;
class QLabel;
class QPushButton;
class QTableView;
class PointsChart;
class RoundHistoryModel;
template <typename T> class QFutureWatcher;

class StatisticsDialog : public QDialog
{
    Q_OBJECT

public:
    // roundsFile: the rounds file's absolute path, which need not exist.
    explicit StatisticsDialog(const QString &roundsFile, QWidget *parent = nullptr);
    ~StatisticsDialog() override;

    // Reads the file again and shows what it holds now.
    void reload();

    // The last round played could not be written to the record, and why:
    // the window says so beside the figures, which leave it out.
    void setUnsavedRound(const platform::FileProblem &problem);

    // The day the daily streak runs up to: today's UTC date unless set.
    void setToday(const CalendarDate &today);

    // Plays a round of the history again; true when it is played, and the
    // window closes then. Without it, the history only lists the rounds.
    void setReplay(std::function<bool(const CodedRound &)> replay);

    // The difficulties of rounds recorded without one are still being
    // worked out.
    bool difficultiesPending() const;

    // Takes the size the window opens at on a screen whose free area is
    // `screen`: room for the history's columns and the chart, within the
    // screen where the window's least size allows.
    void fitScreen(QSize screen);

    // A figure's name as the window shows it, translated, within its
    // group: the rounds that count, the daily games, the rounds not counted.
    static QString figureName(records::Figure figure);
    // A figure's value as the window shows it: "13", "6.55" ("6,55" in
    // German), "-" for an average of nothing.
    static QString figureText(const records::FigureValue &value);

private:
    QWidget *buildFigures();
    QWidget *buildHistory();
    // The figures by difficulty; `known` false while they are worked out.
    void showDifficultyFigures(const records::Statistics &stats, bool known);
    void workOutDifficulties();
    void difficultiesWorkedOut();
    void stopWork();
    // The note beside the figures: what reading the record found, and a
    // round that could not be kept.
    void showNote();
    // The day the figures run up to.
    CalendarDate statisticsDay() const;
    void currentRoundChanged();
    void replayCurrent();
    bool eventFilter(QObject *watched, QEvent *event) override;
    void askToReset();
    void reset();

    QString roundsFile_;
    std::optional<int64_t> today_;             // a day number (base/calendardate.h)
    std::vector<records::RoundRecord> rounds_; // as read, in the order played
    QFormLayout *roundsForm_ = nullptr;
    QFormLayout *dailyForm_ = nullptr;
    QFormLayout *apartForm_ = nullptr;
    std::array<QLabel *, records::kDifficultySteps> stepRounds_{};
    std::array<QLabel *, records::kDifficultySteps> stepPoints_{};
    QLabel *note_ = nullptr;
    QString readingNote_; // of the last reading
    std::optional<platform::FileProblem> unsaved_;
    QLabel *chartTitle_ = nullptr;
    PointsChart *chart_ = nullptr;
    RoundHistoryModel *history_ = nullptr;
    QTableView *historyTable_ = nullptr;
    QPushButton *replayButton_ = nullptr;
    QLabel *replayNote_ = nullptr;
    QPushButton *resetButton_ = nullptr;
    std::function<bool(const CodedRound &)> replay_;
    // The worker that works out the missing difficulties, and what stops it.
    QFutureWatcher<std::vector<records::RoundRecord>> *work_ = nullptr;
    std::shared_ptr<std::atomic<bool>> stop_;
};
