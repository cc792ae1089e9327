#pragma once

// What the dialogs change on the main window, through its public members,
// when it exists (ExistingMainForm(): a dialog never creates the window).

#include <QString>

#include <cstdint>
#include <vector>

// The clock timer's interval, milliseconds.
void ApplyTimerIntervalToMainWindow(int milliseconds);
// The main window re-reads what it takes from the store (GetSettings).
void ApplySettingsToMainWindow();
// The six number slots (numbers in the order given) and the target label.
void HandOverToMainWindow(const std::vector<int32_t> &numbers, const QString &target);
