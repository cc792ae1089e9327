// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tarrowin/displaywatch.h"

#include "platform/safefile.h"
#include "ui/language.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QRegularExpression>
#include <QTranslator>

#include <cstdio>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {

struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previous = nullptr;
QList<HeldMessage> held;
// The platform plugin Qt last named while it tried to open the display.
QString tried;

// The wordings, for the catalogues.
const char *const kContext = "DisplayWatch";
const char *const kNeitherSet = QT_TRANSLATE_NOOP(
    "DisplayWatch", "no display could be opened: neither DISPLAY nor WAYLAND_DISPLAY is set. Start the "
                    "game from a desktop session, or under a virtual X server (xvfb-run).");
const char *const kDisplayUnset =
    QT_TRANSLATE_NOOP("DisplayWatch", "no display could be opened: DISPLAY is not set.");
const char *const kNoXServer =
    QT_TRANSLATE_NOOP("DisplayWatch", "no display could be opened: no X server answers at DISPLAY=\"%1\".");
const char *const kNoCompositor = QT_TRANSLATE_NOOP(
    "DisplayWatch", "no display could be opened: no Wayland compositor answers at WAYLAND_DISPLAY=\"%1\".");
const char *const kPlatformFailed = QT_TRANSLATE_NOOP(
    "DisplayWatch", "no display could be opened with the window system platform \"%1\" (QT_QPA_PLATFORM).");

// A variable's value as a line can show it; empty when it is not set.
QString Value(const char *name)
{
    return QString::fromStdString(platform::Printable(qEnvironmentVariable(name).toStdString()));
}

// Why `plugin` (as Qt names it: "xcb", "wayland", ...) opened no display,
// worded by `words` (the English source text in, the player's language out).
QString Problem(const QString &plugin, const std::function<QString(const char *)> &words)
{
    const QString x = Value("DISPLAY"), wayland = Value("WAYLAND_DISPLAY");
    if (plugin.startsWith(QLatin1String("wayland")))
        // Without the variable, Wayland's clients look for its default name.
        return words(kNoCompositor).arg(wayland.isEmpty() ? QStringLiteral("wayland-0") : wayland);
    if (plugin == QLatin1String("xcb") || plugin.isEmpty()) {
        if (!x.isEmpty())
            return words(kNoXServer).arg(x);
        return words(wayland.isEmpty() ? kNeitherSet : kDisplayUnset);
    }
    return words(kPlatformFailed).arg(QString::fromStdString(platform::Printable(plugin.toStdString())));
}

void Watch(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    static const QRegularExpression pluginName(QStringLiteral("platform plugin \"([^\"]*)\""));
    if (const QRegularExpressionMatch m = pluginName.match(text); m.hasMatch())
        tried = m.captured(1);
    if (type != QtFatalMsg) {
        held.append({type, QByteArray(context.category ? context.category : ""), text});
        return;
    }
    // Qt gives up: it would abort next. The application object is half
    // made, so nothing of it is used; the catalogue is read on its own.
    const std::unique_ptr<QTranslator> catalogue = language::DesktopCatalogue();
    const auto words = [&catalogue](const char *source) {
        const QString translated = catalogue ? catalogue->translate(kContext, source) : QString();
        return translated.isEmpty() ? QString::fromUtf8(source) : translated;
    };
    const QByteArray line = "tarrowin: " + Problem(tried, words).toUtf8() + '\n';
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
    std::fflush(stderr);
    // Nothing was started, opened or written yet; the half-made
    // application object must not be torn down.
    _exit(1);
}

} // namespace

DisplayWatch::DisplayWatch()
{
    held.clear();
    tried.clear();
    previous = qInstallMessageHandler(Watch);
}

DisplayWatch::~DisplayWatch()
{
    opened();
}

void DisplayWatch::opened()
{
    if (!previous)
        return;
    qInstallMessageHandler(previous);
    for (const HeldMessage &m : std::as_const(held))
        previous(m.type, QMessageLogContext(nullptr, 0, nullptr, m.category.constData()), m.text);
    held.clear();
    previous = nullptr;
}
