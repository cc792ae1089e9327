// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// tarrowin-solve --stats FILE: the statistics of a rounds file, as the
// game's statistics window shows them.

#include <span>
#include <string_view>

// args are the arguments after --stats. Status 0 when printed, 1 when the
// file cannot be read or the output written, 2 for wrong arguments.
int RunStats(std::span<const std::string_view> args);
