// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What assistive technology learns about a TabStrip: a page tab list whose
// children are its shown tabs, page tabs named by their captions, the
// active one selected, each with a press action that picks it as a click
// does.

class TabStrip;

// Registers the interface with Qt's accessibility; once per process, further
// calls do nothing.
void InstallTabStripAccessibility();

// Tells assistive technology that tab k is now the active one.
void NotifyTabStripSelection(TabStrip *strip, int k);
