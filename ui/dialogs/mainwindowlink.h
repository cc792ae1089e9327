#pragma once

// What the dialogs change on the main window, when it exists. The dialogs
// reach it through MainForm()'s public members; these name the few steps.

#include <QString>

#include <cstdint>
#include <vector>

// The clock timer's interval, milliseconds.
void ApplyTimerIntervalToMainWindow(int milliseconds);
// The main window re-reads what it takes from the store (GetSettings).
void ApplySettingsToMainWindow();
// The six number slots (numbers in the order given) and the target label.
void HandOverToMainWindow(const std::vector<int32_t> &numbers, const QString &target);
