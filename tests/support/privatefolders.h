// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

// Points the config and runtime folders at folders under `home`, so that no
// test reads or writes the real user's settings. The runtime folder is the
// owner's alone, as Qt wants it.
inline void UsePrivateFolders(const QString &home)
{
    QDir(home).mkpath("config");
    QDir(home).mkpath("runtime");
    QFile::setPermissions(home + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_CONFIG_HOME", (home + "/config").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (home + "/runtime").toLocal8Bit());
}
