// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/manualchoice.h"

// Plain functions behind the manual setup; a label is known by its index, 0 to 23, which
// ManualLabelNumber turns into a number.
int ManualLabelNumber(int index)
{
    if (index < 0 || index >= kManualLabels)
        return 0;
    if (index < 20)
        return index % 10 + 1;
    // Index 20 gives 1 * 25 = 25, index 23 gives 4 * 25 = 100.
    return (index - 19) * 25;
}

std::vector<int32_t> ChosenInLabelOrder(const std::array<bool, kManualLabels> &selected)
{
    // Seven zeros: places without a pick stay 0, and the loop never reaches the last.
    std::vector<int32_t> chosen(kManualPicks + 1, 0);
    int k = 0;
    for (int i = 0; i < kManualLabels && k < kManualPicks; ++i)
        if (selected[static_cast<size_t>(i)])
            chosen[static_cast<size_t>(k++)] = ManualLabelNumber(i);
    return chosen;
}

std::optional<int32_t> ManualTarget(std::string_view text)
{
    if (text.empty() || text.size() > static_cast<size_t>(kManualTargetDigits))
        return std::nullopt;
    int32_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}
