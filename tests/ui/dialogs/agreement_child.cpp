// SPDX-License-Identifier: GPL-3.0-or-later
// agreement_child accept|decline|close|escape
//
// Runs the program's start-up with the real agreement dialog under the
// offscreen platform and answers the dialog as told. Prints "main window"
// when the start-up gets as far as showing the main window. The agreement
// tests run it as a child process because declining ends the process.
#include "controls/button/buttonex.h"
#include "core/startup.h"
#include "ui/dialogs/agreementdialog.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

void Answer(const QString &how)
{
    auto *dialog = qobject_cast<AgreementDialog *>(QApplication::activeModalWidget());
    if (!dialog) {
        QTimer::singleShot(10, [how] { Answer(how); });
        return;
    }
    if (how == "accept" || how == "decline") {
        QTest::mouseClick(dialog->choices[how == "accept" ? 0 : 1], Qt::LeftButton);
        QTest::mouseClick(dialog->continueButton, Qt::LeftButton);
    } else if (how == "close") {
        dialog->close();
    } else {
        QTest::keyClick(dialog, Qt::Key_Escape);
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QString how = QString::fromLocal8Bit(argv[1]);
    QTimer::singleShot(0, [how] { Answer(how); });
    Main(StartupWindows{
        .showAgreement = ShowAgreement,
        .showMainWindow = [](const GameSettings &) { std::puts("main window"); },
    });
    return 0;
}
