// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared by the ClockGauge tests: gauges loaded from the program's window
// definitions at 15 twips per pixel, sized and shown (offscreen) as their
// window would, and pixel helpers.

#include "controls/gauge/clockgauge.h"

#include <QPoint>
#include <QStringList>
#include <QWidget>

#include <memory>

// A gauge on a window of its own, as the program's gauges sit on theirs.
struct HostedGauge
{
    std::unique_ptr<QWidget> window;
    ClockGauge *gauge = nullptr;

    ClockGauge *operator->() const { return gauge; }
    ClockGauge &operator*() const { return *gauge; }
};

// A gauge loaded from a window definition and given the size it defines.
HostedGauge LoadGauge(const char *formPath, const char *name);
HostedGauge LoadCp1();
HostedGauge LoadCptest();

// A freshly created gauge of the given pixel size, shown.
HostedGauge NewGauge(int width, int height);

// The store of a control in a window definition.
platform::PropertyBag StoreOf(const char *formPath, const char *name);

// The pixel at `radius` from (cx, cy) in compass direction `degrees`
// (clockwise from straight up), with exact trigonometry.
QPoint Compass(int cx, int cy, double radius, double degrees);

platform::ColorValue PixelAt(const ClockGauge &gauge, QPoint p);

// Collects the property names a gauge reports, in order.
struct ChangeLog
{
    explicit ChangeLog(ClockGauge &gauge);
    ~ChangeLog();
    ChangeLog(const ChangeLog &) = delete;
    ChangeLog &operator=(const ChangeLog &) = delete;

    QStringList names;
    QMetaObject::Connection connection;
};
