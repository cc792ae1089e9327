// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>

// A whole file as bytes; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path &path);

// Replaces the file's content with `text`, byte for byte, creating it when
// it does not exist.
void WriteFile(const std::filesystem::path &path, const std::string &text);

// What a path is, without following it: its type, and its link target or
// its size and content, to tell whether something changed it.
std::string PathFingerprint(const std::filesystem::path &path);
