// The game.
#include "ui/dialogs/aboutfrm.h"
#include "ui/dialogs/eulafrm.h"
#include "ui/dialogs/manualfrm.h"
#include "ui/dialogs/settingfrm.h"
#include "core/startup.h"
#include "ui/main/twfrm.h"
#include "app/commandline/commandline.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

namespace {

CommandLine GameCommandLine()
{
    return CommandLine(
        QStringLiteral("tarrowin"),
        QStringLiteral("Tarrowin, a numbers puzzle: reach the target from six tiles before the clock "
                       "runs out.\nTakes no arguments besides the options below."));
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

} // namespace

int main(int argc, char **argv)
{
    if (const std::optional<int> answered = GameCommandLine().answerHelpOrVersion(argc, argv))
        return *answered;
    int status = 0;
    {
        QApplication app(argc, argv);
        if (const std::optional<int> refused = GameCommandLine().refuseArguments(QApplication::arguments()))
            return *refused;
        SetIdentity();

        Main(StartupWindows{
            .showAgreement = ShowAgreement,
            .showMainWindow =
                [] {
                    TWfrm &main = MainForm();
                    main.SetDialogs(TWfrmDialogs{
                        .showSettings = [] { ShowSettingFrm(ExistingMainForm()); },
                        .showManualSetup = [] { ShowManualFrm(ExistingMainForm()); },
                        .showAbout = [] { ShowAboutFrm(ExistingMainForm()); },
                    });
                    main.show();
                },
        });
        status = QApplication::exec();
        // The closed main window is deleted once nothing that yields is left
        // on its stack; that deletion is still queued here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete ExistingMainForm();
    }
    // The audio library has been seen to abort in its own teardown during
    // static destruction; everything of ours is closed and saved by now.
    std::fflush(nullptr);
    std::_Exit(status);
}
