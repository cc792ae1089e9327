// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The settings dialog's rules apart from its widgets: the ranges of its
// controls and the checks of its target boxes. Plain C++, so the rules can be
// checked without a window. Reading and storing go through core/settings.h.

#include "core/settings.h"

#include <string>
#include <string_view>

// The clock tick slider, milliseconds. Its lower end is the start-up's floor
// (a lower stored tick is raised to it there), so every position is a tick
// the game will really use. Steps of 10 ms let the clock be matched to the
// music closely; a page is 100 ms.
inline constexpr int kTickSliderMin = kTickFloor;
inline constexpr int kTickSliderMax = kTickCeiling;
inline constexpr int kTickSliderStep = 10;
inline constexpr int kTickSliderPage = 100;

// The target boxes hold at most three digits; these refill an empty box.
inline constexpr int kTargetDigits = 3;
inline constexpr std::string_view kDefaultLowest = "101";
inline constexpr std::string_view kDefaultHighest = "999";

// The number in a target box (digits only, at most a few): 0 when empty.
int TargetNumber(std::string_view text);

// A target box as it is applied: an empty box or one reading 0 takes the
// fallback text, since a stored 0 would read back as "missing" and a target
// range starting at 0 is no game.
std::string RefilledTarget(std::string_view text, std::string_view fallback);

// The range check of the two target boxes; equal values are accepted.
constexpr bool TargetRangeValid(int lowest, int highest)
{
    return lowest <= highest;
}
