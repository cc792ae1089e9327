// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/startup.h"

#include <cstdio>

GameSettings Main(const StartupWindows &windows)
{
    const Settings settings;
    GameSettings inForce = Settings::builtIn();
    bool firstRun = false;
    {
        // Every read of start-up comes from one reading of the file.
        SettingsReading reading;
        if (!reading.problem().empty())
            std::fprintf(stderr, "tarrowin: %s; the built-in settings apply\n", reading.problem().c_str());
        // A file that cannot be used counts as a missing key.
        firstRun = !settings.keyExists();
        if (!firstRun)
            inForce = settings.load();
    }
    if (firstRun) {
        if (windows.showAgreement)
            windows.showAgreement();
        settings.createKey();
    }
    if (windows.showMainWindow)
        windows.showMainWindow(inForce);
    return inForce;
}
