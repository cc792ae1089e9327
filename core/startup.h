// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings.h"

#include <functional>

// The windows start-up needs; the program's entry supplies them.
struct StartupWindows
{
    // Shows the licence agreement and returns without waiting for it; the
    // agreement calls `answered` once, when it closes (true: accepted).
    std::function<void(std::function<void(bool accepted)> answered)> showAgreement;
    // Creates the main window with these settings in force and shows it
    // without making it modal.
    std::function<void(const GameSettings &)> showMainWindow;
    // Ends the program while no main window exists: the agreement was
    // declined.
    std::function<void()> end;
};

// Start-up. A later run (the settings key exists) shows the main window at
// once with the stored settings. A first run shows the agreement, and its
// answer decides: accepting creates the key and shows the main window with
// the built-in settings; declining ends the program with nothing stored, so
// the next start is a first run again. Start-up reads the settings file
// once; a file it cannot use (see platform/settingsstore.h) is named on
// standard error with the reason, and start-up goes on as on a first run.
void Main(const StartupWindows &windows);
