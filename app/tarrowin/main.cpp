// SPDX-License-Identifier: GPL-3.0-or-later
// The game.
#include "app/commandline/commandline.h"
#include "app/tarrowin/displaywatch.h"
#include "core/gamecode.h"
#include "core/startup.h"
#include "records/roundstore.h"
#include "ui/dialogs/agreementdialog.h"
#include "ui/dialogs/codedialog.h"
#include "ui/dialogs/dialogservices.h"
#include "ui/dialogs/gamedialogs.h"
#include "ui/language.h"
#include "ui/main/mainwindow.h"

#include <QApplication>
#include <QIcon>
#include <QStandardPaths>

#include <memory>

namespace {

CommandLine GameCommandLine()
{
    return CommandLine(
        QStringLiteral("tarrowin"),
        //: tarrowin --help: the lines under the usage line
        QCoreApplication::translate(
            "GameCommandLine", "Tarrowin, a numbers puzzle: reach the target from six tiles before the clock "
                               "runs out.\nTakes no arguments besides the options below."),
        QString(),
        {QCommandLineOption(
            QStringLiteral("code"),
            //: tarrowin --help: what --code does; "Play a code" is the menu entry
            QCoreApplication::translate(
                "GameCommandLine", "Start with the round of a game code (TW-...), as \"Play a code\" does."),
            //: tarrowin --help: what follows --code, in capitals
            QCoreApplication::translate("GameCommandLine", "CODE"))});
}

// The application id the menu entry, the icon and the metainfo share.
void SetIdentity()
{
    QApplication::setApplicationName(QStringLiteral("tarrowin"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tarrowin.Tarrowin"));
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
}

// The record of rounds: rounds.jsonl in the per-user data folder
// ($XDG_DATA_HOME/tarrowin by default).
QString RoundsFile()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        return {};
    return QString::fromStdString(records::RoundsFilePath(folder.toStdString()));
}

// The command line's answer, if it asks for one (the help, the version, a
// refusal), and the round of --code. Answered in the player's language,
// before anything needs a display.
std::optional<int> AnswerCommandLine(int argc, char **argv, std::optional<CodedRound> &codeRound)
{
    if (argc < 2)
        return std::nullopt;
    // An application object without a display, for the catalogues; named
    // so that the help's usage line names the program.
    int coreArgc = 1;
    char name[] = "tarrowin";
    char *coreArgv[] = {name, nullptr};
    QCoreApplication core(coreArgc, coreArgv);
    language::InstallDesktopLanguage();

    const CommandLine commandLine = GameCommandLine();
    if (const std::optional<int> answered = commandLine.answerHelpOrVersion(argc, argv))
        return answered;
    if (const std::optional<int> refused = commandLine.refuseArguments(argc, argv))
        return refused;
    if (const QString code = commandLine.optionValue(argc, argv, QStringLiteral("code")); !code.isNull()) {
        const GameCodeReading reading = ReadGameCode(code.toStdString());
        if (!reading.round)
            // English keeps the command line's own wording; a translation
            // words it as the window does.
            return commandLine.refuse(language::Translated()
                                          ? CodeProblemText(reading.problem)
                                          : QString::fromStdString(GameCodeProblemText(reading.problem)));
        codeRound = reading.round;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char **argv)
{
    std::optional<CodedRound> codeRound;
    if (const std::optional<int> answered = AnswerCommandLine(argc, argv, codeRound))
        return *answered;
    DisplayWatch watch;
    QApplication app(argc, argv);
    watch.opened();
    language::InstallDesktopLanguage();
    SetIdentity();
    KeepKeyboardOnModalWindows();

    std::unique_ptr<MainWindow> window;
    Main(StartupWindows{
        .showAgreement = OpenAgreement,
        .showMainWindow =
            [&window, &codeRound](const GameSettings &settings) {
                window = std::make_unique<MainWindow>(settings);
                const QString rounds = RoundsFile();
                window->setRoundsFile(rounds.toStdString());
                window->setDialogs(GameDialogs(rounds));
                // Full screen unless the player chose a window (F11); the
                // choice and the window's size are kept for the next start.
                QObject::connect(window.get(), &MainWindow::placementChanged,
                                 [](const WindowPlacement &p) { Settings().storeWindowPlacement(p); });
                window->showInMode(Settings().loadWindowPlacement());
                if (codeRound)
                    window->playCode(codeRound->numbers, codeRound->target);
                // The keyboard is the game's from the start, also where
                // no window manager hands it over.
                window->activateWindow();
            },
        // Declined: the agreement was the only window, and nothing was
        // stored.
        .end = [] { QCoreApplication::quit(); },
    });
    const int status = QApplication::exec();
    window.reset(); // its round recorded, its sound stopped, before the application goes
    return status;
}
