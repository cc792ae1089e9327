// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How many numbers an answer's text uses: its runs of digits.

#include <cctype>
#include <string>

inline int NumbersIn(const std::string &text)
{
    int count = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        count += std::isdigit(static_cast<unsigned char>(text[k])) &&
                 (k == 0 || !std::isdigit(static_cast<unsigned char>(text[k - 1])));
    }
    return count;
}
