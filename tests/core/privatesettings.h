// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/tempdir.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

// A settings folder of the test's own: XDG_CONFIG_HOME points at a fresh
// temporary folder while the object lives, so the store's file is private.
struct PrivateSettings
{
    TempDir home;
    ScopedEnv config{"XDG_CONFIG_HOME", home.path().string()};

    std::filesystem::path file() const { return home.path() / "tarrowin" / "settings.conf"; }

    void write(const std::string &text) const
    {
        std::filesystem::create_directories(file().parent_path());
        std::ofstream(file(), std::ios::binary | std::ios::trunc) << text;
    }

    std::string read() const
    {
        std::ifstream in(file(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

// Runs body in a child process and returns its pid.
template <typename Body> pid_t Spawn(Body body)
{
    pid_t pid = fork();
    if (pid == 0) {
        body();
        _exit(0);
    }
    return pid;
}
