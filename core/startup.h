// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings.h"

#include <functional>

// The windows start-up needs; the program's entry supplies them.
struct StartupWindows
{
    // Shows the licence agreement modally. Returns only when it was accepted:
    // declining ends the process there.
    std::function<void()> showAgreement;
    // Creates the main window with these settings in force if needed and
    // shows it without making it modal.
    std::function<void(const GameSettings &)> showMainWindow;
};

// Start-up: a first run (no settings key yet) shows the agreement, creates
// the key and uses the built-in settings; a later run reads the stored ones.
// Then the main window is shown with them. Start-up reads the settings file
// once; a file it cannot use (see platform/settingsstore.h) is named on
// standard error with the reason, and start-up goes on as on a first run.
// Returns the settings the main window was given.
GameSettings Main(const StartupWindows &windows);
