// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The command line the Qt programs share: -h/--help prints the help and
// -v/--version "PROGRAM VERSION" on standard output, both with status 0.
// They are answered from argv before the application object exists, so
// neither needs a display; so is a refusal of what a program does not take,
// once Qt's own options (-platform, -display, -style...) are set aside.
class CommandLine
{
public:
    // description: the lines under the usage line. arguments: what follows
    // "[options]" in the usage line ("FORM.json"), empty for nothing.
    // options: the program's own, besides --help and --version.
    CommandLine(QString program, QString description, QString arguments = {},
                QList<QCommandLineOption> options = {});

    // The help: usage line, description, options.
    QString helpText() const;

    // Status 0 after printing the help or the version when argv asks for
    // one; nothing when the program should go on.
    std::optional<int> answerHelpOrVersion(int argc, const char *const *argv) const;

    // For a program that takes nothing beyond Qt's own options: status 2
    // after the complaint and the help on standard error when argv holds
    // anything else; nothing when it does not. Needs no application object.
    std::optional<int> refuseArguments(int argc, const char *const *argv) const;

    // argv without Qt's own options and their values, as the application
    // object would leave it (the program's name first).
    static QStringList withoutQtOptions(int argc, const char *const *argv);

    // The value given to one of the program's own options; null when it was
    // not given. For a command line refuseArguments let pass.
    QString optionValue(int argc, const char *const *argv, const QString &name) const;

    // Status 2 after "PROGRAM: complaint" and the help on standard error.
    int refuse(const QString &complaint) const;

private:
    QString program_;
    QString description_;
    QString arguments_;
    QList<QCommandLineOption> options_;
};
