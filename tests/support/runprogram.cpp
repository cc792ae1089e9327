// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/runprogram.h"

#include "tests/support/tempdir.h"

#include <fcntl.h>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

// Runs a program to its end with its standard streams tied to files. Files, unlike pipes, cannot
// fill up and block the child while the parent waits. The input is written before the fork and the
// captured output is read after the wait, while the temporary folder still exists.
ProgramResult RunProgram(const std::string &program, const std::vector<std::string> &args,
                         const ProgramStreams &streams)
{
    TempDir dir;
    const std::filesystem::path inPath =
        streams.inputPath.empty() ? dir.path() / "in" : std::filesystem::path(streams.inputPath);
    const std::filesystem::path outPath =
        streams.outputPath.empty() ? dir.path() / "out" : std::filesystem::path(streams.outputPath);
    const std::filesystem::path errPath = dir.path() / "err";
    if (streams.inputPath.empty())
        std::ofstream(inPath, std::ios::binary) << streams.input;

    // The pointers in argv lead into these strings, so `own` must not change once argv is filled.
    std::vector<std::string> own{program};
    own.insert(own.end(), args.begin(), args.end());
    std::vector<char *> argv;
    for (std::string &a : own)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open(inPath.c_str(), O_RDONLY);
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0)
            _exit(127);
        // execv does not search PATH and returns only on failure; the child then ends with 127, as
        // it does when a stream cannot be set up.
        execv(argv[0], argv.data());
        _exit(127);
    }
    ProgramResult result;
    int status = 0;
    // A child ended by a signal fails WIFEXITED and leaves the status at -1.
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        result.status = WEXITSTATUS(status);
    if (streams.outputPath.empty())
        result.out = ReadFile(outPath);
    result.err = ReadFile(errPath);
    return result;
}
