// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What tarrowin-solve --census prints: the table by number of large tiles,
// and the per-board counts as CSV.

#include <string>
#include <vector>

#include "solver/census.h"

// The table: boards, games and the games each search solves, by number of
// large tiles, then the totals.
std::string CensusTable(const std::vector<solver::BoardCounts> &counts);

// Writes the per-board counts to path; false after a message on standard
// error that starts with program.
bool WriteCensusCsv(const std::string &path, const std::vector<solver::BoardCounts> &counts,
                    const char *program);
