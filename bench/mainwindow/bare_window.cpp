// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the game's start-up: a bare main window over the whole
// screen with a menu bar like the game's, nothing else. startup_vs_bare.sh
// times it against the game.
#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    for (const char *item : {"E&xit", "&Setting", "&Manual setup", "&About"})
        window.menuBar()->addAction(QString::fromLatin1(item));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->geometry());
    window.show();
    return QApplication::exec();
}
