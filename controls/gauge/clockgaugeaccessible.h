// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What assistive technology learns about a ClockGauge: a progress bar whose
// value, minimum and maximum are the gauge's Value, Min and Max. The host
// names it and describes it (for example "12 of 30 seconds") through the
// widget's accessible name and description. A change of Value is announced
// as a value change.

class ClockGauge;

// Registers the interface with Qt's accessibility; once per process, further
// calls do nothing.
void InstallClockGaugeAccessibility();

// Tells assistive technology that the gauge's Value is now what it holds.
void NotifyClockGaugeValue(ClockGauge *gauge);
