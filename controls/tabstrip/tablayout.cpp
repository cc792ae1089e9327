// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/tabstrip/tablayout.h"

#include "platform/twips.h"

#include <algorithm>
#include <limits>

namespace tabstrip {
namespace {

constexpr QChar kSeparator = u'|';

// Pins a value at the 16-bit limits instead of letting it wrap: 40000 becomes 32767.
int16_t Saturate16(int64_t v)
{
    return static_cast<int16_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

int ClampCount(int count)
{
    return std::clamp(count, 1, kMaxTabs);
}

} // namespace

void LayoutTabs(TabLayout &layout, int count, const std::function<double(int index)> &captionWidth)
{
    count = ClampCount(count);
    for (int k = 0; k < count; ++k) {
        // With TabLeft[0] at 2 and a caption 30.5 wide, 45.5 rounds to 46 and the next tab starts
        // at 48.
        layout.TabWidth[k] = Saturate16(platform::RoundHalfEven(captionWidth(k) + 15));
        if (k > 0)
            layout.TabLeft[k] = Saturate16(int64_t{layout.TabLeft[k - 1]} + layout.TabWidth[k - 1]);
    }
}

int TabAtX(const TabLayout &layout, int count, int x)
{
    // A count of 0 becomes 1, so count - 1 below is a valid index.
    count = ClampCount(count);
    const int right = layout.TabLeft[count - 1] + layout.TabWidth[count - 1];
    if (x <= layout.TabLeft[0] || x > right)
        return -1;
    // Finds the first tab that starts at or after x; the one before it is hit. With left edges 2,
    // 48 and 90, x = 48 gives tab 0 and x = 49 gives tab 1. If none is found, the last tab is hit.
    // The check above rules out tab 0 here, so the result is not negative.
    int first = count;
    for (int i = 0; i < count; ++i) {
        if (layout.TabLeft[i] >= x) {
            first = i;
            break;
        }
    }
    return first - 1;
}

QString CaptionField(const QString &captions, int index)
{
    if (index < 0)
        return {};
    int start = 0;
    for (int k = 0; k < index; ++k) {
        const qsizetype bar = captions.indexOf(kSeparator, start);
        if (bar < 0)
            return {};
        start = static_cast<int>(bar) + 1;
    }
    // Text after the last "|" is returned as a field too, though CaptionsHeld does not count it.
    const qsizetype end = captions.indexOf(kSeparator, start);
    return captions.mid(start, end < 0 ? -1 : end - start);
}

int CaptionsHeld(const QString &captions)
{
    return static_cast<int>(captions.count(kSeparator));
}

bool ReplaceCaption(QString &captions, int index, const QString &value)
{
    // An index below the count of bars guarantees that each search below finds one.
    if (index < 0 || index >= CaptionsHeld(captions) || value.contains(kSeparator))
        return false;
    qsizetype start = 0;
    for (int k = 0; k < index; ++k)
        start = captions.indexOf(kSeparator, start) + 1;
    const qsizetype end = captions.indexOf(kSeparator, start);
    captions.replace(start, end - start, value);
    return true;
}

} // namespace tabstrip
