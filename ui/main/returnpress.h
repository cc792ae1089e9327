// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Return and Enter press a push button of the main window that has the
// keyboard, as Space does; outside a dialog Qt presses it with Space only.

class QAbstractButton;

void PressedByReturn(QAbstractButton *button);
