// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared by the ButtonEx tests: buttons on a window of their own at 15 twips
// per pixel, loaded from the program's window definitions or freshly
// created, an event log and pixel helpers.

#include "controls/button/buttonex.h"

#include <QMimeData>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <ostream>
#include <string>

// Readable texts in test failures.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

struct HostedButton
{
    std::unique_ptr<QWidget> window;
    ButtonEx *button = nullptr;

    ButtonEx *operator->() const { return button; }
    ButtonEx &operator*() const { return *button; }
};

// A button loaded from a window definition with the size it defines; shown
// (offscreen) unless told otherwise.
HostedButton LoadButton(const char *formPath, const char *name, int index = -1, bool show = true);

// A newly placed button (create()) of the given pixel size.
HostedButton NewButton(int width, int height, bool show = true);

// A button of the given pixel size loaded from a store.
HostedButton StoredButton(int width, int height, const platform::PropertyBag &bag, bool show = true);

// The store of a control in a window definition.
platform::PropertyBag StoreOf(const char *formPath, const char *name, int index = -1);

// Records the events a button raises, one text each ("MouseDown 1 0 150 75",
// "Click", "propertyChanged Caption", ...), in order.
struct EventLog
{
    explicit EventLog(ButtonEx &button);
    QStringList take();

    QStringList events;
};

// The frame at the button's border, named by the bevel it shows: "none",
// "raised", "sunken", "bump", "etched", "thin raised", "thin sunken",
// "grey", or "?" for anything else. The background must not be a bevel
// colour.
std::string FrameOf(const platform::Surface &s);

// The surface as letters, for small pictures: '.' background colour bg,
// '#' black, 'W' white, 's' grey 808080, 'l' light DFDFDF, 'o' red, 'b'
// blue, 'g' green, 'i' the inverse of bg (where no letter above fits), '?'
// other.
std::string Art(const platform::Surface &s, platform::ColorValue bg);
