// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The manual setup's numbers and target, apart from its widgets.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The 24 number labels copy the board: two rows of 1 to 10, then 25, 50, 75
// and 100.
inline constexpr int kManualLabels = 24;
inline constexpr int kManualPicks = 6;
int ManualLabelNumber(int index);

// ChosenNumbers as the dialog hands it over: the selected labels' numbers in
// label order (not in the order they were clicked), then the closing 0.
std::vector<int32_t> ChosenInLabelOrder(const std::array<bool, kManualLabels> &selected);

// The target box takes up to nine digits, so every target it can hold fits a
// 32-bit number and the game reads back exactly what was typed.
inline constexpr int kManualTargetDigits = 9;
inline constexpr int32_t kManualTargetMinimum = 101;
inline constexpr std::string_view kManualTargetDefault = "101";

// The number in the target box; nullopt when it is empty or holds anything
// but up to nine digits.
std::optional<int32_t> ManualTarget(std::string_view text);
