// SPDX-License-Identifier: GPL-3.0-or-later
// tarrowin-preview [--scale RATIO] KIND ARGUMENTS... OUT.png
//
// Renders one of the program's controls or windows without a display and
// writes it as a PNG, at RATIO device pixels per pixel (1 unless given), as
// a screen of that ratio shows it. The file is written whole or not at all: a failed
// write leaves any earlier file at OUT.png as it was. Status 0 when written,
// 1 when rendering or writing failed (one line on standard error), 2 for
// arguments that do not fit (the usage on standard error).

#include "app/commandline/commandline.h"
#include "app/tarrowin-preview/previews.h"

#include "ui/language.h"

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

#include <cstdio>
#include <optional>

namespace {

struct Kind
{
    const char *name;
    const char *arguments; // for the usage, without OUT.png
    qsizetype least, most; // how many arguments, without OUT.png
    preview::Rendered (*render)(const QStringList &args);
};

constexpr Kind kKinds[] = {
    {"gauge", "cp1|cptest VALUE 0|1", 3, 3, preview::RenderGauge},
    {"button", "FORM INSTANCE rest|hover|pressed|focused|disabled|pressed-focused", 3, 3,
     preview::RenderButton},
    {"tabstrip", "FORM INSTANCE", 2, 2, preview::RenderTabStrip},
    {"window",
     "main WIDTHxHEIGHT | statistics|history WIDTHxHEIGHT [ROUNDS] | settings|manual|about|agreement", 1, 3,
     preview::RenderWindow},
};

// The device pixels per pixel a picture may be rendered at.
constexpr double kLeastScale = 1;
constexpr double kMostScale = 4;

void PrintUsage(std::FILE *to)
{
    std::fputs("usage: tarrowin-preview [--scale RATIO] KIND ARGUMENTS... OUT.png\n", to);
    for (const Kind &kind : kKinds)
        std::fprintf(to, "       tarrowin-preview %s %s OUT.png\n", kind.name, kind.arguments);
    std::fprintf(to, "RATIO: device pixels per pixel, from %g to %g (1.5 and the like too)\n", kLeastScale,
                 kMostScale);
}

// The ratio of "--scale RATIO" at the front of the program's own arguments
// (Qt's options set aside, as the application object will); 1 without it,
// nothing for a ratio that is not a number in range.
std::optional<double> ScaleOf(const QStringList &args)
{
    if (args.value(1) != QLatin1String("--scale"))
        return 1.0;
    if (args.size() < 3)
        return std::nullopt;
    bool ok = false;
    const double ratio = args[2].toDouble(&ok);
    if (!ok || !(ratio >= kLeastScale && ratio <= kMostScale))
        return std::nullopt;
    return ratio;
}

CommandLine PreviewCommandLine()
{
    QString kinds;
    for (const Kind &kind : kKinds)
        kinds +=
            QStringLiteral("\n  %1 %2 OUT.png").arg(QLatin1String(kind.name), QLatin1String(kind.arguments));
    return CommandLine(
        QStringLiteral("tarrowin-preview"),
        QStringLiteral("Renders one of the game's controls or windows without a display and writes "
                       "it as a PNG, at RATIO device pixels per pixel (--scale, 1 to 4, fractions such "
                       "as 1.5 too; 1 without it), as a screen of that ratio shows it.\nKINDS and their "
                       "ARGUMENTS:") +
            kinds,
        QStringLiteral("[--scale RATIO] KIND ARGUMENTS... OUT.png"));
}

int Usage()
{
    PrintUsage(stderr);
    return 2;
}

int Fail(const QString &why)
{
    std::fprintf(stderr, "tarrowin-preview: %s\n", qPrintable(why));
    return 1;
}

// Encoded first, then written unbuffered to a temporary file beside the
// target and renamed over it only when every byte went out: a short write
// (a full disk, a file size limit) is not always reported as an error.
// A target that exists and is not a regular file (a device, a folder) is
// refused rather than replaced.
QString WritePng(const QImage &image, const QString &path)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        return QStringLiteral("cannot encode %1: %2").arg(path, writer.errorString());

    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return QStringLiteral("cannot write %1: not a regular file").arg(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    if (file.write(png) != png.size()) {
        const QString why = file.error() != QFileDevice::NoError ? file.errorString()
                                                                 : QStringLiteral("the write stopped short");
        file.cancelWriting();
        return QStringLiteral("cannot write %1: %2").arg(path, why);
    }
    if (!file.commit())
        return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return {};
}

} // namespace

int main(int argc, char **argv)
{
    if (const std::optional<int> answered = PreviewCommandLine().answerHelpOrVersion(argc, argv))
        return *answered;
    const std::optional<double> scale = ScaleOf(CommandLine::withoutQtOptions(argc, argv));
    if (!scale)
        return Usage();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The ratio of the offscreen screen, set here so that the caller's own
    // scale settings play no part.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(*scale));
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    QApplication app(argc, argv);
    // The windows in the desktop's language, as the game shows them.
    language::InstallDesktopLanguage();
    QStringList args = QApplication::arguments().mid(1);
    if (args.value(0) == QLatin1String("--scale"))
        args = args.mid(2);
    if (args.isEmpty())
        return Usage();

    const Kind *kind = nullptr;
    for (const Kind &k : kKinds)
        if (args.front() == QLatin1String(k.name))
            kind = &k;
    if (!kind || args.size() < kind->least + 2 || args.size() > kind->most + 2)
        return Usage();

    const preview::Rendered rendered = kind->render(args.mid(1, args.size() - 2));
    if (rendered.badArguments)
        return Usage();
    if (!rendered.error.isEmpty())
        return Fail(rendered.error);
    if (rendered.image.isNull())
        return Fail(QStringLiteral("%1 rendered nothing").arg(QLatin1String(kind->name)));
    const QString error = WritePng(rendered.image, args.back());
    return error.isEmpty() ? 0 : Fail(error);
}
