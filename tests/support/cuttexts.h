// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The texts a window shows cut off: every label, button, check box and
// radio button inside it (on hidden pages too) whose text needs more room
// than the control has, in the control's own font.

#include <QString>
#include <QStringList>

class QWidget;

// One line per cut text: the control's class, its text and the room it
// lacks. Empty when every text fits.
QStringList CutTexts(const QWidget &window);
