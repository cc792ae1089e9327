// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What assistive technology learns about a number label of the manual
// setup: a check box named by its number ("25"), checked and selected while
// the label is selected, with press and toggle actions that do what a click
// does. Screen readers speak a check box's state as "checked" / "not
// checked"; the selected state is there for clients that follow selection.

class ManualNumberLabel;

// Registers the interface with Qt's accessibility; once per process, further
// calls do nothing.
void InstallManualNumberAccessibility();

// Tells assistive technology that the label's selection changed.
void NotifyManualNumberSelection(ManualNumberLabel *label);
