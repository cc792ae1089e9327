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

    Frame1 = new QGroupBox(QStringLiteral("Select 6 numbers to use: "), this);
    Frame1->setGeometry(8, 8, 416, 138);
    QFont bold = font();
    bold.setBold(true);
    for (int i = 0; i < kLabels; ++i) {
        const int row = i / 10;
        const int column = i % 10;
        l1[i] = new QLabel(QString::number(ManualLabelNumber(i)), Frame1);
        l1[i]->setGeometry(10 + 40 * column, 24 + 36 * row, 36, 30);
        l1[i]->setAlignment(Qt::AlignCenter);
        l1[i]->setFont(bold);
        l1[i]->installEventFilter(this);
        select(i, false);
    }

    Label1 = new QLabel(QStringLiteral("Enter the Target (between 101 and 999):"), this);
    Label1->setGeometry(8, 162, 256, 24);

    Text1 = new QLineEdit(
        QString::fromLatin1(kManualTargetDefault.data(), static_cast<qsizetype>(kManualTargetDefault.size())),
        this);
    Text1->setGeometry(272, 154, 152, 40);
    Text1->setAlignment(Qt::AlignCenter);
    QFont large = font();
    large.setPointSize(18);
    large.setBold(true);
    Text1->setFont(large);
    // Digits only, typed, pasted or dropped, and never more than a 32-bit
    // number holds.
    Text1->setMaxLength(kManualTargetDigits);
    Text1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Text1));
    Text1->installEventFilter(this);

    Command1 = new QPushButton(QStringLiteral("Find Answers"), this);
    Command1->setGeometry(304, 202, 120, 28);
    connect(Command1, &QPushButton::clicked, this, &ManualSetupDialog::Command1_Click);

    CentreForm(*this);
    SelectedCount = 0;
}

void ManualSetupDialog::select(int index, bool selected)
{
    selected_[static_cast<std::size_t>(index)] = selected;
    if (selected)
        SetLabelColors(*l1[index], kSelectedText, kSelectedBack);
    else
        SetLabelColors(*l1[index], platform::GetSysColor(kColorWindowText), kUnselectedBack);
}

bool ManualSetupDialog::IsSelected(int index) const
{
    return selected_[static_cast<std::size_t>(index)];
}

void ManualSetupDialog::l1_Click(int index)
{
    if (IsSelected(index)) {
        select(index, false);
        --SelectedCount;
    } else if (SelectedCount < kManualPicks) {
        select(index, true);
        ++SelectedCount;
    }
}

bool ManualSetupDialog::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(e);
        for (int i = 0; i < kLabels; ++i)
            if (watched == l1[i] && mouse->button() == Qt::LeftButton &&
                l1[i]->rect().contains(mouse->position().toPoint()))
                l1_Click(i);
    } else if (e->type() == QEvent::FocusOut && watched == Text1) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(e)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            QTimer::singleShot(0, this, [this] {
                if (isVisible())
                    Text1_Validate();
            });
    }
    return QDialog::eventFilter(watched, e);
}

bool ManualSetupDialog::Text1_Validate()
{
    const std::optional<int32_t> target = ManualTarget(Text1->text().toStdString());
    if (target && *target >= kManualTargetMinimum)
        return true;
    if (target)
        ShowInformation(this, QStringLiteral("The target must be more than 101"),
                        QStringLiteral("Invalid Target."));
    Text1->setText(QString::fromLatin1(kManualTargetDefault.data(),
                                       static_cast<qsizetype>(kManualTargetDefault.size())));
    Text1->setFocus();
    return false;
}

void ManualSetupDialog::Command1_Click()
{
    if (SelectedCount != kManualPicks) {
        ShowInformation(this, QStringLiteral("You must choose 6 numbers to use."),
                        QStringLiteral("More numbers required"));
        return;
    }
    // The box's own check runs only when the focus leaves it.
    if (!Text1_Validate())
        return;

    const std::vector<int32_t> chosen = ChosenInLabelOrder(selected_);
    ManualSetup setup;
    std::copy_n(chosen.begin(), kManualPicks, setup.numbers.begin());
    setup.target = *ManualTarget(Text1->text().toStdString());
    chosen_ = setup;
    accept();
}

std::optional<ManualSetup> ShowManualSetupDialog(QWidget *parent)
{
    ManualSetupDialog dialog(parent);
    dialog.exec();
    return dialog.chosen();
}
