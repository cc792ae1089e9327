// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tarrowin-preview/previews.h"

#include "platform/twips.h"
#include "ui/dialogs/aboutdialog.h"
#include "ui/dialogs/agreementdialog.h"
#include "ui/dialogs/manualsetupdialog.h"
#include "ui/dialogs/settingsdialog.h"
#include "ui/dialogs/statisticsdialog.h"
#include "ui/main/mainwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLayout>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>

namespace preview {
namespace {

// A preview makes no sound.
class Silent : public platform::SoundOutput
{
public:
    void Play(std::shared_ptr<const platform::PcmAudio>) override {}
    void Purge() override {}
};

// A screen's size, WIDTHxHEIGHT; nothing for anything else.
std::optional<QSize> ScreenSize(const QString &text)
{
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("^([1-9][0-9]{0,4})x([1-9][0-9]{0,4})$")).match(text);
    if (!size.hasMatch())
        return std::nullopt;
    const QSize screen(size.captured(1).toInt(), size.captured(2).toInt());
    if (screen.width() > 16384 || screen.height() > 16384)
        return std::nullopt; // no screen is that large
    return screen;
}

// main WIDTHxHEIGHT: the main window laid out for a screen of that size, as
// it opens (a fresh board, the clock at 0).
Rendered RenderMain(const QStringList &args)
{
    const std::optional<QSize> size = ScreenSize(args.value(0));
    if (!size || args.size() > 1)
        return Rendered::usage();
    const QSize screen = *size;

    platform::FixTwipsPerPixel(kTwipsPerPixel, kTwipsPerPixel);
    MainWindow w(Settings::builtIn(), std::make_unique<Silent>());
    if (screen.width() < w.minimumSizeHint().width() || screen.height() < w.minimumSizeHint().height())
        return Rendered::failure(QStringLiteral("the window needs at least %1x%2 pixels")
                                     .arg(w.minimumSizeHint().width())
                                     .arg(w.minimumSizeHint().height()));
    w.setGeometry(QRect(QPoint(0, 0), screen));
    w.QWidget::layout()->activate();
    w.layOut();
    return Rendered::picture(w.grab().toImage());
}

// A dialog as it opens, shown offscreen so that its controls have had their
// first resize, from an empty settings folder of its own.
template <class Dialog> Rendered RenderDialog(const QStringList &args)
{
    if (!args.isEmpty())
        return Rendered::usage();
    QTemporaryDir config;
    if (!config.isValid())
        return Rendered::failure(QStringLiteral("cannot make a temporary settings folder"));
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    platform::FixTwipsPerPixel(kTwipsPerPixel, kTwipsPerPixel);
    QImage image;
    {
        Dialog dialog;
        dialog.show();
        image = dialog.grab().toImage();
    }
    qputenv("XDG_CONFIG_HOME", oldConfig);
    return Rendered::picture(image);
}

// statistics|history WIDTHxHEIGHT [ROUNDS]: the statistics window with the
// page of its figures or of its history, as it opens on a screen of that
// size, from a rounds file (none: an empty record), once the difficulties
// of its rounds are worked out.
Rendered RenderStatistics(const QStringList &args, int page)
{
    const std::optional<QSize> screen = ScreenSize(args.value(0));
    if (!screen || args.size() > 2)
        return Rendered::usage();
    const QString rounds = args.size() == 2 ? QFileInfo(args[1]).absoluteFilePath() : QString();
    if (!rounds.isEmpty() && !QFileInfo(rounds).isFile())
        return Rendered::failure(
            QStringLiteral("%1 is no rounds file").arg(QDir::toNativeSeparators(rounds)));
    platform::FixTwipsPerPixel(kTwipsPerPixel, kTwipsPerPixel);
    StatisticsDialog dialog(rounds);
    dialog.setReplay([](const CodedRound &) { return false; });
    dialog.fitScreen(*screen);
    dialog.findChild<QTabWidget *>(QStringLiteral("pages"))->setCurrentIndex(page);
    dialog.show();
    // The picture is taken at the top level of the program, never inside a
    // handler: the worker's answer may be waited for here.
    QElapsedTimer waited;
    waited.start();
    while (dialog.difficultiesPending() && waited.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (dialog.difficultiesPending())
        return Rendered::failure(QStringLiteral("the difficulties took too long"));
    return Rendered::picture(dialog.grab().toImage());
}

struct WindowKind
{
    const char *name;
    Rendered (*render)(const QStringList &args);
};

constexpr WindowKind kWindows[] = {
    {"main", RenderMain},
    {"settings", RenderDialog<SettingsDialog>},
    {"manual", RenderDialog<ManualSetupDialog>},
    {"about", RenderDialog<AboutDialog>},
    {"agreement", RenderDialog<AgreementDialog>},
    {"statistics", [](const QStringList &args) { return RenderStatistics(args, 0); }},
    {"history", [](const QStringList &args) { return RenderStatistics(args, 1); }},
};

} // namespace

Rendered RenderWindow(const QStringList &args)
{
    for (const WindowKind &kind : kWindows)
        if (args.value(0) == QLatin1String(kind.name))
            return kind.render(args.mid(1));
    return Rendered::usage();
}

} // namespace preview
