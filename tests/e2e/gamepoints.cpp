// Prints where the main window's controls are on this display, one control a
// line: "NAME X Y WIDTH HEIGHT" in pixels relative to the window, which covers
// the screen. The real-window checks click and look at these places.
// Usage: gamepoints
#include "ui/main/twfrm.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTextStream>

#include "controls/gauge/bkcprog.h"

#include <cstdio>

namespace {

// The layout needs no sound.
class Silent : public platform::SoundOutput
{
public:
    void Play(std::shared_ptr<const platform::PcmAudio>) override {}
    void Purge() override {}
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TWfrm w(std::make_unique<Silent>());
    // Places the client area below the menu bar, as showing the window would.
    w.QWidget::layout()->activate();
    QTextStream out(stdout);
    auto print = [&](const QString &name, const QWidget *control) {
        const QPoint at = control->mapTo(&w, QPoint(0, 0));
        out << name << ' ' << at.x() << ' ' << at.y() << ' ' << control->width() << ' ' << control->height() << '\n';
    };
    for (int i = 0; i < kTileCount; ++i)
        print(QStringLiteral("btnPick%1").arg(i), w.btnPick[i]);
    for (int i = 0; i < kSlotCount; ++i)
        print(QStringLiteral("Label2_%1").arg(i), w.Label2[i]);
    print(QStringLiteral("lbTarget"), w.lbTarget);
    print(QStringLiteral("Command1"), w.Command1);
    print(QStringLiteral("cmdAnswer"), w.cmdAnswer);
    print(QStringLiteral("LBa"), w.LBa);
    print(QStringLiteral("List1"), w.List1);
    print(QStringLiteral("cp1"), w.cp1);
    return 0;
}
