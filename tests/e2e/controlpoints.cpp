// SPDX-License-Identifier: GPL-3.0-or-later
// Prints where the main window's controls, its menu entries and the dialogs'
// controls are on this display, one a line: "NAME X Y WIDTH HEIGHT" in
// pixels, the main window's relative to that window (which covers the
// screen), each dialog's relative to that dialog. The real-window checks
// click and look at these places.
// Usage: controlpoints
#include "controls/button/buttonex.h"
#include "controls/gauge/clockgauge.h"
#include "controls/tabstrip/tabstrip.h"
#include "ui/dialogs/aboutdialog.h"
#include "ui/dialogs/manualsetupdialog.h"
#include "ui/dialogs/settingsdialog.h"
#include "ui/main/mainwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTextStream>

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
    QTextStream out(stdout);
    auto print = [&](const QString &name, const QRect &r) {
        out << name << ' ' << r.x() << ' ' << r.y() << ' ' << r.width() << ' ' << r.height() << '\n';
    };
    auto place = [&](const QString &name, const QWidget *control) {
        print(name, QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size()));
    };

    {
        MainWindow w(Settings::builtIn(), std::make_unique<Silent>());
        // Places the client area below the menu bar, as showing the window would.
        w.QWidget::layout()->activate();
        auto named = [&](const QString &name) { return w.findChild<QWidget *>(name); };
        for (int i = 0; i < kTileCount; ++i)
            place(QStringLiteral("btnPick%1").arg(i), named(QStringLiteral("btnPick(%1)").arg(i)));
        for (int i = 0; i < kSlotCount; ++i)
            place(QStringLiteral("Label2_%1").arg(i), named(QStringLiteral("Label2(%1)").arg(i)));
        for (const char *name : {"lbTarget", "Command1", "cmdAnswer", "LBa", "List1", "cp1"})
            place(QString::fromLatin1(name), named(QString::fromLatin1(name)));

        const QMenuBar *bar = w.menuBar();
        const QPoint at = bar->mapTo(&w, QPoint(0, 0));
        for (const char *name : {"mnuSettings", "mnuSetup", "mnuAbout"})
            print(QString::fromLatin1(name),
                  bar->actionGeometry(w.findChild<QAction *>(QString::fromLatin1(name))).translated(at));
    }
    {
        SettingsDialog s;
        const QWidget *strip = s.tabs->TabRow();
        const QPoint at = strip->mapTo(&s, QPoint(0, 0));
        print(QStringLiteral("settings.Timing"),
              QRect(at.x() + s.tabs->TabLeft(1), at.y(), s.tabs->TabWidth(1), strip->height()));
        place(QStringLiteral("settings.Combo1"), s.timeList);
        place(QStringLiteral("settings.OK"), s.buttons[1]);
    }
    {
        ManualSetupDialog m;
        for (int i = 0; i < ManualSetupDialog::kLabels; ++i)
            place(QStringLiteral("manual.l1_%1").arg(i), m.numberLabels[i]);
        place(QStringLiteral("manual.Text1"), m.targetEdit);
        place(QStringLiteral("manual.Command1"), m.findButton);
    }
    {
        AboutDialog a;
        place(QStringLiteral("about.Label4"), a.mailLink);
        place(QStringLiteral("about.Label6"), a.webLink);
        place(QStringLiteral("about.OK"), a.okButton);
    }
    return 0;
}
