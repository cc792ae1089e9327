// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Captions with access keys: an "&" marks the character after it as the
// access key and is not shown; "&&" shows one "&".

#include <QString>

#include <vector>

namespace platform {

struct PrefixText
{
    QString shown;               // the text as it appears
    std::vector<int> underlined; // indexes into `shown` of the marked characters
};

// Every single "&" is dropped and marks the next character; "&&" becomes
// "&"; an "&" at the very end is dropped.
PrefixText ParsePrefixText(const QString &text);

} // namespace platform
