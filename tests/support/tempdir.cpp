// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/tempdir.h"

#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

// Ties a temporary folder and an environment variable to the lifetime of an object: the
// constructor makes the change and the destructor undoes it.
TempDir::TempDir()
{
    // mkdtemp overwrites the six X in place, so `templ` holds the real name afterwards.
    std::string templ = (std::filesystem::temp_directory_path() / "tarrowin-test-XXXXXX").string();
    if (!mkdtemp(templ.data()))
        throw std::runtime_error("cannot create a temporary folder");
    path_ = templ;
}

TempDir::~TempDir()
{
    // With an error code remove_all reports a failed removal without throwing out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

ScopedEnv::ScopedEnv(const char *name, const std::string &value) : name_(name)
{
    // The old value is copied before setenv, which may invalidate the pointer getenv gave.
    if (const char *old = std::getenv(name)) {
        old_ = old;
        hadOld_ = true;
    }
    setenv(name, value.c_str(), 1);
}

ScopedEnv::~ScopedEnv()
{
    if (hadOld_)
        setenv(name_.c_str(), old_.c_str(), 1);
    else
        unsetenv(name_.c_str());
}
