// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/startup.h"

#include <cstdio>

void Main(const StartupWindows &windows)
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
    if (!firstRun) {
        windows.showMainWindow(inForce);
        return;
    }
    // The answer comes after start-up has returned, when the agreement closes.
    windows.showAgreement([windows, inForce](bool accepted) {
        if (!accepted) {
            windows.end();
            return;
        }
        Settings().createKey();
        windows.showMainWindow(inForce);
    });
}
