// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every language the game speaks, English first, for the checks that go
// through each of them (that the game has a catalogue for just these is a
// test of its own), and a test's name for a language at a window size.

#include <QSize>
#include <QString>

#include <array>
#include <string>
#include <tuple>

inline constexpr std::array<const char *, 8> kGameLanguages{"en", "de", "fr", "es",
                                                            "it", "nl", "pl", "pt_BR"};

// "de_800x600", for a test's parameter of a language and a size.
template <typename Info> std::string LanguageAtSizeName(const Info &info)
{
    const QSize size = std::get<1>(info.param);
    return QStringLiteral("%1_%2x%3")
        .arg(QLatin1String(std::get<0>(info.param)))
        .arg(size.width())
        .arg(size.height())
        .toStdString();
}
