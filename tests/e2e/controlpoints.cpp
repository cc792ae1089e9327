// SPDX-License-Identifier: GPL-3.0-or-later
// Prints where the main window's controls, its menu entries and the dialogs'
// controls are on this display, one a line: "NAME X Y WIDTH HEIGHT" in the
// display's own pixels (device pixels, so QT_SCALE_FACTOR is taken into
// account), the main window's relative to the top-left of that window's
// client area as the window system reports it (inside any frame, the menu
// bar included; what `xwininfo` calls the window), each dialog's relative to
// that dialog. The real-window checks click and look at these places.
//
// The windows are laid out in the desktop's language (LANGUAGE, ...), as
// the game lays them out. The main window's controls are found by their
// names in the window's definition; a name with an index, "btnPick(3)", is printed without the
// brackets, "btnPick3" ("Label2_3" where the name ends in a digit). Besides
// the controls, "menuBar" is the menu bar and "client" the area below it
// that the layout fills.
//
// Usage: controlpoints [--client WIDTHxHEIGHT]
//   Without --client the main window covers the screen, as it does full
//   screen, and the dialogs' places follow. With it, the main window is laid
//   out for a client area of that many pixels and only its places are
//   printed.
#include "controls/button/buttonex.h"
#include "controls/tabstrip/tabstrip.h"
#include "ui/dialogs/aboutdialog.h"
#include "ui/dialogs/manualchoice.h"
#include "ui/dialogs/manualsetupdialog.h"
#include "ui/dialogs/settingsdialog.h"
#include "ui/language.h"
#include "ui/main/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>
#include <optional>

namespace {

// The layout needs no sound.
class Silent : public platform::SoundOutput
{
public:
    void Play(std::shared_ptr<const platform::PcmAudio>) override {}
    void Purge() override {}
};

// "btnPick(3)" -> "btnPick3", "Label2(3)" -> "Label2_3": names a shell can
// use as they are.
QString PrintedName(const QString &objectName)
{
    static const QRegularExpression indexed(QStringLiteral("^(.*)\\((\\d+)\\)$"));
    const QRegularExpressionMatch m = indexed.match(objectName);
    if (!m.hasMatch())
        return objectName;
    const QString base = m.captured(1);
    return base + (base.back().isDigit() ? QStringLiteral("_") : QString()) + m.captured(2);
}

std::optional<QSize> ParseSize(const QString &text)
{
    static const QRegularExpression size(QStringLiteral("^(\\d+)x(\\d+)$"));
    const QRegularExpressionMatch m = size.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    return QSize(m.captured(1).toInt(), m.captured(2).toInt());
}

// The main window's controls, by their names in the window's definition.
QStringList MainWindowControls()
{
    QStringList names{
        QStringLiteral("Picture4"),   QStringLiteral("lbTarget"),    QStringLiteral("lbinst"),
        QStringLiteral("Command1"),   QStringLiteral("cmdAnswer"),   QStringLiteral("LBa"),
        QStringLiteral("List1"),      QStringLiteral("cp1"),         QStringLiteral("answerEntry"),
        QStringLiteral("answerEdit"), QStringLiteral("checkButton"), QStringLiteral("resultLine"),
        QStringLiteral("bestLine"),   QStringLiteral("shareButton"), QStringLiteral("codeLine")};
    for (int i = 0; i < kSlotCount; ++i)
        names << QStringLiteral("Label2(%1)").arg(i);
    for (int i = 0; i < kTileCount; ++i)
        names << QStringLiteral("btnPick(%1)").arg(i);
    for (int i = 0; i < 6; ++i)
        names << QStringLiteral("operator(%1)").arg(i);
    for (int i = 0; i < 5; ++i)
        names << QStringLiteral("step(%1)").arg(i);
    return names;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    language::InstallDesktopLanguage();
    QTextStream out(stdout);
    QTextStream err(stderr);

    std::optional<QSize> client;
    const QStringList args = QApplication::arguments().mid(1);
    if (args.size() == 2 && args[0] == QLatin1String("--client"))
        client = ParseSize(args[1]);
    if (!args.isEmpty() && (!client || client->isEmpty())) {
        err << "usage: controlpoints [--client WIDTHxHEIGHT]\n";
        return 2;
    }

    // Places are worked out in Qt's pixels and printed in the display's.
    double scale = 1;
    auto print = [&](const QString &name, const QRect &r) {
        const QRect d(QPoint(qRound(r.x() * scale), qRound(r.y() * scale)),
                      QSize(qRound(r.width() * scale), qRound(r.height() * scale)));
        out << name << ' ' << d.x() << ' ' << d.y() << ' ' << d.width() << ' ' << d.height() << '\n';
    };
    auto place = [&](const QString &name, const QWidget *control) {
        print(name, QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size()));
    };

    int status = 0;
    {
        MainWindow w(Settings::builtIn(), std::make_unique<Silent>());
        scale = w.devicePixelRatioF();
        if (client) {
            const QSize asked(qRound(client->width() / scale), qRound(client->height() / scale));
            w.resize(asked);
            if (w.size() != asked)
                err << "controlpoints: the window takes no less than " << w.minimumWidth() * scale << 'x'
                    << w.minimumHeight() * scale << " pixels\n";
        }
        // Places the client area below the menu bar and lays the controls
        // out for it, as showing the window (and each resize) would.
        w.QWidget::layout()->invalidate();
        w.QWidget::layout()->activate();
        w.layOut();

        place(QStringLiteral("menuBar"), w.menuBar());
        place(QStringLiteral("client"), w.centralWidget());
        for (const QString &name : MainWindowControls()) {
            if (const QWidget *control = w.findChild<QWidget *>(name)) {
                place(PrintedName(name), control);
            } else {
                err << "controlpoints: the main window has no control " << name << '\n';
                status = 1;
            }
        }
        const QMenuBar *bar = w.menuBar();
        const QPoint at = bar->mapTo(&w, QPoint(0, 0));
        for (const QString &name :
             {QStringLiteral("mnuExit"), QStringLiteral("mnuSettings"), QStringLiteral("mnuSetup"),
              QStringLiteral("mnuToday"), QStringLiteral("mnuCode"), QStringLiteral("mnuAbout"),
              QStringLiteral("mnuStatistics")}) {
            if (QAction *action = w.findChild<QAction *>(name)) {
                print(name, bar->actionGeometry(action).translated(at));
            } else {
                err << "controlpoints: the main window has no menu entry " << name << '\n';
                status = 1;
            }
        }
    }
    if (client)
        return status;

    scale = 1;
    // The dialogs' controls, found by their names in the dialogs' window
    // definitions.
    auto placeNamed = [&](const QString &printed, const QWidget &dialog, const QString &name) {
        if (const QWidget *control = dialog.findChild<QWidget *>(name)) {
            place(printed, control);
        } else {
            err << "controlpoints: a dialog has no control " << name << '\n';
            status = 1;
        }
    };
    {
        SettingsDialog s;
        scale = s.devicePixelRatioF();
        if (const auto *tabs = s.findChild<TabStrip *>(QStringLiteral("LightTab1"))) {
            const QWidget *strip = tabs->TabRow();
            const QPoint at = strip->mapTo(&s, QPoint(0, 0));
            print(QStringLiteral("settings.Timing"),
                  QRect(at.x() + tabs->TabLeft(1), at.y(), tabs->TabWidth(1), strip->height()));
        } else {
            err << "controlpoints: the settings have no tab strip\n";
            status = 1;
        }
        placeNamed(QStringLiteral("settings.Combo1"), s, QStringLiteral("Combo1"));
        placeNamed(QStringLiteral("settings.OK"), s, QStringLiteral("ButtonEx1(1)"));
    }
    {
        ManualSetupDialog m;
        for (int i = 0; i < kManualLabels; ++i)
            placeNamed(QStringLiteral("manual.l1_%1").arg(i), m, QStringLiteral("l1(%1)").arg(i));
        placeNamed(QStringLiteral("manual.Text1"), m, QStringLiteral("Text1"));
        placeNamed(QStringLiteral("manual.Command1"), m, QStringLiteral("Command1"));
    }
    {
        AboutDialog a;
        placeNamed(QStringLiteral("about.Label4"), a, QStringLiteral("Label4"));
        placeNamed(QStringLiteral("about.Label6"), a, QStringLiteral("Label6"));
        placeNamed(QStringLiteral("about.OK"), a, QStringLiteral("ButtonEx1"));
    }
    return status;
}
