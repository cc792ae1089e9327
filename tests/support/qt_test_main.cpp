// SPDX-License-Identifier: GPL-3.0-or-later
// main() for tests that need a QApplication. It forces the offscreen
// platform (test discovery runs the binary without the ctest environment),
// points the config and runtime folders at private temporary folders, so
// no test reads or writes the real user's settings, and puts English in
// force, as the sources write it (a test of another language installs that
// language and English again after it).
#include "ui/language.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    QDir(home.path()).mkpath("config");
    QDir(home.path()).mkpath("runtime");
    QFile::setPermissions(home.path() + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (home.path() + "/runtime").toLocal8Bit());

    QApplication app(argc, argv);
    language::Install(language::kSourceLanguage);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
