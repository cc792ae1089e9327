// The game.
#include "ui/dialogs/aboutdialog.h"
#include "ui/dialogs/agreementdialog.h"
#include "ui/dialogs/manualsetupdialog.h"
#include "ui/dialogs/settingsdialog.h"
#include "core/startup.h"
#include "ui/main/mainwindow.h"

#include <QApplication>
#include <QPointer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    int status = 0;
    {
        QApplication app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("tarrowin"));

        // The window deletes itself once closed.
        QPointer<MainWindow> window;
        Main(StartupWindows{
            .showAgreement = ShowAgreement,
            .showMainWindow =
                [&window](const GameSettings &settings) {
                    window = new MainWindow(settings);
                    MainWindow *main = window;
                    main->setDialogs(MainWindowDialogs{
                        .showSettings = [main] { ShowSettingsDialog(*main); },
                        .showManualSetup = [main] { return ShowManualSetupDialog(main); },
                        .showAbout = [main] { ShowAboutDialog(main); },
                    });
                    main->show();
                },
        });
        status = QApplication::exec();
        // A close deletes the window later; that deletion may still be queued.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete window.data();
    }
    // The audio library has been seen to abort in its own teardown during
    // static destruction; everything of ours is closed and saved by now.
    std::fflush(nullptr);
    std::_Exit(status);
}
