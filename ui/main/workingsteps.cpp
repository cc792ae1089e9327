// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/workingsteps.h"

#include "solver/working.h"
#include "ui/main/returnpress.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

// The spaced form reads "100 × 8 = 800", the compact one "100×8=800".
QString StepText(const WorkingView::Line &line, bool compact)
{
    return (compact ? QStringLiteral("%1%2%3=%4") : QStringLiteral("%1 %2 %3 = %4"))
        .arg(line.left)
        .arg(QString::fromUtf8(solver::OperatorSign(line.op)))
        .arg(line.right)
        .arg(line.value);
}

std::vector<WorkingView::Line> StepsOf(const std::string &answer,
                                       const std::array<int32_t, kSlotCount> &numbers)
{
    std::vector<WorkingView::Line> lines;
    // A number below 1 means the slots do not hold a full set to check the answer against, so
    // there are no steps. An answer that cannot be read as a working gives none either.
    if (std::any_of(numbers.begin(), numbers.end(), [](int32_t n) { return n < 1; }))
        return lines;
    // The complete search's own texts are bracketed answers the checker reads.
    if (const std::optional<solver::Working> w = solver::Working::FromAnswer(answer, numbers))
        for (const solver::WorkingStep &step : w->steps())
            lines.push_back({w->value(step.left), w->value(step.right), step.value, step.op, false});
    return lines;
}

// Returns the operator as '+', '-', 'x' or '/', or 0 for any other key, which eventFilter takes as
// "not ours". Shift is let through, since many keyboards need it for plus and asterisk.
char OperatorOfKey(const QKeyEvent &event)
{
    // With Ctrl held the key belongs to a shortcut, such as Ctrl+X.
    if (event.modifiers() & Qt::ControlModifier)
        return 0;
    switch (event.key()) {
    case Qt::Key_Plus:
        return '+';
    case Qt::Key_Minus:
        return '-';
    case Qt::Key_Asterisk:
    case Qt::Key_X:
    case Qt::Key_multiply:
        return 'x';
    case Qt::Key_Slash:
    case Qt::Key_division:
        return '/';
    default:
        break;
    }
    // Some layouts type the signs × and ÷ under another key code, so the typed text is tried last.
    if (event.text() == QStringLiteral("\u00d7"))
        return 'x';
    if (event.text() == QStringLiteral("\u00f7"))
        return '/';
    return 0;
}

WorkingSteps::WorkingSteps(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("working"));
    // The buttons are made once and reused for whatever steps are shown, so the index each one
    // captures stays its step's number.
    for (int i = 0; i < kMostSteps; ++i) {
        auto *button = new QPushButton(this);
        button->setObjectName(QStringLiteral("step(%1)").arg(i));
        button->setFlat(true);
        // Reached with Tab only: a mouse click does not move the keyboard here.
        button->setFocusPolicy(Qt::TabFocus);
        // A used result stays readable, in grey; the one chosen for the next
        // step is lit.
        button->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 0 2px; }"
                                             "QPushButton:disabled { color: #707070; }"
                                             "QPushButton[chosen=\"true\"] { background: #ffe08a; }"));
        button->hide();
        button->installEventFilter(this);
        PressedByReturn(button);
        connect(button, &QPushButton::clicked, this, [this, i] { emit resultChosen(i); });
        lines_[std::size_t(i)] = button;
    }
    best_ = new QLabel(this);
    best_->setObjectName(QStringLiteral("bestSteps"));
    best_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    best_->hide();
}

bool WorkingSteps::show(const WorkingView &working, const std::vector<WorkingView::Line> &best)
{
    // False tells the caller that nothing changed and no new arranging is needed.
    if (working == working_ && best == bestLines_)
        return false;
    working_ = working;
    bestLines_ = best;
    // There are only kMostSteps buttons, so further steps are left out; the other loops rely on
    // these counts staying in range.
    shownSteps_ = int(std::min<std::size_t>(working.steps.size(), kMostSteps));
    bestSteps_ = int(std::min<std::size_t>(best.size(), kMostSteps));
    writeTexts();
    return true;
}

void WorkingSteps::writeTexts()
{
    for (int i = 0; i < kMostSteps; ++i) {
        QPushButton *button = lines_[std::size_t(i)];
        if (i >= shownSteps_) {
            button->hide();
            button->setText(QString());
            continue;
        }
        const WorkingView::Line &line = working_.steps[std::size_t(i)];
        // Results are numbered on from the dealt numbers: step 0's result is kDealtCount, step 2's
        // is kDealtCount + 2.
        const bool chosen = working_.chosen == solver::kDealtCount + i;
        const QString text = StepText(line, compact_);
        if (button->text() != text)
            button->setText(text);
        if (button->property("chosen").toBool() != chosen) {
            button->setProperty("chosen", chosen);
            // A style sheet's property selector is not evaluated again when the property changes;
            // polishing anew makes the highlight appear or go.
            button->style()->unpolish(button);
            button->style()->polish(button);
        }
        // A used result cannot be chosen again, and being disabled also gives it the grey of the
        // style sheet.
        button->setEnabled(!line.used);
        //: A step's line for a screen reader: %1 its result, %2 the step ("100 × 8")
        const QString name = line.used ? tr("%1, the result of %2, used")
                             : chosen  ? tr("%1, the result of %2, chosen")
                                       : tr("%1, the result of %2, unused");
        // Made from the spaced text even when the line shows the compact one: "100 × 8 = 800" is
        // cut at " =" to "100 × 8", which gives "800, the result of 100 × 8, unused".
        const QString made = StepText(line).section(QLatin1String(" ="), 0, 0);
        const QString said = name.arg(line.value).arg(made);
        if (button->accessibleName() != said)
            button->setAccessibleName(said);
        button->show();
    }
    // Two versions of the same steps: the shown one follows compact_, the spoken one is always
    // spaced.
    QStringList bestLines, bestSaid;
    for (int i = 0; i < bestSteps_; ++i) {
        bestLines << StepText(bestLines_[std::size_t(i)], compact_);
        bestSaid << StepText(bestLines_[std::size_t(i)]);
    }
    const QString bestText = bestLines.join(QLatin1Char('\n'));
    if (best_->text() != bestText) {
        best_->setText(bestText);
        //: What a screen reader calls the best possible's steps beside the player's
        best_->setAccessibleName(tr("best possible: %1").arg(bestSaid.join(QStringLiteral("; "))));
    }
    best_->setVisible(bestSteps_ > 0);
}

int WorkingSteps::lines() const
{
    // The two columns stand side by side, so the longer one sets the height: 3 steps beside 5 need
    // 5 lines.
    return std::max(shownSteps_, bestSteps_);
}

void WorkingSteps::arrange(int lineHeight)
{
    // Beside the best possible's steps once they are shown, the whole width
    // before.
    const int gap = 4;
    // A width of 204 gives two columns of 100 with the gap between them. With no best steps, right
    // comes out negative, which does no harm as best_ is hidden and fits does not look at it.
    const int left = bestSteps_ > 0 ? (width() - gap) / 2 : width();
    const int right = width() - left - gap;
    const QFont font = this->font();
    // The fonts must be set before fits, which relies on the size hints.
    for (QPushButton *line : lines_)
        line->setFont(font);
    best_->setFont(font);
    // Spaced where every line fits its column, as the widgets themselves
    // measure it, and without the blanks where one would not.
    const auto fits = [&] {
        for (int i = 0; i < shownSteps_; ++i)
            if (lines_[std::size_t(i)]->sizeHint().width() > left)
                return false;
        return bestSteps_ == 0 || best_->sizeHint().width() <= right;
    };
    // Back to the spaced texts first, so that they are what is measured and a panel that has grown
    // wider gets its blanks back.
    if (compact_) {
        compact_ = false;
        writeTexts();
    }
    if (!fits()) {
        compact_ = true;
        writeTexts();
    }
    // Hidden buttons get their places too, ready for when a later step shows them.
    for (int i = 0; i < kMostSteps; ++i)
        lines_[std::size_t(i)]->setGeometry(0, i * lineHeight, left, lineHeight);
    best_->setGeometry(left + gap, 0, right, bestSteps_ * lineHeight);
}

bool WorkingSteps::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        // An operator key is consumed here and passed on as a signal; other keys, such as Space
        // and Tab, still reach the button.
        if (const char op = OperatorOfKey(*static_cast<QKeyEvent *>(event))) {
            emit operatorKey(op);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
