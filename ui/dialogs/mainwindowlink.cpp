#include "ui/dialogs/mainwindowlink.h"

#include "ui/main/twfrm.h"

void ApplyTimerIntervalToMainWindow(int)
{
}

void ApplySettingsToMainWindow()
{
}

void HandOverToMainWindow(const std::vector<int32_t> &, const QString &)
{
}
