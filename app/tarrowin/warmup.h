// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Work the main window's first frame waits for that needs no window, done on
// a worker while the main thread connects to the session bus and builds the
// window: the image of the window icon's first size (decoding the first
// image readies the image readers, about a millisecond), and the font
// database (the first font a window asks for makes fontconfig read its
// configuration and caches and Qt list every font: several milliseconds).
// Both may be made on any thread.
//
// Made once the application object exists; ends (waiting for the worker)
// before it goes.

#include <QImage>

#include <future>
#include <thread>

class WarmUp
{
public:
    WarmUp();
    ~WarmUp();
    WarmUp(const WarmUp &) = delete;
    WarmUp &operator=(const WarmUp &) = delete;

    // The icon image of 48 px (waits for it; once).
    QImage takeFirstIcon();

private:
    std::promise<QImage> icon_;
    std::future<QImage> iconReady_;
    std::jthread worker_;
};
