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

constexpr platform::ColorValue kUnselectedBack = platform::Rgb(224, 224, 224);
constexpr platform::ColorValue kSelectedBack = platform::Rgb(0, 0, 255);
constexpr platform::ColorValue kSelectedText = platform::Rgb(255, 255, 255);
// Passed to GetSysColor() at each recolouring, unlike the fixed colours above.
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
    // The top and bottom rows take the corners, and the side columns below start and end one pixel
    // further in. No pixel may be listed twice: a second inversion would undo the first. The
    // comparisons of opposite edges keep that true for a rectangle one pixel high or wide.
    for (int x = r.left(); x <= r.right(); ++x) {
        dot(x, r.top());
        if (r.bottom() != r.top())
            dot(x, r.bottom());
    }
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
        dot(r.left(), y);
        if (r.right() != r.left())
            dot(r.right(), y);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Difference with white gives 255 minus each channel: the grey 224 becomes 31, and the
    // selected blue (0, 0, 255) becomes yellow (255, 255, 0).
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
    // Only sets the colours: selected_ is already false, so no change is announced for a new
    // label.
    setSelected(false);
}

// The new state is stored before the notification, so a client that asks in response reads the
// current value. Colours are set on every call, the notification goes out only on a real change.
void ManualNumberLabel::setSelected(bool selected)
{
    const bool changed = selected != selected_;
    selected_ = selected;
    if (selected)
        SetLabelColors(*this, kSelectedText, kSelectedBack);
    else
        SetLabelColors(*this, platform::GetSysColor(kColorWindowText), kUnselectedBack);
    if (changed)
        NotifyManualNumberSelection(this);
}

// Leaves selected_ alone: the dialog's numberClicked() answers the signal and may refuse it.
void ManualNumberLabel::click()
{
    emit clicked();
}

void ManualNumberLabel::mouseReleaseEvent(QMouseEvent *e)
{
    // Dragging off the label before releasing the button cancels the click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        click();
    QLabel::mouseReleaseEvent(e);
}

void ManualNumberLabel::keyPressEvent(QKeyEvent *e)
{
    // A held Space toggles once: its repeats are accepted but do nothing, so the label does not
    // flicker and the key does not travel on to the dialog.
    if (e->key() == Qt::Key_Space && e->modifiers() == Qt::NoModifier) {
        if (!e->isAutoRepeat())
            click();
        e->accept();
        return;
    }
    QLabel::keyPressEvent(e);
}

void ManualNumberLabel::paintEvent(QPaintEvent *e)
{
    // The label is painted first, because the focus rectangle inverts the pixels already there.
    QLabel::paintEvent(e);
    if (hasFocus()) {
        QPainter painter(this);
        DrawInvertedFocusRect(painter, rect().adjusted(2, 2, -3, -3));
    }
}

ManualSetupDialog::ManualSetupDialog(QWidget *parent) : QDialog(parent)
{
    //: The manual setup's title: the player's own numbers and target replace the deal
    setWindowTitle(tr("Manual Overide"));
    setFixedSize(432, 236);

    numberGroup_ = new QGroupBox(tr("Select 6 numbers to use: "), this);
    numberGroup_->setObjectName(DefinitionName("Frame1"));
    numberGroup_->setGeometry(8, 8, 416, 138);
    QFont bold = font();
    bold.setBold(true);
    for (int i = 0; i < kManualLabels; ++i) {
        // Ten labels to a row, so index 23 lands in row 2, column 3, at x = 10 + 120 = 130 and y =
        // 24 + 72 = 96 within the group box.
        const int row = i / 10;
        const int column = i % 10;
        numberLabels_[i] = new ManualNumberLabel(ManualLabelNumber(i), numberGroup_);
        numberLabels_[i]->setObjectName(DefinitionName("l1", i));
        numberLabels_[i]->setGeometry(10 + 40 * column, 24 + 36 * row, 36, 30);
        numberLabels_[i]->setAlignment(Qt::AlignCenter);
        numberLabels_[i]->setFont(bold);
        connect(numberLabels_[i], &ManualNumberLabel::clicked, this, [this, i] { numberClicked(i); });
    }

    targetLabel_ = new QLabel(tr("Enter the Target (between 101 and 999):"), this);
    targetLabel_->setObjectName(DefinitionName("Label1"));
    targetLabel_->setGeometry(8, 162, 256, 24);

    targetEdit_ = new QLineEdit(
        QString::fromLatin1(kManualTargetDefault.data(), static_cast<qsizetype>(kManualTargetDefault.size())),
        this);
    targetEdit_->setObjectName(DefinitionName("Text1"));
    targetEdit_->setGeometry(272, 154, 152, 40);
    targetEdit_->setAlignment(Qt::AlignCenter);
    QFont large = font();
    large.setPointSize(18);
    large.setBold(true);
    targetEdit_->setFont(large);
    // Digits only, typed, pasted or dropped, and never more than a 32-bit
    // number holds.
    targetEdit_->setMaxLength(kManualTargetDigits);
    // The pattern also matches an empty text, so the player can clear the box before typing;
    // validateTarget() deals with a box left empty.
    targetEdit_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), targetEdit_));
    targetEdit_->installEventFilter(this);

    findButton_ = new QPushButton(tr("Find Answers"), this);
    findButton_->setObjectName(DefinitionName("Command1"));
    findButton_->setGeometry(304, 202, 120, 28);
    connect(findButton_, &QPushButton::clicked, this, &ManualSetupDialog::findClicked);

    // The labels come first in the tab order, but the target box has the
    // focus when the dialog opens.
    targetEdit_->setFocus();

    FitWrappedLabels(*this);
    CentreForm(*this);
    selectedCount_ = 0;
}

// Label and count change together, which findClicked() relies on. With six selected, a click on a
// further label is ignored until one of the six is released.
void ManualSetupDialog::numberClicked(int index)
{
    if (numberLabels_[index]->isSelected()) {
        numberLabels_[index]->setSelected(false);
        --selectedCount_;
    } else if (selectedCount_ < kManualPicks) {
        numberLabels_[index]->setSelected(true);
        ++selectedCount_;
    }
}

bool ManualSetupDialog::eventFilter(QObject *watched, QEvent *e)
{
    // The check is queued until the focus has finished moving, since it may open a message box and
    // pull the focus back. Switching windows or opening a popup does not count as leaving the box.
    // By the time the timer fires the dialog may have closed, hence the visibility test.
    if (e->type() == QEvent::FocusOut && watched == targetEdit_) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(e)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            QTimer::singleShot(0, this, [this] {
                if (isVisible())
                    validateTarget();
            });
    }
    return QDialog::eventFilter(watched, e);
}

// An empty box is refilled with the default silently, a number below the minimum, such as 100,
// only after a message. No upper limit is checked here beyond the box's nine digits.
bool ManualSetupDialog::validateTarget()
{
    const std::optional<int32_t> target = ManualTarget(targetEdit_->text().toStdString());
    if (target && *target >= kManualTargetMinimum)
        return true;
    if (target)
        ShowInformation(this, tr("The target must be more than 101"), tr("Invalid Target."));
    targetEdit_->setText(QString::fromLatin1(kManualTargetDefault.data(),
                                             static_cast<qsizetype>(kManualTargetDefault.size())));
    targetEdit_->setFocus();
    return false;
}

void ManualSetupDialog::findClicked()
{
    // Checked first, so a missing number is reported before the target box is touched. Past this
    // point exactly six labels are selected.
    if (selectedCount_ != kManualPicks) {
        ShowInformation(this, tr("You must choose 6 numbers to use."), tr("More numbers required"));
        return;
    }
    // The box's own check runs only when the focus leaves it.
    if (!validateTarget())
        return;

    std::array<bool, kManualLabels> selected{};
    for (int i = 0; i < kManualLabels; ++i)
        selected[static_cast<std::size_t>(i)] = numberLabels_[i]->isSelected();
    const std::vector<int32_t> chosen = ChosenInLabelOrder(selected);
    ManualSetup setup;
    // The list holds seven values, the six numbers and the closing 0; copying six leaves the 0
    // out.
    std::copy_n(chosen.begin(), kManualPicks, setup.numbers.begin());
    // Dereferenced without a test because validateTarget() has just accepted this same text.
    setup.target = *ManualTarget(targetEdit_->text().toStdString());
    // Must be stored before accept(), whose accepted() signal makes the main window's handler read
    // chosen().
    chosen_ = setup;
    accept();
}
