// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/manualsetupdialog.h"

#include "ui/dialogs/dialogservices.h"
#include "ui/dialogs/fittext.h"
#include "ui/dialogs/formcontrols.h"
#include "ui/dialogs/manualchoice.h"
#include "ui/dialogs/manualnumberaccessible.h"
#include "ui/screen.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace {

// Runs the manual setup: number labels, a target box and a button that turns both into a
// ManualSetup. A label only emits clicked(); numberClicked decides whether it toggles, and
// setSelected then recolours it and informs assistive technology. The target is checked after the
// focus leaves the box and again in findClicked, both times through validateTarget. A successful
// findClicked stores the result in chosen_ before it accepts, so a handler of accepted() finds it
// there.
constexpr platform::ColorValue kUnselectedBack = platform::Rgb(224, 224, 224);
constexpr platform::ColorValue kSelectedBack = platform::Rgb(0, 0, 255);
constexpr platform::ColorValue kSelectedText = platform::Rgb(255, 255, 255);
constexpr int kColorWindowText = 8;

// The dotted rectangle around r, every other pixel on a checkerboard aligned
// to the widget, each dot the inverse of the pixel under it, so it shows on
// the grey face and on the blue of a selected label alike.
void DrawInvertedFocusRect(QPainter &painter, const QRect &r)
{
    QPolygon dots;
    auto dot = [&dots](int x, int y) {
        if ((x + y) % 2 == 0)
            dots << QPoint(x, y);
    };
    for (int x = r.left(); x <= r.right(); ++x) {
        dot(x, r.top());
        // In a rectangle one pixel high both edges are the same row; listing a dot twice would
        // invert it twice and make it vanish.
        if (r.bottom() != r.top())
            dot(x, r.bottom());
    }
    // The corners belong to the horizontal edges already, so the sides start and end one pixel
    // further in.
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
        dot(r.left(), y);
        if (r.right() != r.left())
            dot(r.right(), y);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Difference with white gives 255 minus each channel: the grey 224 becomes 31, and the blue
    // (0, 0, 255) becomes yellow (255, 255, 0).
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawPoints(dots);
    painter.restore();
}

} // namespace

ManualNumberLabel::ManualNumberLabel(int number, QWidget *parent) : QLabel(QString::number(number), parent)
{
    InstallManualNumberAccessibility();
    // Tab reaches it, a click does not move the focus to it.
    setFocusPolicy(Qt::TabFocus);
    // selected_ is false already, so this sets the colours without sending a notification.
    setSelected(false);
}

void ManualNumberLabel::setSelected(bool selected)
{
    const bool changed = selected != selected_;
    selected_ = selected;
    if (selected)
        SetLabelColors(*this, kSelectedText, kSelectedBack);
    else
        SetLabelColors(*this, platform::GetSysColor(kColorWindowText), kUnselectedBack);
    // Sent after selected_ has its new value, because a client answering the event reads the state
    // back through isSelected().
    if (changed)
        NotifyManualNumberSelection(this);
}

void ManualNumberLabel::click()
{
    emit clicked();
}

void ManualNumberLabel::mouseReleaseEvent(QMouseEvent *e)
{
    // Dragging off the label before letting go cancels the click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        click();
    QLabel::mouseReleaseEvent(e);
}

void ManualNumberLabel::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Space && e->modifiers() == Qt::NoModifier) {
        // A held Space toggles once; its repeats are swallowed rather than passed on.
        if (!e->isAutoRepeat())
            click();
        e->accept();
        return;
    }
    QLabel::keyPressEvent(e);
}

void ManualNumberLabel::paintEvent(QPaintEvent *e)
{
    QLabel::paintEvent(e);
    if (hasFocus()) {
        QPainter painter(this);
        // On a 36 by 30 label this runs from (2, 2) to (32, 26).
        DrawInvertedFocusRect(painter, rect().adjusted(2, 2, -3, -3));
    }
}

ManualSetupDialog::ManualSetupDialog(QWidget *parent) : QDialog(parent)
{
    //: The manual setup's title: the player's own numbers and target replace the deal
    setWindowTitle(tr("Manual Overide"));
    setFixedSize(432, 236);

    numberGroup = new QGroupBox(tr("Select 6 numbers to use: "), this);
    numberGroup->setGeometry(8, 8, 416, 138);
    QFont bold = font();
    bold.setBold(true);
    for (int i = 0; i < kLabels; ++i) {
        // Ten labels to a row: index 23 lands in row 2, column 3, at x = 10 + 120 and y = 24 + 72.
        const int row = i / 10;
        const int column = i % 10;
        numberLabels[i] = new ManualNumberLabel(ManualLabelNumber(i), numberGroup);
        numberLabels[i]->setGeometry(10 + 40 * column, 24 + 36 * row, 36, 30);
        numberLabels[i]->setAlignment(Qt::AlignCenter);
        numberLabels[i]->setFont(bold);
        connect(numberLabels[i], &ManualNumberLabel::clicked, this, [this, i] { numberClicked(i); });
    }

    targetLabel = new QLabel(tr("Enter the Target (between 101 and 999):"), this);
    targetLabel->setGeometry(8, 162, 256, 24);

    targetEdit = new QLineEdit(
        QString::fromLatin1(kManualTargetDefault.data(), static_cast<qsizetype>(kManualTargetDefault.size())),
        this);
    targetEdit->setGeometry(272, 154, 152, 40);
    targetEdit->setAlignment(Qt::AlignCenter);
    QFont large = font();
    large.setPointSize(18);
    large.setBold(true);
    targetEdit->setFont(large);
    // Digits only, typed, pasted or dropped, and never more than a 32-bit
    // number holds.
    targetEdit->setMaxLength(kManualTargetDigits);
    // The pattern also accepts an empty box, so the player can clear it before typing;
    // validateTarget deals with one left empty.
    targetEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), targetEdit));
    targetEdit->installEventFilter(this);

    findButton = new QPushButton(tr("Find Answers"), this);
    findButton->setGeometry(304, 202, 120, 28);
    connect(findButton, &QPushButton::clicked, this, &ManualSetupDialog::findClicked);

    // The labels come first in the tab order, but the target box has the
    // focus when the dialog opens.
    targetEdit->setFocus();

    // Fitting goes before centring, so that the form is centred at its final height.
    FitWrappedLabels(*this);
    CentreForm(*this);
    selectedCount = 0;
}

// The index is not checked; it must be 0 to kLabels - 1.
bool ManualSetupDialog::isSelected(int index) const
{
    return numberLabels[index]->isSelected();
}

// Keeps selectedCount equal to the number of selected labels, which holds only while selections
// change through here. With six selected, a click on a seventh label does nothing until one of the
// six is deselected.
void ManualSetupDialog::numberClicked(int index)
{
    if (isSelected(index)) {
        numberLabels[index]->setSelected(false);
        --selectedCount;
    } else if (selectedCount < kManualPicks) {
        numberLabels[index]->setSelected(true);
        ++selectedCount;
    }
}

bool ManualSetupDialog::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::FocusOut && watched == targetEdit) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(e)->reason();
        // Switching to another window or opening the box's context menu is not leaving the box, so
        // a half-typed target survives both.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            QTimer::singleShot(0, this, [this] {
                // Runs from the event loop once the focus change is complete, since the check may
                // open a modal box and pull the focus back. The dialog may have closed in the
                // meantime, and then no message should appear.
                if (isVisible())
                    validateTarget();
            });
    }
    return QDialog::eventFilter(watched, e);
}

// A target of 101 or more is kept. A lower one, say 57, is reported and replaced by the default;
// an empty box is refilled without a message.
bool ManualSetupDialog::validateTarget()
{
    const std::optional<int32_t> target = ManualTarget(targetEdit->text().toStdString());
    if (target && *target >= kManualTargetMinimum)
        return true;
    if (target)
        ShowInformation(this, tr("The target must be more than 101"), tr("Invalid Target."));
    targetEdit->setText(QString::fromLatin1(kManualTargetDefault.data(),
                                            static_cast<qsizetype>(kManualTargetDefault.size())));
    targetEdit->setFocus();
    return false;
}

void ManualSetupDialog::findClicked()
{
    if (selectedCount != kManualPicks) {
        ShowInformation(this, tr("You must choose 6 numbers to use."), tr("More numbers required"));
        return;
    }
    // The box's own check runs only when the focus leaves it.
    if (!validateTarget())
        return;

    std::array<bool, kManualLabels> selected{};
    for (int i = 0; i < kLabels; ++i)
        selected[static_cast<std::size_t>(i)] = isSelected(i);
    const std::vector<int32_t> chosen = ChosenInLabelOrder(selected);
    ManualSetup setup;
    // Takes the six picks and leaves out the closing 0.
    std::copy_n(chosen.begin(), kManualPicks, setup.numbers.begin());
    // Dereferencing is sound because validateTarget has just accepted this same text.
    setup.target = *ManualTarget(targetEdit->text().toStdString());
    chosen_ = setup;
    accept();
}
