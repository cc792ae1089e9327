// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/answerentry.h"

#include "ui/main/placement.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// What each operator button shows, what it puts in the text and what a
// screen reader calls it. The entry takes x and / as typed, so the buttons
// put in those; the captions use the signs a player knows.
struct OperatorKey
{
    const char *caption; // UTF-8
    QChar text;          // 0: the step back
    const char *name;
};

constexpr std::array<OperatorKey, 7> kOperatorKeys{{
    {"+", '+', "plus"},
    {"\u2212", '-', "minus"},
    {"\u00d7", 'x', "times"},
    {"\u00f7", '/', "divided by"},
    {"(", '(', "opening bracket"},
    {")", ')', "closing bracket"},
    {"\u232b", QChar(), "step back"},
}};

// A part of the entry, placed inside the entry's own area.
QRect Pixels(const TwipsRect &r, const TwipsRect &area)
{
    return PixelGeometry(TwipsRect{r.left - area.left, r.top - area.top, r.width, r.height});
}

} // namespace

AnswerEntry::AnswerEntry(QWidget *parent) : QWidget(parent)
{
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("answerEdit"));
    edit_->setMaxLength(int(solver::kLongestAnswer));
    edit_->setPlaceholderText(QStringLiteral("Your answer"));
    edit_->setAccessibleName(QStringLiteral("Your answer"));
    edit_->setToolTip(QStringLiteral("Your answer: the numbers with + - x / and brackets; Return checks it"));
    connect(edit_, &QLineEdit::returnPressed, this, &AnswerEntry::checkRequested);
    connect(edit_, &QLineEdit::textChanged, this, &AnswerEntry::textChanged);

    checkButton_ = new QPushButton(QStringLiteral("Check"), this);
    checkButton_->setObjectName(QStringLiteral("checkButton"));
    // A click leaves the keyboard in the entry; Return there checks too.
    checkButton_->setFocusPolicy(Qt::TabFocus);
    connect(checkButton_, &QPushButton::clicked, this, [this] {
        focusEntry();
        emit checkRequested();
    });

    for (std::size_t i = 0; i < kOperatorKeys.size(); ++i) {
        const OperatorKey &key = kOperatorKeys[i];
        auto *button = new QPushButton(QString::fromUtf8(key.caption), this);
        button->setObjectName(QStringLiteral("operator(%1)").arg(i));
        button->setAccessibleName(QString::fromUtf8(key.name));
        button->setToolTip(QString::fromUtf8(key.name));
        // The entry keeps the focus while its answer is clicked together.
        button->setFocusPolicy(Qt::NoFocus);
        const QChar op = key.text;
        connect(button, &QPushButton::clicked, this, [this, op] {
            if (op.isNull())
                stepBack();
            else
                appendOperator(op);
            focusEntry();
        });
        operatorButtons_[i] = button;
    }

    resultLine_ = new QLabel(this);
    resultLine_->setObjectName(QStringLiteral("resultLine"));
    resultLine_->setWordWrap(true);
    resultLine_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    resultLine_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    resultLine_->setFocusPolicy(Qt::TabFocus);
    bestLine_ = new QLabel(this);
    bestLine_->setObjectName(QStringLiteral("bestLine"));
    bestLine_->setWordWrap(true);
    bestLine_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    bestLine_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    bestLine_->setFocusPolicy(Qt::TabFocus);

    shareButton_ = new QPushButton(QStringLiteral("Copy result"), this);
    shareButton_->setObjectName(QStringLiteral("shareButton"));
    shareButton_->setToolTip(QStringLiteral("Copies today's result, without the answer, to share"));
    shareButton_->setFocusPolicy(Qt::TabFocus);
    shareButton_->hide();
    connect(shareButton_, &QPushButton::clicked, this, &AnswerEntry::shareRequested);
}

void AnswerEntry::place(const Layout &layout)
{
    const TwipsRect &area = layout.answerArea;
    setGeometry(PixelGeometry(area));

    const QFont entryFont = ArialBold(layout.answerFontPoints);
    edit_->setGeometry(Pixels(layout.answerEdit, area));
    edit_->setFont(entryFont);
    checkButton_->setGeometry(Pixels(layout.checkButton, area));
    checkButton_->setFont(entryFont);
    for (std::size_t i = 0; i < operatorButtons_.size(); ++i) {
        operatorButtons_[i]->setGeometry(Pixels(layout.operatorButtons[i], area));
        operatorButtons_[i]->setFont(entryFont);
    }
    const QFont resultFont = ArialBold(layout.resultFontPoints);
    shareButton_->setGeometry(Pixels(layout.shareButton, area));
    shareButton_->setFont(resultFont);
    resultLine_->setFont(resultFont);
    bestLine_->setFont(resultFont);
    lines_ = Pixels(layout.resultLine, area).united(Pixels(layout.bestLine, area));
    linesWithShare_ = lines_.united(shareButton_->geometry());
    linePoints_ = layout.resultFontPoints;
    smallestPoints_ = layout.smallestTextPoints;
    placeLines();
}

void AnswerEntry::placeLines()
{
    const int gap = 2;
    const QRect lines = shareButton_->isHidden() ? linesWithShare_ : lines_;
    QFont font = resultLine_->font();
    for (int points = linePoints_; points >= smallestPoints_; --points) {
        font.setPointSize(points);
        const QFontMetrics metrics(font);
        auto height = [&](const QLabel *label) {
            return label->text().isEmpty() ? 0
                                           : metrics
                                                 .boundingRect(QRect(0, 0, lines.width(), 100000),
                                                               Qt::TextWordWrap, label->text())
                                                 .height();
        };
        if (height(resultLine_) + gap + height(bestLine_) <= lines.height() || points == smallestPoints_)
            break;
    }
    resultLine_->setFont(font);
    bestLine_->setFont(font);
    // The result first, at least one line high; the best possible below it.
    const int resultHeight = std::min(
        std::max(resultLine_->heightForWidth(lines.width()), QFontMetrics(font).height()), lines.height());
    resultLine_->setGeometry(lines.left(), lines.top(), lines.width(), resultHeight);
    const int bestTop = lines.top() + resultHeight + gap;
    bestLine_->setGeometry(lines.left(), bestTop, lines.width(), std::max(lines.bottom() + 1 - bestTop, 1));
}

void AnswerEntry::clear()
{
    checked_ = false;
    shareButton_->setText(QStringLiteral("Copy result"));
    edit_->clear();
    resultLine_->clear();
    resultLine_->setToolTip(QString());
    showBest(QString());
}

QString AnswerEntry::text() const
{
    return edit_->text();
}

void AnswerEntry::setText(const QString &text)
{
    edit_->setText(text);
}

void AnswerEntry::append(const QString &token)
{
    QString text = edit_->text();
    // A blank between steps, except just inside a bracket.
    if (!text.isEmpty() && !text.endsWith(QLatin1Char(' ')) && !text.endsWith(QLatin1Char('(')) &&
        token != QLatin1String(")"))
        text += QLatin1Char(' ');
    if (text.size() + token.size() > edit_->maxLength())
        return;
    edit_->setText(text + token);
    edit_->setCursorPosition(int(edit_->text().size()));
}

void AnswerEntry::appendNumber(int32_t number)
{
    append(QString::number(number));
}

void AnswerEntry::appendOperator(QChar op)
{
    append(QString(op));
}

void AnswerEntry::stepBack()
{
    QString text = edit_->text();
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    if (!text.isEmpty()) {
        if (text.back().isDigit()) {
            while (!text.isEmpty() && text.back().isDigit())
                text.chop(1);
        } else {
            text.chop(1);
        }
    }
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    edit_->setText(text);
    edit_->setCursorPosition(int(text.size()));
}

namespace {

// Why a valid answer is not the round's, as the result line says it.
QString NotCounted(AnswerCount count)
{
    switch (count) {
    case AnswerCount::Counts:
        break;
    case AnswerCount::ClockNeverRan:
        return QStringLiteral(" (not counted: the clock never ran)");
    case AnswerCount::AnswersShown:
        return QStringLiteral(" (not counted: the answers were shown)");
    case AnswerCount::BestShown:
        return QStringLiteral(" (not counted: the best possible was shown)");
    case AnswerCount::ManualSetup:
        return QStringLiteral(" (not counted: a manual setup)");
    case AnswerCount::Practice:
        return QStringLiteral(" (not counted: played before, for practice)");
    }
    return {};
}

} // namespace

void AnswerEntry::showCheck(const solver::AnswerCheck &check, AnswerCount count)
{
    checked_ = true;
    QPalette palette = resultLine_->palette();
    if (check.Valid()) {
        resultLine_->setText(QString::fromStdString(solver::ResultLine(check.score)) + NotCounted(count));
        palette.setColor(QPalette::WindowText, QColor(0, 96, 0));
    } else {
        resultLine_->setText(QString::fromStdString(check.message));
        palette.setColor(QPalette::WindowText, QColor(176, 0, 0));
        // Marks the place of the fault. Every character an answer may hold
        // is one UTF-16 unit, so the places match the entry's.
        const int length = int(edit_->text().size());
        const int first = std::min(int(check.place.first), length);
        const int count = std::min(int(check.place.count), length - first);
        if (count > 0)
            edit_->setSelection(first, count);
    }
    resultLine_->setPalette(palette);
    resultLine_->setToolTip(resultLine_->text());
    placeLines();
}

void AnswerEntry::showTimeUp(bool timeUp)
{
    if (checked_)
        return;
    const QString text = timeUp ? QStringLiteral("Time is up.") : QString();
    if (resultLine_->text() == text)
        return;
    QPalette palette = resultLine_->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 0));
    resultLine_->setPalette(palette);
    resultLine_->setText(text);
    resultLine_->setToolTip(text);
    placeLines();
}

void AnswerEntry::showBest(const QString &line)
{
    if (bestLine_->text() == line)
        return;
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
    shareButton_->setText(QStringLiteral("Copied"));
}

void AnswerEntry::focusEntry()
{
    edit_->setFocus(Qt::OtherFocusReason);
}

bool AnswerEntry::entryHasFocus() const
{
    return edit_->hasFocus();
}
