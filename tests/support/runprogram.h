// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/filetext.h"

#include <filesystem>
#include <string>
#include <vector>

// What a program run by a test left behind.
struct ProgramResult
{
    int status = -1; // the exit status; -1 when it did not exit normally
    std::string out;
    std::string err;
};

// Where a run's standard input comes from and its standard output goes.
struct ProgramStreams
{
    std::string input;      // written to standard input, unless inputPath is set
    std::string inputPath;  // standard input opened from this path instead
    std::string outputPath; // standard output written here instead of captured
};

// Runs `program` with `args` in a child process and waits for it. Standard
// error is always captured; standard output too unless it goes to a path.
ProgramResult RunProgram(const std::string &program, const std::vector<std::string> &args,
                         const ProgramStreams &streams = {});
