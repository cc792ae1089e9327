// The game.
#include "ui/dialogs/eulafrm.h"
#include "core/startup.h"
#include "ui/main/twfrm.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    int status = 0;
    {
        QApplication app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("tarrowin"));

        Main(StartupWindows{
            .showAgreement = ShowAgreement,
            .showMainWindow = [] { MainForm().show(); },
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
