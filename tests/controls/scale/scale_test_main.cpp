// SPDX-License-Identifier: GPL-3.0-or-later
// main() of the tests on screens of several device pixel ratios: the
// offscreen platform with three screens side by side, "one" (one device
// pixel per pixel), "two" (2) and "oneandhalf" (1.5), and private config and
// runtime folders as for the other widget tests.
#include "tests/support/privatefolders.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QTemporaryDir home;
    UsePrivateFolders(home.path());

    QFile screens(home.path() + "/screens.json");
    if (!screens.open(QIODevice::WriteOnly) || screens.write(R"({"screens": [
 {"name": "one", "x": 0, "y": 0, "width": 4000, "height": 3000, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
 {"name": "two", "x": 4000, "y": 0, "width": 4000, "height": 3000, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2},
 {"name": "oneandhalf", "x": 8000, "y": 0, "width": 4000, "height": 3000, "logicalDpi": 96, "logicalBaseDpi": 96,
  "dpr": 1.5}]})") < 0)
        return 1;
    screens.close();
    // The platform's arguments are separated by ':'; a temporary folder's path holds none.
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens.fileName()).toLocal8Bit());

    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
