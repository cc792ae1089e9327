// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline/commandline.h"

#include "core/version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <utility>

namespace {

const QString kHelp = QStringLiteral("help");
const QString kVersion = QStringLiteral("version");

void SetUp(QCommandLineParser &parser, const QString &description, const QString &arguments,
           const QList<QCommandLineOption> &options)
{
    parser.setApplicationDescription(description);
    // Qt's own options are single-dash words (-platform, -reverse, -style):
    // read as bundles of letters, their h or v would pass for -h or -v.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(
        QCommandLineOption({QStringLiteral("h"), kHelp},
                           QCoreApplication::translate("CommandLine", "Show this help and exit.")));
    parser.addOption(
        QCommandLineOption({QStringLiteral("v"), kVersion},
                           QCoreApplication::translate("CommandLine", "Show the version and exit.")));
    parser.addOptions(options);
    if (!arguments.isEmpty())
        parser.addPositionalArgument(arguments, QString(), arguments);
}

// Written in one piece and checked, so that a closed or full output gives
// status 1 instead of a silent success.
int Print(std::FILE *to, const QString &text, int status)
{
    const QByteArray bytes = text.toLocal8Bit();
    const bool written = std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), to) ==
                         static_cast<size_t>(bytes.size());
    return std::fflush(to) == 0 && written ? status : 1;
}

} // namespace

CommandLine::CommandLine(QString program, QString description, QString arguments,
                         QList<QCommandLineOption> options)
    : program_(std::move(program)), description_(std::move(description)), arguments_(std::move(arguments)),
      options_(std::move(options))
{
}

QString CommandLine::helpText() const
{
    QCommandLineParser parser;
    SetUp(parser, description_, arguments_, options_);
    QString text = parser.helpText();
    // Without an application object the parser cannot know the program's
    // name; it is the same however the program was started.
    const qsizetype end = text.indexOf(QLatin1String(" [options]"));
    if (text.startsWith(QLatin1String("Usage: ")) && end > 0)
        text.replace(7, end - 7, program_);
    // The positional argument has no description of its own: drop the empty
    // "Arguments:" section the parser makes for it.
    const qsizetype section = text.indexOf(QLatin1String("\nArguments:\n"));
    if (section >= 0)
        text.truncate(section);
    return text;
}

std::optional<int> CommandLine::answerHelpOrVersion(int argc, const char *const *argv) const
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    SetUp(parser, description_, arguments_, options_);
    // Options this parser does not know may be Qt's own; they are checked
    // later, when Qt has taken its own out.
    parser.parse(arguments);
    if (parser.isSet(kHelp))
        return Print(stdout, helpText(), 0);
    if (parser.isSet(kVersion))
        return Print(stdout, QStringLiteral("%1 %2.%3\n").arg(program_).arg(kVersionMajor).arg(kVersionMinor),
                     0);
    return std::nullopt;
}

namespace {

// Qt's own options, which the application object and its platform plugin
// take out of argv: those followed by a value, and those that stand alone.
// Each may be written with one dash or two, a value also after "=".
const char *const kQtOptionsWithValue[] = {"platform",
                                           "platformpluginpath",
                                           "platformtheme",
                                           "plugin",
                                           "qwindowgeometry",
                                           "qwindowicon",
                                           "qwindowtitle",
                                           "session",
                                           "display",
                                           "geometry",
                                           "style",
                                           "stylesheet",
                                           "name",
                                           "title",
                                           "visual",
                                           "fn",
                                           "font",
                                           "bg",
                                           "background",
                                           "fg",
                                           "foreground",
                                           "btn",
                                           "button",
                                           "ncols",
                                           "cmap",
                                           "im",
                                           "inputstyle",
                                           "qmljsdebugger"};
const char *const kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

} // namespace

QStringList CommandLine::withoutQtOptions(int argc, const char *const *argv)
{
    QStringList kept;
    for (int i = 0; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (i == 0 || !arg.startsWith(QLatin1Char('-'))) {
            kept << arg;
            continue;
        }
        QString name = arg.mid(arg.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = name.indexOf(QLatin1Char('='));
        const bool valueAttached = equals >= 0;
        if (valueAttached)
            name.truncate(equals);
        bool qt = false;
        for (const char *option : kQtOptionsWithValue) {
            if (name == QLatin1String(option)) {
                qt = true;
                if (!valueAttached && i + 1 < argc)
                    ++i; // its value
            }
        }
        for (const char *flag : kQtFlags)
            qt = qt || (!valueAttached && name == QLatin1String(flag));
        if (!qt)
            kept << arg;
    }
    return kept;
}

std::optional<int> CommandLine::refuseArguments(int argc, const char *const *argv) const
{
    const QStringList arguments = withoutQtOptions(argc, argv);
    QCommandLineParser parser;
    SetUp(parser, description_, arguments_, options_);
    QString complaint;
    if (!parser.parse(arguments))
        complaint = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        complaint = QCoreApplication::translate("CommandLine", "unexpected argument: %1")
                        .arg(parser.positionalArguments().front());
    // An option that takes a value takes one: which of two would be meant?
    for (const QCommandLineOption &option : options_)
        if (complaint.isEmpty() && !option.valueName().isEmpty() &&
            parser.values(option.names().front()).size() > 1)
            //: A command-line option given more than once; %1 is its name ("--code")
            complaint = QCoreApplication::translate("CommandLine", "%1 is given twice")
                            .arg(QStringLiteral("--") + option.names().front());
    if (complaint.isEmpty())
        return std::nullopt;
    return refuse(complaint);
}

int CommandLine::refuse(const QString &complaint) const
{
    Print(stderr, QStringLiteral("%1: %2\n\n%3").arg(program_, complaint, helpText()), 2);
    return 2;
}

QString CommandLine::optionValue(int argc, const char *const *argv, const QString &name) const
{
    QCommandLineParser parser;
    SetUp(parser, description_, arguments_, options_);
    if (!parser.parse(withoutQtOptions(argc, argv)) || !parser.isSet(name))
        return {};
    return parser.value(name);
}
