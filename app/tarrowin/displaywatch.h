// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Watches the making of the application object, which opens the display.
// When Qt can open none (no X server where DISPLAY points, no Wayland
// compositor where WAYLAND_DISPLAY does, neither set), it would abort with
// advice about reinstalling; instead the program says, in the player's
// language, that no display could be opened and which variable was tried,
// and ends with status 1 before anything was started or written.
//
//     DisplayWatch watch;
//     QApplication app(argc, argv);
//     watch.opened();
//
// Qt's other messages while it opens the display are held back and given
// as usual once it has opened.

class DisplayWatch
{
public:
    DisplayWatch();
    ~DisplayWatch();
    DisplayWatch(const DisplayWatch &) = delete;
    DisplayWatch &operator=(const DisplayWatch &) = delete;

    // The display is open: Qt's messages go out as before.
    void opened();
};
