// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/answerpanel.h"

#include "ui/difficulty.h"
#include "ui/language.h"
#include "ui/main/answerentry.h"
#include "ui/main/placement.h"
#include "ui/main/returnpress.h"
#include "ui/main/workingsteps.h"
#include "ui/recordproblem.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <cstdlib>

namespace {

QString AnswerCaption(AnswerAction action)
{
    switch (action) {
    case AnswerAction::ShowAnswers:
        return AnswerPanel::tr("Show Answer(s)");
    case AnswerAction::StopSearch:
        return AnswerPanel::tr("Stop Search");
    case AnswerAction::SearchFinished:
        return AnswerPanel::tr("Search Finished");
    }
    return {};
}

QString StatusText(const StatusLine &status)
{
    switch (status.kind) {
    case StatusLine::Kind::Hidden:
        break;
    case StatusLine::Kind::Searching:
        return AnswerPanel::tr("Searching...");
    case StatusLine::Kind::Progress:
        //: The search's count of combinations so far
        return AnswerPanel::tr("Searching... %1").arg(language::Number(status.combinations));
    case StatusLine::Kind::Finished:
    case StatusLine::Kind::Stopped: {
        // Two lines: what the search did, and how many answers are listed.
        const QString searched =
            status.kind == StatusLine::Kind::Finished
                ? AnswerPanel::tr("Searched %n combinations: ", nullptr, status.combinations)
                : AnswerPanel::tr("Search Stopped at combination %1")
                      .arg(language::Number(status.combinations));
        //: The answers listed, those of an earlier search of the round included
        return searched + QLatin1Char('\n') + AnswerPanel::tr("%n answers found.", nullptr, status.answers);
    }
    case StatusLine::Kind::TodaysDifficulty:
        //: Before START of today's game: how hard it is ("Difficulty: tricky, harder than ...")
        return AnswerPanel::tr("Today's game. %1")
            .arg(DifficultySentence(status.difficulty ? int(*status.difficulty) : 0, status.harderThan));
    case StatusLine::Kind::NoReachableTarget:
        return AnswerPanel::tr("No target from %1 to %2 can be reached with these numbers.")
            .arg(status.lowest)
            .arg(status.highest);
    case StatusLine::Kind::NoTargetOfDifficulty:
        //: %1 and %2: the range of targets; %3: the difficulty asked for in the settings, such as Tricky
        return AnswerPanel::tr("No target from %1 to %2 is “%3” with these numbers.")
            .arg(status.lowest)
            .arg(status.highest)
            .arg(status.difficulty ? DifficultyText(*status.difficulty) : QString());
    }
    return {};
}

// Once the round has ended, what the game says of it: the player's time,
// whether the target could be reached (the best possible stands beside the
// player's steps, step by step), and how hard the game is.
QString VerdictText(const GameView &view, bool withTime = true)
{
    QStringList said;
    // First of all, where the round could not be kept.
    if (view.notSaved)
        //: %1: why the round could not be written to the record of rounds
        said << AnswerPanel::tr("This round was not kept in your statistics: %1")
                    .arg(RecordProblemSentence(*view.notSaved, RecordAction::Writing, true));
    if (!view.best)
        return said.join(QLatin1Char(' '));
    const BestPossible &best = *view.best;
    if (withTime && view.settlement && view.kind != RoundKind::Manual)
        //: The seconds the round took until its clock stopped
        said << AnswerPanel::tr("Your time: %1 s.").arg(view.secondsUsed);
    const QString target = QString::number(best.target);
    if (best.exact) {
        said << AnswerPanel::tr("The target can be reached exactly.");
    } else if (best.nearest.size() == 1) {
        const solver::NearestValue &v = best.nearest.front();
        //: %1: the target; %2: the value nearest to it; %3: how far it is from the target
        said << AnswerPanel::tr("Nothing reaches %1; the nearest is %2 (%3 away).")
                    .arg(target, QString::number(v.value),
                         QString::number(std::llabs(v.value - best.target)));
    } else if (best.nearest.size() == 2) {
        // One value below the target and one above, equally near.
        const solver::NearestValue &v = best.nearest.front();
        //: %1: the target; %2 and %3: the two values nearest to it, one below and one above; %4: how far both
        //: are from the target
        said << AnswerPanel::tr("Nothing reaches %1; the nearest are %2 and %3 (%4 away).")
                    .arg(target, QString::number(v.value), QString::number(best.nearest[1].value),
                         QString::number(std::llabs(v.value - best.target)));
    } else {
        said << AnswerPanel::tr("Nothing reaches %1").arg(target);
    }
    if (best.rating)
        said << DifficultySentence(best.rating->Step(), best.rating->harderThanPercent);
    return said.join(QLatin1Char(' '));
}

} // namespace

AnswerPanel::AnswerPanel(QWidget *form) : QObject(form)
{
    answerButton_ = new QPushButton(AnswerCaption(AnswerAction::ShowAnswers), form);
    answerButton_->setObjectName(QStringLiteral("cmdAnswer"));
    answerButton_->setFont(ArialBold(10));
    answerButton_->hide();
    connect(answerButton_, &QPushButton::clicked, this, &AnswerPanel::answerPressed);
    PressedByReturn(answerButton_);

    statusLine_ = new QLabel(form);
    statusLine_->setObjectName(QStringLiteral("LBa"));
    statusLine_->setFont(ArialBold(10));
    statusLine_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    statusLine_->setWordWrap(true);
    statusLine_->hide();

    answerList_ = new QListWidget(form);
    answerList_->setObjectName(QStringLiteral("List1"));
    answerList_->setFont(ArialBold(12));
    answerList_->setSelectionMode(QAbstractItemView::SingleSelection);
    //: What a screen reader calls the list of the game's answers
    answerList_->setAccessibleName(tr("answers"));
    answerList_->hide();

    // The round's game code, once it is known and the answer is taken.
    codeLine_ = new QLabel(form);
    codeLine_->setObjectName(QStringLiteral("codeLine"));
    codeLine_->setFont(ArialBold(10));
    codeLine_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    codeLine_->setFocusPolicy(Qt::NoFocus);
    codeLine_->hide();

    entry_ = new AnswerEntry(form);
    entry_->setObjectName(QStringLiteral("answerEntry"));
    entry_->hide();
    connect(entry_, &AnswerEntry::checkRequested, this, [this] { emit checkRequested(entry_->text()); });
    connect(entry_, &AnswerEntry::textChanged, this, &AnswerPanel::answerTextChanged);
    connect(entry_, &AnswerEntry::shareRequested, this, &AnswerPanel::shareRequested);
    connect(entry_, &AnswerEntry::operatorChosen, this, &AnswerPanel::operatorChosen);
    connect(entry_, &AnswerEntry::resultChosen, this, &AnswerPanel::resultChosen);
    connect(entry_, &AnswerEntry::undoRequested, this, &AnswerPanel::undoRequested);
    connect(entry_, &AnswerEntry::clearRequested, this, &AnswerPanel::clearRequested);
}

void AnswerPanel::place(const Layout &L)
{
    answerButton_->setGeometry(PixelGeometry(L.answerButton));
    statusLine_->setGeometry(PixelGeometry(L.statusLabel));
    answerList_->setGeometry(PixelGeometry(L.answerList));
    codeLine_->setGeometry(PixelGeometry(L.codeLine));
    codeLine_->setFont(ArialBold(L.resultFontPoints));
    entry_->place(L);
}

void AnswerPanel::show(const GameView &view)
{
    if (view.round != round_) {
        round_ = view.round;
        entry_->clear();
    }
    answerButton_->setText(AnswerCaption(view.answerAction));
    answerButton_->setEnabled(view.answerButtonEnabled);
    answerButton_->setVisible(view.answerButtonShown);
    statusLine_->setText(StatusText(view.status));
    statusLine_->setVisible(view.status.kind != StatusLine::Kind::Hidden);
    answerList_->setVisible(view.answerListShown);
    entry_->setVisible(view.answerShown);
    // The text the game holds: what was typed, or what the working wrote.
    if (view.answerShown && entry_->text() != QString::fromStdString(view.answerText))
        entry_->setText(QString::fromStdString(view.answerText));
    std::vector<WorkingView::Line> bestSteps;
    if (view.best && view.best->exact)
        bestSteps = StepsOf(*view.best->exact, view.slotNumbers);
    else if (view.best && !view.best->nearest.empty())
        bestSteps = StepsOf(view.best->nearest.front().text, view.slotNumbers);
    entry_->showWorking(view.working, bestSteps);
    if (view.phase == GamePhase::Running) {
        entry_->showWorth(view.entryCheck, view.closestSoFar, view.working.refusal);
    } else {
        if (view.settlement)
            entry_->showSettled(*view.settlement, view.practice);
        entry_->showRefusal(view.working.refusal);
    }
    // Without the time where the room is short: the clock face shows it.
    entry_->showBest(VerdictText(view), VerdictText(view, false));
    entry_->showShare(view.shareOffered);
    const QString code =
        !view.code.empty() ? tr("Game code: %1").arg(QString::fromStdString(view.code)) : QString();
    codeLine_->setText(code);
    codeLine_->setVisible(!code.isEmpty());
}

void AnswerPanel::showShared()
{
    entry_->showShared();
}

void AnswerPanel::clearAnswers()
{
    answerList_->clear();
}

void AnswerPanel::addAnswers(const std::vector<std::string> &answers)
{
    QStringList items;
    items.reserve(qsizetype(answers.size()));
    for (const std::string &answer : answers)
        items << QString::fromStdString(answer);
    answerList_->addItems(items);
}

void AnswerPanel::showCheck(const solver::AnswerCheck &check, AnswerCount count)
{
    entry_->showCheck(check, count);
}

void AnswerPanel::focusEntry()
{
    entry_->focusEntry();
}

bool AnswerPanel::entryHasFocus() const
{
    return entry_->entryHasFocus();
}
