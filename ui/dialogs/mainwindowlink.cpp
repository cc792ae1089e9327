#include "ui/dialogs/mainwindowlink.h"

#include "ui/main/twfrm.h"

#include <QLabel>
#include <QTimer>

// The dialogs are opened from the main window's menu, so it normally
// exists; without it (a dialog shown on its own) there is nothing to change.

void ApplyTimerIntervalToMainWindow(int milliseconds)
{
    if (TWfrm *main = ExistingMainForm())
        main->Timer1->setInterval(milliseconds);
}

void ApplySettingsToMainWindow()
{
    if (TWfrm *main = ExistingMainForm())
        main->GetSettings();
}

void HandOverToMainWindow(const std::vector<int32_t> &numbers, const QString &target)
{
    TWfrm *main = ExistingMainForm();
    if (!main)
        return;
    for (size_t k = 0; k < numbers.size() && k < main->Label2.size(); ++k)
        main->Label2[k]->setText(QString::number(numbers[k]));
    main->lbTarget->setText(target);
}
