// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/settingsvalues.h"

// Reads leading digits and stops at anything else, so "12a" gives 12; the size check comes before
// multiplying, which keeps the result below 1,000,000,000 and within int. RefilledTarget()
// therefore treats "", "000" and "abc" alike.
int TargetNumber(std::string_view text)
{
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9' || n > 99'999'999)
            break;
        n = n * 10 + (c - '0');
    }
    return n;
}

std::string RefilledTarget(std::string_view text, std::string_view fallback)
{
    return TargetNumber(text) == 0 ? std::string(fallback) : std::string(text);
}
