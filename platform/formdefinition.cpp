// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/formdefinition.h"

#include "platform/twips.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace platform {
namespace {

// Turns the JSON description of a window into control records, then finds controls in it and
// converts their twips to pixels. load reads the bytes and leaves the parsing to fromJson.
// Failures in both leave through Fail, which gives an empty result, so a half-built definition
// never reaches the caller.
std::optional<FormDefinition> Fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return std::nullopt;
}

} // namespace

QRect ControlDefinition::pixelGeometry(double twipsPerPixelX, double twipsPerPixelY) const
{
    // QRect keeps the far edges (position + size - 1) as ints: with each value
    // within a billion pixels, no definition can make them overflow.
    const auto pixels = [](double twips, double perPixel) {
        // Position and size both at the limit sum to 2^31 - 2, which still fits a 32-bit int.
        constexpr int32_t kLimit = (1 << 30) - 1;
        return std::clamp(RoundHalfEven(twips / perPixel), -kLimit, kLimit);
    };
    // Each value is rounded by itself: at 12 twips per pixel, left 30 and width 30 each give 2, so
    // the control ends at 4, though 60 twips are 5 pixels.
    return {pixels(left, twipsPerPixelX), pixels(top, twipsPerPixelY), pixels(width, twipsPerPixelX),
            pixels(height, twipsPerPixelY)};
}

const ControlDefinition *FormDefinition::control(const QString &controlName, int controlIndex) const
{
    // Duplicates are not refused on reading; the first match wins. The pointer refers into the
    // vector and dies when that reallocates.
    for (const ControlDefinition &c : controls)
        if (c.index == controlIndex && PropertyBag::sameName(c.name, controlName))
            return &c;
    return nullptr;
}

std::optional<FormDefinition> FormDefinition::load(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
    QString reason;
    auto form = fromJson(file.readAll(), &reason);
    // The parser knows no path, so it is put before the reason here.
    if (!form)
        return Fail(error, QStringLiteral("%1: %2").arg(path, reason));
    return form;
}

std::optional<FormDefinition> FormDefinition::fromJson(const QByteArray &json, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (doc.isNull())
        return Fail(error, parseError.errorString());
    if (!doc.isObject())
        return Fail(error, QStringLiteral("the definition is not a JSON object"));
    const QJsonObject root = doc.object();
    FormDefinition form;
    form.name = root.value(QStringLiteral("name")).toString();
    const QJsonValue controls = root.value(QStringLiteral("controls"));
    // A missing list means a window without controls; an explicit null is refused.
    if (!controls.isUndefined() && !controls.isArray())
        return Fail(error, QStringLiteral("\"controls\" is not a list"));
    for (const QJsonValue &entry : controls.toArray()) {
        // An entry that is no object reads as an empty one and fails the name check.
        const QJsonObject o = entry.toObject();
        ControlDefinition c;
        c.name = o.value(QStringLiteral("name")).toString();
        if (c.name.isEmpty())
            return Fail(error, QStringLiteral("a control has no name"));
        // A missing or non-integer index gives -1, outside any control array.
        c.index = o.value(QStringLiteral("index")).toInt(-1);
        c.type = o.value(QStringLiteral("type")).toString();
        c.left = o.value(QStringLiteral("left")).toDouble();
        c.top = o.value(QStringLiteral("top")).toDouble();
        c.width = o.value(QStringLiteral("width")).toDouble();
        c.height = o.value(QStringLiteral("height")).toDouble();
        const QJsonValue properties = o.value(QStringLiteral("properties"));
        if (!properties.isUndefined() && !properties.isObject())
            return Fail(error, QStringLiteral("the properties of \"%1\" are not an object").arg(c.name));
        c.properties = PropertyBag::fromJson(properties.toObject());
        form.controls.push_back(std::move(c));
    }
    return form;
}

} // namespace platform
