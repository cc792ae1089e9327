// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/manualsetupdialog.h"

#include "ui/dialogs/dialogservices.h"
#include "ui/dialogs/formcontrols.h"
#include "ui/dialogs/manualchoice.h"
#include "ui/screen.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace {

constexpr platform::ColorValue kUnselectedBack = platform::Rgb(224, 224, 224);
constexpr platform::ColorValue kSelectedBack = platform::Rgb(0, 0, 255);
constexpr platform::ColorValue kSelectedText = platform::Rgb(255, 255, 255);
constexpr int kColorWindowText = 8;

} // namespace

ManualSetupDialog::ManualSetupDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Manual Overide"));
    setFixedSize(432, 236);

    numberGroup = new QGroupBox(QStringLiteral("Select 6 numbers to use: "), this);
    numberGroup->setGeometry(8, 8, 416, 138);
    QFont bold = font();
    bold.setBold(true);
    for (int i = 0; i < kLabels; ++i) {
        const int row = i / 10;
        const int column = i % 10;
        numberLabels[i] = new QLabel(QString::number(ManualLabelNumber(i)), numberGroup);
        numberLabels[i]->setGeometry(10 + 40 * column, 24 + 36 * row, 36, 30);
        numberLabels[i]->setAlignment(Qt::AlignCenter);
        numberLabels[i]->setFont(bold);
        numberLabels[i]->installEventFilter(this);
        select(i, false);
    }

    targetLabel = new QLabel(QStringLiteral("Enter the Target (between 101 and 999):"), this);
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
    targetEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), targetEdit));
    targetEdit->installEventFilter(this);

    findButton = new QPushButton(QStringLiteral("Find Answers"), this);
    findButton->setGeometry(304, 202, 120, 28);
    connect(findButton, &QPushButton::clicked, this, &ManualSetupDialog::findClicked);

    CentreForm(*this);
    selectedCount = 0;
}

void ManualSetupDialog::select(int index, bool selected)
{
    selected_[static_cast<std::size_t>(index)] = selected;
    if (selected)
        SetLabelColors(*numberLabels[index], kSelectedText, kSelectedBack);
    else
        SetLabelColors(*numberLabels[index], platform::GetSysColor(kColorWindowText), kUnselectedBack);
}

bool ManualSetupDialog::isSelected(int index) const
{
    return selected_[static_cast<std::size_t>(index)];
}

void ManualSetupDialog::numberClicked(int index)
{
    if (isSelected(index)) {
        select(index, false);
        --selectedCount;
    } else if (selectedCount < kManualPicks) {
        select(index, true);
        ++selectedCount;
    }
}

bool ManualSetupDialog::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(e);
        for (int i = 0; i < kLabels; ++i)
            if (watched == numberLabels[i] && mouse->button() == Qt::LeftButton &&
                numberLabels[i]->rect().contains(mouse->position().toPoint()))
                numberClicked(i);
    } else if (e->type() == QEvent::FocusOut && watched == targetEdit) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(e)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            QTimer::singleShot(0, this, [this] {
                if (isVisible())
                    validateTarget();
            });
    }
    return QDialog::eventFilter(watched, e);
}

bool ManualSetupDialog::validateTarget()
{
    const std::optional<int32_t> target = ManualTarget(targetEdit->text().toStdString());
    if (target && *target >= kManualTargetMinimum)
        return true;
    if (target)
        ShowInformation(this, QStringLiteral("The target must be more than 101"),
                        QStringLiteral("Invalid Target."));
    targetEdit->setText(QString::fromLatin1(kManualTargetDefault.data(),
                                            static_cast<qsizetype>(kManualTargetDefault.size())));
    targetEdit->setFocus();
    return false;
}

void ManualSetupDialog::findClicked()
{
    if (selectedCount != kManualPicks) {
        ShowInformation(this, QStringLiteral("You must choose 6 numbers to use."),
                        QStringLiteral("More numbers required"));
        return;
    }
    // The box's own check runs only when the focus leaves it.
    if (!validateTarget())
        return;

    const std::vector<int32_t> chosen = ChosenInLabelOrder(selected_);
    ManualSetup setup;
    std::copy_n(chosen.begin(), kManualPicks, setup.numbers.begin());
    setup.target = *ManualTarget(targetEdit->text().toStdString());
    chosen_ = setup;
    accept();
}

std::optional<ManualSetup> ShowManualSetupDialog(QWidget *parent)
{
    ManualSetupDialog dialog(parent);
    dialog.exec();
    return dialog.chosen();
}
