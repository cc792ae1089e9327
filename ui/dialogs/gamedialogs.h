// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The dialogs of the main window's menu, each wired to the window: the
// settings it applies, the manual setup it hands over.

#include "ui/main/mainwindow.h"

#include <QString>

// `roundsFile`: the record of rounds the statistics window reads.
MainWindowDialogs GameDialogs(const QString &roundsFile);
