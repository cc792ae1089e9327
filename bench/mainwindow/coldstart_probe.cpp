// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the main window as the game does and ends the process as soon as
// the window has been painted once; coldstart.sh times whole runs of it.
#include "ui/main/mainwindow.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

class FirstPaint : public QObject
{
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                std::fflush(nullptr);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    MainWindow w;
    FirstPaint probe;
    w.centralWidget()->installEventFilter(&probe);
    w.show();
    return QApplication::exec();
}
