// The game.
#include "ui/dialogs/eulafrm.h"
#include "core/startup.h"
#include "ui/main/twfrm.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tarrowin"));

    Main(StartupWindows{
        .showAgreement = ShowAgreement,
        .showMainWindow = [] { MainForm().show(); },
    });
    return QApplication::exec();
}
