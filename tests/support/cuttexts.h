// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The texts a window shows cut off: every label, button (the skinnable ones
// too), check box, radio button and group box title inside it (on hidden
// pages too) whose text needs more room than the control has, in the
// control's own font, and the tabs of a tab strip that run past its end.

#include <QString>
#include <QStringList>

class QWidget;

// One line per cut text: the control's class, its text and the room it
// lacks. Empty when every text fits.
QStringList CutTexts(const QWidget &window);
