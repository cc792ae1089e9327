// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/filetext.h"

#include <fstream>
#include <sstream>

// Reads and writes whole files in binary mode, and sums up a path as one string, so that a test
// can take the string before and after a step and compare the two.
std::string ReadFile(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path &path, const std::string &text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::string PathFingerprint(const std::filesystem::path &path)
{
    namespace fs = std::filesystem;
    // symlink_status looks at the link itself, so a link whose target is gone still reads as a
    // link and not as "nothing".
    switch (fs::symlink_status(path).type()) {
    case fs::file_type::symlink:
        return "link to " + fs::read_symlink(path).string();
    case fs::file_type::regular:
        return "file of " + std::to_string(fs::file_size(path)) + " bytes: " + ReadFile(path);
    case fs::file_type::directory:
        return "folder";
    case fs::file_type::fifo:
        return "pipe";
    case fs::file_type::not_found:
        return "nothing";
    default:
        return "other";
    }
}
