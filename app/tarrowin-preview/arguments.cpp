// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tarrowin-preview/previews.h"

#include "platform/formdefinition.h"
#include "platform/twips.h"

#include <QFile>
#include <QRegularExpression>

namespace preview {

// Turns command-line text into resource paths, control names and whole numbers, and loads window
// definitions for the Render functions. Text that does not parse comes back as nullopt, which the
// caller answers with the usage or a fallback of its own; a failed load explains itself through
// *error.
std::optional<QString> ProgramForm(const QString &name)
{
    // A slash or a dot fails here, so RenderTabStrip can take such text as a file path.
    static const QRegularExpression windowName(QStringLiteral("^[A-Za-z][A-Za-z0-9]*$"));
    if (!windowName.match(name).hasMatch())
        return std::nullopt;
    const QString path = QStringLiteral(":/forms/%1.json").arg(name.toLower());
    return QFile::exists(path) ? std::optional<QString>(path) : std::nullopt;
}

std::optional<ControlName> ParseControlName(const QString &text)
{
    // "btnPick(0)" gives "btnPick" and "0". "cmd1" leaves the second capture empty and the index
    // at -1; "btnPick()" does not match.
    static const QRegularExpression pattern(QStringLiteral("^([^()]+)(?:\\((\\d+)\\))?$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    ControlName control{m.captured(1)};
    if (!m.captured(2).isEmpty()) {
        // An index past the range of int would otherwise read as member 0.
        const std::optional<int> index = ParseInt(m.captured(2));
        if (!index)
            return std::nullopt;
        control.index = *index;
    }
    return control;
}

std::optional<int> ParseInt(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<platform::FormDefinition> LoadForm(const QString &path, QString *error)
{
    platform::FixTwipsPerPixel(kTwipsPerPixel, kTwipsPerPixel);
    return platform::FormDefinition::load(path, error);
}

QString PropertyErrors(const platform::ControlDefinition &def)
{
    return def.properties.errors().join(QStringLiteral("; "));
}

} // namespace preview
