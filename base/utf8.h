// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// UTF-8, for the plain C++ parts that read characters from text or write
// them into it.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

// One character of UTF-8 text from `at` (below text.size()): its code point
// and its length in bytes. A byte that does not start a well-formed character
// (overlong forms, surrogates and anything past U+10FFFF are not) reads as
// U+FFFD, one byte long.
inline std::pair<char32_t, std::size_t> ReadUtf8(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t size = 0;
    char32_t cp = 0;
    char32_t least = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
        size = 2, cp = lead & 0x1f, least = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        size = 3, cp = lead & 0x0f, least = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        size = 4, cp = lead & 0x07, least = 0x10000;
    } else {
        return {0xfffd, 1};
    }
    if (at + size > text.size())
        return {0xfffd, 1};
    for (std::size_t k = 1; k < size; ++k) {
        const auto c = static_cast<unsigned char>(text[at + k]);
        if ((c & 0xc0) != 0x80)
            return {0xfffd, 1};
        cp = (cp << 6) | (c & 0x3f);
    }
    if (cp < least || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff))
        return {0xfffd, 1};
    return {cp, size};
}

// Appends code point `cp` (at most U+10FFFF) to `out` as UTF-8.
inline void AppendUtf8(std::string &out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xc0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xe0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    }
}
