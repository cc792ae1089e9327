// SPDX-License-Identifier: GPL-3.0-or-later
// main() for tests that need a QApplication. It forces the offscreen
// platform (test discovery runs the binary without the ctest environment),
// points the config and runtime folders at private temporary folders, so
// no test reads or writes the real user's settings, and puts English in
// force, as the sources write it (a test of another language installs that
// language and English again after it).
#include "ui/language.h"

#include "tests/support/privatefolders.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    UsePrivateFolders(home.path());

    QApplication app(argc, argv);
    language::Install(language::kSourceLanguage);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
