// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tab strip's arithmetic, apart from any widget: where each tab sits on
// the strip, which tab a press lands on, and the caption text in which every
// caption is followed by "|".

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace tabstrip {

// The strip has room for this many tabs; NumberOfTabs stays in 1..kMaxTabs.
inline constexpr int kMaxTabs = 10;

struct TabLayout
{
    // Left edge and width of each tab, pixels of the strip. Only the first
    // NumberOfTabs entries are meaningful.
    std::array<int16_t, kMaxTabs> TabLeft{};
    std::array<int16_t, kMaxTabs> TabWidth{};
};

// Measures tabs 0..count - 1 (count taken into 1..kMaxTabs): each width is
// the caption's width in pixels plus 15, rounded to a whole number with
// halves to even; each tab starts where the one before it ends. TabLeft(0)
// is left as it is (the strip puts it at 2).
void LayoutTabs(TabLayout &layout, int count, const std::function<double(int index)> &captionWidth);

// The tab a press at x (pixels of the strip) lands on, or -1 when it is left
// of or on TabLeft(0) or right of the last tab. A press exactly on a tab's
// left edge belongs to the tab before it.
int TabAtX(const TabLayout &layout, int count, int x);

// Caption `index` of a caption text: its field when split at "|"; empty
// text for an index outside the fields.
QString CaptionField(const QString &captions, int index);

// How many captions the text holds, each ended by "|".
int CaptionsHeld(const QString &captions);

// Replaces caption `index` (0 <= index < CaptionsHeld) by `value` and keeps
// every other caption and every "|". Refused, with the text unchanged, for an
// index outside the captions held or a value containing "|" (which would
// shift the captions after it).
bool ReplaceCaption(QString &captions, int index, const QString &value);

} // namespace tabstrip
