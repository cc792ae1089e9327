// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The dialogs place their controls by hand, each at its designed place. A
// label whose text wraps to more lines than its designed height holds (a
// longer text, a larger font, another language) gets the height it needs;
// what sits below it in the same container moves down by as much, and the
// containers up to the window grow with it. Nothing else moves.

class QWidget;

// Fits every word-wrapped label inside `window`, at the labels' widths.
void FitWrappedLabels(QWidget &window);
