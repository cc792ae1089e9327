// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/answerpanel.h"

#include "ui/difficultytext.h"
#include "ui/language.h"
#include "ui/main/answerentry.h"
#include "ui/main/placement.h"
#include "ui/main/returnpress.h"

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

// "The target can be reached exactly: (25+2)x8", or "Nothing reaches 968; the
// nearest is 81 (887 away): ...", with two values "the nearest are 64 and 72".
QString BestText(const BestPossible &best)
{
    if (best.exact)
        //: %1: an answer that reaches the target, such as (25+2)x8
        return AnswerPanel::tr("The target can be reached exactly: %1")
            .arg(QString::fromStdString(*best.exact));
    const QString target = QString::number(best.target);
    if (best.nearest.empty())
        return AnswerPanel::tr("Nothing reaches %1").arg(target);
    const solver::NearestValue &first = best.nearest.front();
    const QString away = QString::number(std::llabs(first.value - best.target));
    if (best.nearest.size() == 1)
        //: %1: the target; %2: the value nearest to it; %3: how far it is from the target; %4: an answer that
        //: reaches the value
        return AnswerPanel::tr("Nothing reaches %1; the nearest is %2 (%3 away): %4")
            .arg(target, QString::number(first.value), away, QString::fromStdString(first.text));
    // One value below the target and one above, equally near.
    const solver::NearestValue &second = best.nearest[1];
    //: %1: the target; %2 and %3: the two values nearest to it, one below and one above; %4: how far both are
    //: from the target; %5 and %6: answers that reach them
    return AnswerPanel::tr("Nothing reaches %1; the nearest are %2 and %3 (%4 away): %5 and %6")
        .arg(target, QString::number(first.value), QString::number(second.value), away,
             QString::fromStdString(first.text), QString::fromStdString(second.text));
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
    if (view.phase == GamePhase::Running)
        entry_->showWorth(view.entryCheck);
    else if (view.settlement)
        entry_->showSettled(*view.settlement, view.practice);
    entry_->showBest(view.best ? BestText(*view.best) : QString());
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

void AnswerPanel::appendNumber(int32_t number)
{
    entry_->appendNumber(number);
    entry_->focusEntry();
}

void AnswerPanel::focusEntry()
{
    entry_->focusEntry();
}

bool AnswerPanel::entryHasFocus() const
{
    return entry_->entryHasFocus();
}
