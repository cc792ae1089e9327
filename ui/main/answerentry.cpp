// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/answerentry.h"

#include "ui/main/announcer.h"

#include "ui/language.h"
#include "ui/main/placement.h"
#include "ui/main/returnpress.h"
#include "ui/main/workingsteps.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace {

// What each button of the working shows, what it does and what a screen
// reader calls it: the four operators for the next step (the signs a player
// knows), then Undo and Clear.
struct WorkingKey
{
    const char *caption; // UTF-8
    char op;             // the operator; 0 for Undo and Clear
    const char *name;
};

constexpr std::array<WorkingKey, 6> kWorkingKeys{{
    {"+", '+', QT_TRANSLATE_NOOP("AnswerEntry", "plus")},
    {"\u2212", '-', QT_TRANSLATE_NOOP("AnswerEntry", "minus")},
    {"\u00d7", 'x', QT_TRANSLATE_NOOP("AnswerEntry", "times")},
    {"\u00f7", '/', QT_TRANSLATE_NOOP("AnswerEntry", "divided by")},
    {"\u21b6", 0, QT_TRANSLATE_NOOP("AnswerEntry", "undo the last step (Ctrl+Z)")},
    {"\u2327", 0, QT_TRANSLATE_NOOP("AnswerEntry", "clear every step")},
}};
constexpr std::size_t kUndoKey = 4, kClearKey = 5;

// How much wider a push button would have to be to show its whole text
// inside its frame, with the margin the style gives a button's text (its
// contents reach right up to the frame); 0 when it shows it so.
int WidthLacking(const QPushButton &button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QStyle &style = *button.style();
    const int room = style.subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
    const int needed = button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width() +
                       style.pixelMetric(QStyle::PM_ButtonMargin, &option, &button);
    return std::max(needed - room, 0);
}

// A line of text below the entry: selectable, read by a screen reader from
// the window's tree, passed by the keyboard.
QLabel *TextLine(QWidget *parent, const char *name)
{
    auto *line = new QLabel(parent);
    line->setObjectName(QLatin1String(name));
    line->setWordWrap(true);
    line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    line->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    line->setFocusPolicy(Qt::NoFocus);
    return line;
}

// A part of the entry, placed inside the entry's own area.
QRect Pixels(const TwipsRect &r, const TwipsRect &area)
{
    return PixelGeometry(TwipsRect{r.left - area.left, r.top - area.top, r.width, r.height});
}

// The broken rule, with what it names (below).
QString FaultText(const solver::AnswerCheck &check);

// A step of the working that is not taken, as the result line and a screen
// reader say it.
QString RefusalText(const solver::AnswerCheck &refusal)
{
    //: %1: the rule a step of the working breaks ("7 − 8 goes below 1"); the step is not taken
    return AnswerEntry::tr("Not taken: %1").arg(FaultText(refusal));
}

} // namespace

AnswerEntry::AnswerEntry(QWidget *parent) : QWidget(parent)
{
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("answerEdit"));
    edit_->setMaxLength(int(solver::kLongestAnswer));
    edit_->setPlaceholderText(tr("Your answer"));
    edit_->setAccessibleName(tr("Your answer"));
    edit_->setToolTip(tr("Your answer: the numbers with + - x / and brackets; Return checks it"));
    connect(edit_, &QLineEdit::returnPressed, this, &AnswerEntry::checkRequested);
    connect(edit_, &QLineEdit::textChanged, this, &AnswerEntry::textChanged);

    //: The button that checks the player's answer
    checkButton_ = new QPushButton(tr("Check"), this);
    checkButton_->setObjectName(QStringLiteral("checkButton"));
    // A click leaves the keyboard in the entry; Return there checks too.
    checkButton_->setFocusPolicy(Qt::TabFocus);
    PressedByReturn(checkButton_);
    connect(checkButton_, &QPushButton::clicked, this, [this] {
        focusEntry();
        emit checkRequested();
    });

    addWorkingKeys();
    announcer_ = new Announcer(this);

    // The working and the two lines share one room; where even the smallest
    // text leaves too little of it (the smallest windows), it scrolls.
    linesArea_ = new QScrollArea(this);
    linesArea_->setObjectName(QStringLiteral("answerLines"));
    linesArea_->setFrameShape(QFrame::NoFrame);
    linesArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    linesArea_->setFocusPolicy(Qt::NoFocus);
    linesArea_->viewport()->setAutoFillBackground(false);
    linesArea_->setAutoFillBackground(false);
    linesBox_ = new QWidget;
    linesArea_->setWidget(linesBox_);
    // The window's gradient shows through (setWidget fills the box).
    linesBox_->setAutoFillBackground(false);

    working_ = new WorkingSteps(linesBox_);
    connect(working_, &WorkingSteps::resultChosen, this, &AnswerEntry::resultChosen);
    connect(working_, &WorkingSteps::operatorKey, this, &AnswerEntry::operatorChosen);

    resultLine_ = TextLine(linesBox_, "resultLine");
    bestLine_ = TextLine(linesBox_, "bestLine");

    shareButton_ = new QPushButton(tr("Copy result"), this);
    shareButton_->setObjectName(QStringLiteral("shareButton"));
    shareButton_->setToolTip(tr("Copies today's result, without the answer, to share"));
    shareButton_->setFocusPolicy(Qt::TabFocus);
    PressedByReturn(shareButton_);
    shareButton_->hide();
    connect(shareButton_, &QPushButton::clicked, this, &AnswerEntry::shareRequested);
}

// The operator buttons, Undo and Clear.
void AnswerEntry::addWorkingKeys()
{
    for (std::size_t i = 0; i < kWorkingKeys.size(); ++i) {
        const WorkingKey &key = kWorkingKeys[i];
        auto *button = new QPushButton(QString::fromUtf8(key.caption), this);
        button->setObjectName(QStringLiteral("operator(%1)").arg(i));
        button->setAccessibleName(tr(key.name));
        button->setToolTip(tr(key.name));
        // The keyboard stays where it is while the answer is clicked together.
        button->setFocusPolicy(Qt::NoFocus);
        const char op = key.op;
        connect(button, &QPushButton::clicked, this, [this, i, op] {
            if (i == kUndoKey)
                emit undoRequested();
            else if (i == kClearKey)
                emit clearRequested();
            else
                emit operatorChosen(op);
        });
        operatorButtons_[i] = button;
    }
}

void AnswerEntry::place(const Layout &layout)
{
    const TwipsRect &area = layout.answerArea;
    setGeometry(PixelGeometry(area));
    const QFont entryFont = ArialBold(layout.answerFontPoints);
    QRect edit = Pixels(layout.answerEdit, area);
    QRect check = Pixels(layout.checkButton, area);
    checkButton_->setFont(entryFont);
    checkButton_->setGeometry(check);
    // A caption longer than the button's room (in another language) takes
    // what it lacks from the entry beside it.
    if (const int lacking = WidthLacking(*checkButton_); lacking > 0) {
        check.setLeft(check.left() - lacking);
        edit.setRight(edit.right() - lacking);
        checkButton_->setGeometry(check);
    }
    edit_->setGeometry(edit);
    edit_->setFont(entryFont);
    for (std::size_t i = 0; i < operatorButtons_.size(); ++i) {
        QPushButton &button = *operatorButtons_[i];
        button.setGeometry(Pixels(layout.operatorButtons[i], area));
        button.setFont(entryFont);
    }
    signPoints_ = layout.answerFontPoints;
    smallestPoints_ = layout.smallestTextPoints;
    signsFitted_ = false;
    if (!isHidden())
        fitSigns();
    const QFont resultFont = ArialBold(layout.resultFontPoints);
    shareButton_->setGeometry(Pixels(layout.shareButton, area));
    shareButton_->setFont(resultFont);
    resultLine_->setFont(resultFont);
    bestLine_->setFont(resultFont);
    lines_ = Pixels(layout.resultLine, area).united(Pixels(layout.bestLine, area));
    linesWithShare_ = lines_.united(shareButton_->geometry());
    linePoints_ = layout.resultFontPoints;
    placeLines();
}

// A sign wider than its button (Undo's and Clear's, which come from another
// font) is drawn smaller. Measuring them loads that font, so while the entry
// is out of sight (until a round's clock first starts) it waits until shown.
void AnswerEntry::fitSigns()
{
    for (QPushButton *button : operatorButtons_)
        for (int points = signPoints_ - 1; points >= smallestPoints_ && WidthLacking(*button) > 0; --points)
            button->setFont(ArialBold(points));
    signsFitted_ = true;
}

void AnswerEntry::showEvent(QShowEvent *event)
{
    if (!signsFitted_)
        fitSigns();
    QWidget::showEvent(event);
}

void AnswerEntry::placeLines()
{
    const int gap = 2;
    const QRect lines = shareButton_->isHidden() ? linesWithShare_ : lines_;
    bool fitted = false;
    // The working's lines (in the plain face, which is narrower), then the
    // result and the best possible, in the largest size that fits them all.
    QFont font = resultLine_->font();
    QFont stepFont = working_->font();
    int stepHeight = 0;
    // The best-possible line in full, or (where even the smallest size
    // leaves no room for it) its shorter form.
    for (const QString &best : {bestText_, bestShorter_}) {
        if (bestLine_->text() != best)
            bestLine_->setText(best);
        for (int points = linePoints_; points >= smallestPoints_; --points) {
            font.setPointSize(points);
            stepFont = ArialBold(points);
            stepFont.setBold(false);
            const QFontMetrics metrics(font);
            // The plain face is as high as the bold one (a family shares its
            // heights); measured on the bold face, which is loaded already,
            // the plain one waits until a step is drawn.
            stepHeight = metrics.height();
            auto height = [&](const QLabel *label) {
                return label->text().isEmpty() ? 0
                                               : metrics
                                                     .boundingRect(QRect(0, 0, lines.width(), 100000),
                                                                   Qt::TextWordWrap, label->text())
                                                     .height();
            };
            const int steps = working_->lines() * stepHeight;
            fitted =
                steps + (steps ? gap : 0) + height(resultLine_) + gap + height(bestLine_) <= lines.height();
            if (fitted || points == smallestPoints_)
                break;
        }
        if (fitted)
            break;
    }
    resultLine_->setFont(font);
    bestLine_->setFont(font);
    working_->setFont(stepFont);
    linesArea_->setGeometry(lines);
    // Laid out in the room's width, as high as they need; a scroll bar takes
    // its width where that is more than the room.
    const auto layOutLines = [&](int width) {
        const int stepsHeight = working_->lines() * stepHeight;
        working_->setGeometry(0, 0, width, std::max(stepsHeight, 1));
        working_->arrange(stepHeight);
        const int resultTop = stepsHeight + (stepsHeight ? gap : 0);
        const int resultHeight = std::max(resultLine_->heightForWidth(width), QFontMetrics(font).height());
        resultLine_->setGeometry(0, resultTop, width, resultHeight);
        const int bestTop = resultTop + resultHeight + gap;
        const int bestHeight = bestLine_->text().isEmpty() ? 1 : bestLine_->heightForWidth(width);
        bestLine_->setGeometry(0, bestTop, width, std::max(bestHeight, 1));
        return bestTop + bestHeight;
    };
    int needed = layOutLines(lines.width());
    if (needed > lines.height()) {
        const int narrower = lines.width() - linesArea_->verticalScrollBar()->sizeHint().width();
        needed = layOutLines(narrower);
        linesBox_->resize(narrower, needed);
    } else {
        // The best-possible line takes the rest of the room.
        bestLine_->setGeometry(0, bestLine_->y(), lines.width(),
                               std::max(lines.height() - bestLine_->y(), 1));
        linesBox_->resize(lines.width(), lines.height());
    }
}

void AnswerEntry::showWorking(const WorkingView &working, const std::vector<WorkingView::Line> &best)
{
    // A step just made or refused by choosing is told to a screen reader
    // (the counts start again with each round, from an empty working).
    if (working.stepsMade > stepsMade_ && !working.steps.empty())
        //: Told to a screen reader as the player's working gains a step: %1 the step ("100 × 8 = 800")
        announcer_->announce(tr("New step: %1").arg(StepText(working.steps.back())));
    else if (working.stepsRefused > stepsRefused_ && working.refusal)
        announcer_->announce(RefusalText(*working.refusal));
    // A new round (or none on the clock) has nothing to tell: the last
    // round's text is not told again when the entry is next shown.
    else if (working.stepsMade == 0 && working.stepsRefused == 0)
        announcer_->hide();
    stepsMade_ = working.stepsMade;
    stepsRefused_ = working.stepsRefused;
    const bool changed = working_->show(working, best);
    operatorButtons_[kUndoKey]->setEnabled(!working.steps.empty());
    operatorButtons_[kClearKey]->setEnabled(!working.steps.empty());
    // The operator chosen for the next step stays lit until the step is
    // taken (a property, so that it stays a push button to a screen reader).
    for (std::size_t i = 0; i < kUndoKey; ++i) {
        QPushButton *button = operatorButtons_[i];
        const bool chosen = working.op == kWorkingKeys[i].op;
        if (button->property("chosen").toBool() != chosen) {
            button->setProperty("chosen", chosen);
            button->setStyleSheet(chosen ? QStringLiteral("QPushButton { background: #ffe08a; }")
                                         : QString());
        }
    }
    if (changed)
        placeLines();
}

void AnswerEntry::clear()
{
    checked_ = false;
    shareButton_->setText(tr("Copy result"));
    edit_->clear();
    resultLine_->clear();
    resultLine_->setToolTip(QString());
    showBest(QString(), QString());
}

QString AnswerEntry::text() const
{
    return edit_->text();
}

void AnswerEntry::setText(const QString &text)
{
    edit_->setText(text);
}

namespace {

// The result line of a valid answer, with why it does not count when it
// does not.
QString ResultText(const solver::Score &score, AnswerCount count)
{
    const int points = score.points;
    const QString value = QString::number(score.value);
    QString result;
    if (score.distance == 0)
        //: %1: the answer's value; the points it scores
        result = AnswerEntry::tr("You reached %1 exactly: %n point(s)", nullptr, points).arg(value);
    else
        //: %1: the answer's value; %2: how far it is from the target; the points it scores
        result = AnswerEntry::tr("You reached %1, %2 away: %n point(s)", nullptr, points)
                     .arg(value, QString::number(score.distance));
    switch (count) {
    case AnswerCount::Counts:
        break;
    case AnswerCount::ClockNeverRan:
        //: %1: the result ("You reached ..."), which is not the round's: STOP came while the target rolled
        return AnswerEntry::tr("%1 (not counted: the clock never ran)").arg(result);
    case AnswerCount::ClockStopped:
        //: %1: the result of a check after the round's answer was settled by the clock's stop
        return AnswerEntry::tr("%1 (not counted: the clock had stopped)").arg(result);
    case AnswerCount::ManualSetup:
        //: %1: the result, which counts for nothing: the round is a manual setup
        return AnswerEntry::tr("%1 (not counted: a manual setup)").arg(result);
    case AnswerCount::Practice:
        //: %1: the result, which counts for nothing: today's game or the code was played before
        return AnswerEntry::tr("%1 (not counted: played before, for practice)").arg(result);
    }
    return result;
}

// While the clock runs and the working holds several results: the one the
// round would take now.
QString ClosestText(const solver::Score &score)
{
    if (score.distance == 0)
        //: While the clock runs, the working's value nearest the target, the answer it holds; %1: that value
        return AnswerEntry::tr("Closest so far: %1, exactly: %n point(s)", nullptr, score.points)
            .arg(score.value);
    //: While the clock runs, the working's value nearest the target; %1: the value, %2: how far from the
    //: target
    return AnswerEntry::tr("Closest so far: %1, %2 away: %n point(s)", nullptr, score.points)
        .arg(score.value)
        .arg(score.distance);
}

// While the clock runs: what the entry would score if the round ended now.
QString WorthText(const solver::Score &score)
{
    const QString value = QString::number(score.value);
    if (score.distance == 0)
        //: While the clock runs, what the answer typed so far is worth; %1: its value
        return AnswerEntry::tr("Your answer makes %1 exactly: %n point(s)", nullptr, score.points).arg(value);
    //: While the clock runs, what the answer typed so far is worth; %1: its value, %2: how far from the
    //: target
    return AnswerEntry::tr("Your answer makes %1, %2 away: %n point(s)", nullptr, score.points)
        .arg(value, QString::number(score.distance));
}

// The broken rule, with what it names: a number, a character or a step.
QString FaultText(const solver::AnswerCheck &check)
{
    using solver::AnswerFault;
    const solver::FaultValues &v = check.values;
    const QString named = QString::fromStdString(v.named);
    const QString left = QString::number(v.left), op = QString::fromStdString(v.op),
                  right = QString::number(v.right);
    switch (check.fault) {
    case AnswerFault::None:
        break;
    case AnswerFault::Empty:
        return AnswerEntry::tr("the answer is empty");
    case AnswerFault::TooLong:
        return AnswerEntry::tr("the answer is longer than %n characters", nullptr, int(v.count));
    case AnswerFault::UnknownCharacter:
        if (named.isEmpty())
            return AnswerEntry::tr("this character is not a number, an operator or a bracket");
        //: %1: the character typed
        return AnswerEntry::tr("'%1' is not a number, an operator or a bracket").arg(named);
    case AnswerFault::NumberTooLarge:
        return AnswerEntry::tr("%1 is too large to be one of the numbers").arg(named);
    case AnswerFault::MissingNumber:
        if (v.before)
            //: %1: an operator at the start of the answer, as typed
            return AnswerEntry::tr("a number is missing before %1").arg(named);
        //: %1: a number, an operator or a bracket, as typed
        return AnswerEntry::tr("a number is missing after %1").arg(named);
    case AnswerFault::MissingOperator:
        //: %1 and %2: numbers or brackets, as typed
        return AnswerEntry::tr("an operator is missing between %1 and %2")
            .arg(named, QString::fromStdString(v.next));
    case AnswerFault::TooManyClosing:
        return AnswerEntry::tr("too many closing brackets");
    case AnswerFault::Unclosed:
        return AnswerEntry::tr("%n brackets are not closed", nullptr, int(v.count));
    case AnswerFault::NotDealt:
        return AnswerEntry::tr("%1 is not one of the numbers").arg(named);
    case AnswerFault::UsedTooOften:
        return AnswerEntry::tr("%1 is used more times than it is dealt").arg(named);
    case AnswerFault::NotWhole:
        //: A step of the answer: %1 and %3 are numbers, %2 the operator as typed ("75 / 2")
        return AnswerEntry::tr("%1 %2 %3 is not a whole number").arg(left, op, right);
    case AnswerFault::BelowOne:
        //: A step of the answer: %1 and %3 are numbers, %2 the operator as typed ("3 - 7")
        return AnswerEntry::tr("%1 %2 %3 goes below 1").arg(left, op, right);
    case AnswerFault::TooLarge:
        //: A step of the answer: %1 and %3 are numbers, %2 the operator as typed; %4: the largest value a
        //: step may reach
        return AnswerEntry::tr("%1 %2 %3 goes above %4").arg(left, op, right, language::Number(v.count));
    }
    return {};
}

} // namespace

namespace {

const QColor kValidColour(0, 96, 0), kFaultColour(176, 0, 0), kWorthColour(0, 0, 0);

} // namespace

void AnswerEntry::setResult(const QString &text, const QColor &colour, const solver::AnswerCheck *marked)
{
    QPalette palette = resultLine_->palette();
    palette.setColor(QPalette::WindowText, colour);
    resultLine_->setPalette(palette);
    if (marked) {
        // Marks the place of the fault. Every character an answer may hold
        // is one UTF-16 unit, so the places match the entry's.
        const int length = int(edit_->text().size());
        const int first = std::min(int(marked->place.first), length);
        const int count = std::min(int(marked->place.count), length - first);
        if (count > 0)
            edit_->setSelection(first, count);
    }
    if (resultLine_->text() == text)
        return;
    resultLine_->setText(text);
    resultLine_->setToolTip(text);
    placeLines();
}

void AnswerEntry::showCheck(const solver::AnswerCheck &check, AnswerCount count)
{
    checked_ = true;
    if (check.Valid())
        setResult(ResultText(check.score, count), kValidColour);
    else
        setResult(FaultText(check), kFaultColour, &check);
}

void AnswerEntry::showWorth(const std::optional<solver::AnswerCheck> &check,
                            const std::optional<solver::Score> &closest,
                            const std::optional<solver::AnswerCheck> &refusal)
{
    checked_ = false;
    if (refusal)
        showRefusal(refusal);
    else if (closest)
        setResult(ClosestText(*closest), kWorthColour);
    else if (!check)
        setResult(QString(), kWorthColour);
    else if (check->Valid())
        setResult(WorthText(check->score), kWorthColour);
    else
        setResult(FaultText(*check), kWorthColour);
}

void AnswerEntry::showRefusal(const std::optional<solver::AnswerCheck> &refusal)
{
    if (refusal)
        setResult(RefusalText(*refusal), kFaultColour);
}

void AnswerEntry::showSettled(const Settlement &settlement, bool practice)
{
    if (checked_)
        return;
    const bool timeUp = settlement.by == Settlement::By::TimeUp;
    const solver::AnswerCheck *check = settlement.check ? &*settlement.check : nullptr;
    if (check && check->Valid()) {
        setResult(ResultText(check->score, practice ? AnswerCount::Practice : AnswerCount::Counts),
                  kValidColour);
    } else if (!check) {
        setResult(timeUp ? tr("Time is up: no answer was given.")
                         : tr("The clock was stopped before an answer was given."),
                  kWorthColour);
    } else if (timeUp) {
        //: %1: the rule the answer in the entry broke when the time ran out
        setResult(tr("Time is up; this answer does not count: %1").arg(FaultText(*check)), kFaultColour,
                  check);
    } else {
        //: %1: the rule the answer in the entry broke when the clock was stopped
        setResult(tr("The clock was stopped; this answer does not count: %1").arg(FaultText(*check)),
                  kFaultColour, check);
    }
}

void AnswerEntry::showBest(const QString &line, const QString &shorter)
{
    if (bestText_ == line && bestShorter_ == shorter)
        return;
    bestText_ = line;
    bestShorter_ = shorter.isEmpty() ? line : shorter;
    bestLine_->setText(line);
    bestLine_->setToolTip(line);
    placeLines();
}

void AnswerEntry::showShare(bool offered)
{
    if (shareButton_->isHidden() != offered)
        return;
    shareButton_->setVisible(offered);
    placeLines();
}

void AnswerEntry::showShared()
{
    //: The share button, once the result is on the clipboard
    shareButton_->setText(tr("Copied"));
}

void AnswerEntry::focusEntry()
{
    edit_->setFocus(Qt::OtherFocusReason);
}

bool AnswerEntry::entryHasFocus() const
{
    return edit_->hasFocus();
}
