// SPDX-License-Identifier: GPL-3.0-or-later
// The game.
#include "app/commandline/commandline.h"
#include "app/tarrowin/displaywatch.h"
#include "app/tarrowin/warmup.h"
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
#include <QEvent>
#include <QIcon>
#include <QPixmap>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <functional>
#include <initializer_list>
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

// The window icon in the given sizes. Each size is decoded when it is
// added, and the window system is handed every size again when a window is
// shown.
QIcon GameIcon(std::initializer_list<int> sizes)
{
    QIcon icon;
    for (int size : sizes)
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}

// The application id the menu entry, the icon and the metainfo share. The
// icon starts with its 48 px size alone (`icon48`), so that the others do
// not delay the first frame (SetFullIcon).
void SetIdentity(const QImage &icon48)
{
    QApplication::setApplicationName(QStringLiteral("tarrowin"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tarrowin.Tarrowin"));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon48)));
}

void SetFullIcon()
{
    QApplication::setWindowIcon(GameIcon({16, 32, 48, 64, 128, 256}));
}

// Just after its first frame the window takes the keyboard and draws the
// focus on the control that has it; the other icon sizes (a couple of
// milliseconds to decode and hand to the window system) wait until that is
// done too. Task bars and window lists show the 48 px size meanwhile.
constexpr std::chrono::milliseconds kFullIconDelay{200};

// Calls `then` once, `delay` after `window` has shown its first frame: a
// widget window paints and flushes its frame while it handles its first
// expose event.
class AfterFirstFrame : public QObject
{
public:
    AfterFirstFrame(QWindow *window, std::chrono::milliseconds delay, std::function<void()> then)
        : QObject(window), delay_(delay), then_(std::move(then))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(delay_, this, [this] {
                then_();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::chrono::milliseconds delay_;
    std::function<void()> then_;
};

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
    WarmUp warmUp;
    language::InstallDesktopLanguage();
    SetIdentity(warmUp.takeFirstIcon());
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
                if (QWindow *handle = window->windowHandle())
                    new AfterFirstFrame(handle, kFullIconDelay, SetFullIcon);
                else
                    SetFullIcon();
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
