// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/statisticsdialog.h"

#include "base/calendardate.h"
#include "core/rounddifficulty.h"
#include "platform/safefile.h"
#include "records/roundstore.h"
#include "records/statistics.h"
#include "ui/dialogs/dialogservices.h"
#include "ui/dialogs/pointschart.h"
#include "ui/dialogs/roundhistory.h"
#include "ui/difficulty.h"
#include "ui/language.h"
#include "ui/recordproblem.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

// Shows figures computed from the rounds file, a chart of recent rounds and a button that starts
// the record afresh. The constructor builds empty groups, then reload() reads the file and fills
// the rows, note, chart and reset button from that one reading. setToday() and reset() go through
// reload() as well, so it must cope with being run repeatedly. A reset is first confirmed in
// askToReset(), whose answer arrives later by signal. Figures that FormOf() doesn't name land in
// the rounds group.
QFormLayout *FormOf(records::Figure figure, QFormLayout *rounds, QFormLayout *daily, QFormLayout *apart)
{
    switch (figure) {
    case records::Figure::DailyGames:
    case records::Figure::DailyStreak:
    case records::Figure::LongestDailyStreak:
    case records::Figure::DailyAveragePoints:
        return daily;
    case records::Figure::ManualRounds:
    case records::Figure::PracticeRounds:
        return apart;
    default:
        return rounds;
    }
}

// An average as the command line rounds it, written with the language's
// decimal point: "6.55", "6,55".
QString TwoDecimals(double value)
{
    return QString::fromStdString(records::TwoDecimals(value))
        .replace(QLatin1Char('.'), language::NumberLocale().decimalPoint());
}

// The window's note when the record cannot be read, or a reset could not
// move it aside.
QString ReadingProblemText(const platform::FileProblem &problem)
{
    return StatisticsDialog::tr("The statistics cannot be read.") + QLatin1Char(' ') +
           RecordProblemSentence(problem, RecordAction::Reading);
}

QString ResetProblemText(const platform::FileProblem &problem)
{
    return StatisticsDialog::tr("The statistics were not reset.") + QLatin1Char(' ') +
           RecordProblemSentence(problem, RecordAction::Moving);
}

} // namespace

StatisticsDialog::StatisticsDialog(const QString &roundsFile, QWidget *parent)
    : QDialog(parent), roundsFile_(roundsFile)
{
    setWindowTitle(tr("Statistics"));
    auto *layout = new QVBoxLayout(this);
    auto *pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("pages"));
    pages->addTab(buildFigures(), tr("&Figures"));
    pages->addTab(buildHistory(), tr("&History"));
    layout->addWidget(pages, 1);
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("note"));
    note_->setWordWrap(true);
    layout->addWidget(note_);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    resetButton_ = buttons->addButton(tr("&Reset statistics..."), QDialogButtonBox::ResetRole);
    resetButton_->setObjectName(QStringLiteral("resetButton"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(resetButton_, &QPushButton::clicked, this, &StatisticsDialog::askToReset);
    layout->addWidget(buttons);
    reload();
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen)
        fitScreen(screen->availableGeometry().size());
}

StatisticsDialog::~StatisticsDialog()
{
    stopWork();
}

QWidget *StatisticsDialog::buildFigures()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    // Close together, so that a screen of 800 x 600 shows the page whole.
    constexpr int kRowGap = 3;
    layout->setContentsMargins(6, 6, 6, 6);
    // The rounds that count on the left; the daily games and the rounds
    // left out on the right.
    auto group = [page](const QString &title, const QString &name, QFormLayout *&form) {
        auto *box = new QGroupBox(title, page);
        box->setObjectName(name);
        form = new QFormLayout(box);
        form->setVerticalSpacing(kRowGap);
        return box;
    };
    auto *columns = new QHBoxLayout;
    columns->addWidget(group(tr("Rounds"), QStringLiteral("roundsGroup"), roundsForm_), 1);
    auto *right = new QVBoxLayout;
    right->addWidget(group(tr("Daily games"), QStringLiteral("dailyGroup"), dailyForm_));
    right->addWidget(group(tr("Not counted"), QStringLiteral("apartGroup"), apartForm_));
    right->addStretch(1);
    columns->addLayout(right, 1);
    layout->addLayout(columns);

    // The steps side by side, the rounds and their average points under
    // each, so that they compare at a glance.
    auto *steps = new QGroupBox(tr("By difficulty"), page);
    steps->setObjectName(QStringLiteral("difficultyGroup"));
    auto *grid = new QGridLayout(steps);
    grid->setVerticalSpacing(kRowGap);
    grid->addWidget(new QLabel(tr("%1:").arg(figureName(records::Figure::RoundsPlayed)), steps), 1, 0);
    grid->addWidget(new QLabel(tr("%1:").arg(figureName(records::Figure::AveragePoints)), steps), 2, 0);
    for (int k = 0; k < records::kDifficultySteps; ++k) {
        const int step = k + 1;
        auto *name = new QLabel(DifficultyText(step), steps);
        stepRounds_[k] = new QLabel(steps);
        stepRounds_[k]->setObjectName(QStringLiteral("difficultyRounds%1").arg(step));
        stepPoints_[k] = new QLabel(steps);
        stepPoints_[k]->setObjectName(QStringLiteral("difficultyPoints%1").arg(step));
        for (QLabel *label : {name, stepRounds_[k], stepPoints_[k]})
            label->setAlignment(Qt::AlignCenter);
        grid->addWidget(name, 0, step);
        grid->addWidget(stepRounds_[k], 1, step);
        grid->addWidget(stepPoints_[k], 2, step);
        grid->setColumnStretch(step, 1);
    }
    layout->addWidget(steps);

    chartTitle_ = new QLabel(page);
    layout->addWidget(chartTitle_);
    chart_ = new PointsChart(page);
    chart_->setObjectName(QStringLiteral("chart"));
    // Lower on a small screen, rather than leaving the figures to scroll.
    chart_->setMinimumSize(chart_->minimumSizeHint().width(), 120);
    layout->addWidget(chart_, 1);

    // On a screen too small for all of it (640 x 480), the page scrolls.
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("figuresPage"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    return scroll;
}

QWidget *StatisticsDialog::buildHistory()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("historyPage"));
    auto *layout = new QVBoxLayout(page);
    history_ = new RoundHistoryModel(this);
    historyTable_ = new QTableView(page);
    historyTable_->setObjectName(QStringLiteral("historyTable"));
    historyTable_->setAccessibleName(tr("History of rounds"));
    historyTable_->setModel(history_);
    historyTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    historyTable_->setSelectionMode(QAbstractItemView::SingleSelection);
    historyTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    historyTable_->setWordWrap(false);
    historyTable_->setTextElideMode(Qt::ElideNone);
    historyTable_->verticalHeader()->hide();
    // One height for every row: a long record lays out at once.
    historyTable_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every column as wide as its widest text: a narrow window scrolls
    // rather than cut one off.
    historyTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    historyTable_->installEventFilter(this);
    connect(historyTable_, &QAbstractItemView::doubleClicked, this, &StatisticsDialog::replayCurrent);
    connect(historyTable_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &StatisticsDialog::currentRoundChanged);
    layout->addWidget(historyTable_, 1);

    auto *below = new QHBoxLayout;
    replayNote_ = new QLabel(page);
    replayNote_->setObjectName(QStringLiteral("replayNote"));
    replayNote_->setWordWrap(true);
    below->addWidget(replayNote_, 1);
    replayButton_ = new QPushButton(tr("&Play this round again"), page);
    replayButton_->setObjectName(QStringLiteral("replayButton"));
    replayButton_->setAutoDefault(false);
    connect(replayButton_, &QPushButton::clicked, this, &StatisticsDialog::replayCurrent);
    below->addWidget(replayButton_, 0, Qt::AlignRight | Qt::AlignTop);
    layout->addLayout(below);
    replayButton_->setVisible(false); // until the window is given a way to play a round
    replayNote_->setVisible(false);
    return page;
}

void StatisticsDialog::reload()
{
    stopWork();
    const records::RoundsReading reading = records::ReadRounds(roundsFile_.toStdString());
    rounds_ = reading.rounds;
    const records::Statistics stats = records::ComputeStatistics(rounds_, statisticsDay());

    for (QFormLayout *form : {roundsForm_, dailyForm_, apartForm_})
        while (form->rowCount() > 0)
            form->removeRow(0);
    int row = 0;
    for (const records::FigureValue &figure : records::StatisticsFigures(stats)) {
        auto *shown = new QLabel(figureText(figure), this);
        shown->setObjectName(QStringLiteral("figure%1").arg(row++));
        shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
        FormOf(figure.figure, roundsForm_, dailyForm_, apartForm_)
            //: A figure's name before its value
            ->addRow(tr("%1:").arg(figureName(figure.figure)), shown);
    }

    readingNote_.clear();
    if (reading.state == records::RoundsReading::State::Unusable) {
        readingNote_ = ReadingProblemText(reading.why);
    } else if (reading.skippedLines > 0) {
        readingNote_ = tr("%n lines of the record hold no round; they are kept but not counted.", nullptr,
                          reading.skippedLines);
    }
    showNote();

    chart_->setRounds(std::vector<int>(stats.recentPoints.begin(), stats.recentPoints.end()),
                      stats.movingAverage, stats.firstRecentRound);
    const int shown = int(stats.recentPoints.size());
    if (shown == 0)
        chartTitle_->setText(tr("Points per round"));
    else
        //: %1: how many rounds the moving average takes, 10
        chartTitle_->setText(
            tr("Points per round over the last %n round(s), with their average over %1 rounds", nullptr,
               shown)
                .arg(records::kMovingAverageRounds));
    // What a screen reader says of the chart, which is only a picture.
    chart_->setAccessibleName(chartTitle_->text());
    if (shown == 0)
        chart_->setAccessibleDescription(tr("No rounds yet."));
    else
        //: %1: the points of the latest round; %2: the moving average, with two decimals; the rounds it takes
        chart_->setAccessibleDescription(tr("Latest round: %1 points; average over the last %n rounds: %2.",
                                            nullptr, std::min(shown, records::kMovingAverageRounds))
                                             .arg(stats.recentPoints.back())
                                             .arg(TwoDecimals(stats.movingAverage.back())));
    resetButton_->setEnabled(reading.state == records::RoundsReading::State::Read);

    history_->setRounds(rounds_);
    currentRoundChanged();
    const bool pending = history_->difficultiesPending();
    showDifficultyFigures(stats, !pending);
    if (pending)
        workOutDifficulties();
}

void StatisticsDialog::showNote()
{
    QString note = readingNote_;
    if (unsaved_) {
        //: %1: why the last round played could not be written to the record of rounds
        const QString lost = tr("The last round played was not kept, so it is not counted here: %1")
                                 .arg(RecordProblemSentence(*unsaved_, RecordAction::Writing));
        note = note.isEmpty() ? lost : note + QLatin1Char(' ') + lost;
    }
    note_->setText(note);
    note_->setVisible(!note.isEmpty());
}

CalendarDate StatisticsDialog::statisticsDay() const
{
    return today_ ? DateOfDayNumber(*today_) : TodayUtc();
}

void StatisticsDialog::showDifficultyFigures(const records::Statistics &stats, bool known)
{
    //: A figure still being worked out
    const QString pending = tr("\u2026");
    for (const records::StepFigures &step : records::DifficultyFigures(stats)) {
        const auto k = static_cast<std::size_t>(step.step - 1);
        stepRounds_[k]->setText(known ? figureText(step.rounds) : pending);
        stepPoints_[k]->setText(known ? figureText(step.averagePoints) : pending);
        // Read out whole: the step, the figure and its value.
        //: %1: a step of difficulty; %2: a figure's name, such as Rounds played; %3: its value
        const QString read = tr("%1, %2: %3");
        const QString stepName = DifficultyText(step.step);
        stepRounds_[k]->setAccessibleName(
            read.arg(stepName, figureName(records::Figure::RoundsPlayed), stepRounds_[k]->text()));
        stepPoints_[k]->setAccessibleName(
            read.arg(stepName, figureName(records::Figure::AveragePoints), stepPoints_[k]->text()));
    }
}

// The rounds recorded without their difficulty get it on a worker; the
// figures and the history take it when it is done.
void StatisticsDialog::workOutDifficulties()
{
    stop_ = std::make_shared<std::atomic<bool>>(false);
    work_ = new QFutureWatcher<std::vector<records::RoundRecord>>(this);
    connect(work_, &QFutureWatcherBase::finished, this, &StatisticsDialog::difficultiesWorkedOut);
    work_->setFuture(QtConcurrent::run([rounds = rounds_, stop = stop_]() mutable {
        CompleteDifficulties(rounds, stop.get());
        return rounds;
    }));
}

void StatisticsDialog::difficultiesWorkedOut()
{
    if (!work_ || stop_->load())
        return;
    rounds_ = work_->result();
    work_->deleteLater();
    work_ = nullptr;
    history_->setDifficulties(rounds_);
    showDifficultyFigures(records::ComputeStatistics(rounds_, statisticsDay()), true);
}

// A reading that is no longer shown is dropped: its worker ends at its next
// game, unheard.
void StatisticsDialog::stopWork()
{
    if (!work_)
        return;
    stop_->store(true);
    work_->disconnect(this);
    work_->deleteLater();
    work_ = nullptr;
}

bool StatisticsDialog::difficultiesPending() const
{
    return work_ != nullptr;
}

void StatisticsDialog::fitScreen(QSize screen)
{
    // Enough for the chart and the history's columns, as a window on a
    // larger screen has; no larger than the screen, nor smaller than the
    // window can be.
    const QSize wanted = sizeHint().expandedTo(QSize(860, 640));
    const QSize room = screen - QSize(40, 60); // the frame, and the panels of the desktop
    resize(wanted.boundedTo(room).expandedTo(minimumSizeHint()));
}

void StatisticsDialog::setReplay(std::function<bool(const CodedRound &)> replay)
{
    replay_ = std::move(replay);
    replayButton_->setVisible(static_cast<bool>(replay_));
    currentRoundChanged();
}

void StatisticsDialog::currentRoundChanged()
{
    const QModelIndex current = historyTable_->currentIndex();
    const bool chosen = current.isValid();
    const bool playable = chosen && history_->replayOf(current.row()).has_value();
    replayButton_->setEnabled(playable);
    const bool unknown = replay_ && chosen && !playable;
    replayNote_->setText(
        unknown ? tr("The record does not hold this round's game code, so it cannot be played again.")
                : QString());
    replayNote_->setVisible(unknown);
}

void StatisticsDialog::replayCurrent()
{
    const QModelIndex current = historyTable_->currentIndex();
    if (!replay_ || !current.isValid())
        return;
    const std::optional<CodedRound> round = history_->replayOf(current.row());
    if (!round)
        return;
    if (replay_(*round)) {
        accept();
        return;
    }
    replayNote_->setText(tr("A round cannot start while the target rolls or the search runs; try again "
                            "when it has ended."));
    replayNote_->setVisible(true);
}

bool StatisticsDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Return on a round plays it again, and goes no further: the window's
    // own button does not take it too.
    if (watched == historyTable_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && replay_) {
            replayCurrent();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void StatisticsDialog::setUnsavedRound(const platform::FileProblem &problem)
{
    // Only the note changes: the record is as it was read.
    unsaved_ = problem;
    showNote();
}

void StatisticsDialog::setToday(const CalendarDate &today)
{
    // Kept in the member, so later reloads, including the one in reset(), go on using this day.
    today_ = DayNumber(today);
    reload();
}

QString StatisticsDialog::figureText(const records::FigureValue &value)
{
    // The form decides which member is read: count for Count, average for Average. None reads
    // neither and falls through to the dash.
    switch (value.form) {
    case records::FigureValue::Form::Count:
        return language::Number(value.count);
    case records::FigureValue::Form::Average:
        return TwoDecimals(value.average);
    case records::FigureValue::Form::None:
        break;
    }
    //: The value of an average of nothing (no rounds yet)
    return tr("-");
}

QString StatisticsDialog::figureName(records::Figure figure)
{
    using records::Figure;
    // Two figures share the text "Average points"; FormOf() puts them in different groups, which
    // tells them apart. A new figure needs a case here, or its row gets an empty name.
    switch (figure) {
    case Figure::RoundsPlayed:
        return tr("Rounds played");
    case Figure::ExactAnswers:
        return tr("Exact answers");
    case Figure::TotalPoints:
        return tr("Total points");
    case Figure::AveragePoints:
        return tr("Average points");
    case Figure::AverageDistance:
        return tr("Average distance");
    case Figure::BestStreak:
        return tr("Best streak of exact answers");
    case Figure::CurrentStreak:
        return tr("Current streak of exact answers");
    case Figure::ManualRounds:
        return tr("Manual setups");
    case Figure::PracticeRounds:
        return tr("Practice rounds");
    case Figure::DailyGames:
        return tr("Days played");
    case Figure::DailyStreak:
        return tr("Days in a row");
    case Figure::LongestDailyStreak:
        return tr("Longest run of days");
    case Figure::DailyAveragePoints:
        return tr("Average points");
    }
    return {};
}

void StatisticsDialog::askToReset()
{
    // Answered through a signal: no event loop of its own.
    auto *question =
        new QMessageBox(QMessageBox::Question, tr("Reset statistics"),
                        //: %1: the file of the record of rounds
                        tr("Start the statistics afresh?\n\nThe record of your rounds is kept as a backup "
                           "beside it:\n%1")
                            .arg(roundsFile_),
                        QMessageBox::Yes | QMessageBox::No, this);
    question->setDefaultButton(QMessageBox::No);
    connect(question, &QMessageBox::finished, this, [this](int answer) {
        if (answer == QMessageBox::Yes)
            reset();
    });
    OpenMessage(question);
}

void StatisticsDialog::reset()
{
    std::string problem;
    platform::FileProblem why;
    const std::optional<std::string> backup =
        records::MoveRoundsAside(roundsFile_.toStdString(), problem, &why);
    reload();
    if (!backup) {
        note_->setText(ResetProblemText(why));
        note_->setVisible(true);
        return;
    }
    //: %1: the file the old record of rounds was moved to
    note_->setText(tr("The old record was kept as %1.").arg(QString::fromStdString(*backup)));
    note_->setVisible(true);
}
