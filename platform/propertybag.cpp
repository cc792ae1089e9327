// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/propertybag.h"

#include "platform/twips.h"

#include <cmath>
#include <limits>
#include <utility>

namespace platform {
namespace {

// Keeps a control's properties as a list of named JSON values and converts between them and typed
// values. Reads look a name up through find, check the JSON type and range, and answer with the
// caller's default when the entry is absent or unfit; an unfit value is also noted through fail.
// Writes meet in putUnlessDefault, which either stores the value or drops the entry. As put is the
// one way in, no two entries have names that differ only in letter case.
QString ColorText(ColorValue c)
{
    // Only the digits are put in upper case and padded, so the prefix keeps its small x: 255 gives
    // "0x000000FF", which readColor takes back.
    return QStringLiteral("0x") + QString::number(c, 16).toUpper().rightJustified(8, QLatin1Char('0'));
}

// The keys must stay the same as those readFont looks up; a key changed on one side only would
// silently read as the default.
QJsonObject FontObject(const FontDesc &f)
{
    return QJsonObject{{QStringLiteral("name"), f.name},           {QStringLiteral("size"), f.size},
                       {QStringLiteral("weight"), f.weight},       {QStringLiteral("italic"), f.italic},
                       {QStringLiteral("underline"), f.underline}, {QStringLiteral("strikeout"), f.strikeout},
                       {QStringLiteral("charset"), f.charset}};
}

} // namespace

PropertyBag PropertyBag::fromJson(const QJsonObject &object)
{
    PropertyBag bag;
    // Going through put merges keys that differ only in case: the first one met gives the
    // spelling, the last one the value.
    for (auto it = object.begin(); it != object.end(); ++it)
        bag.put(it.key(), it.value());
    return bag;
}

QJsonObject PropertyBag::toJson() const
{
    QJsonObject object;
    for (const Entry &e : entries_)
        object.insert(e.name, e.value);
    return object;
}

QStringList PropertyBag::names() const
{
    QStringList out;
    for (const Entry &e : entries_)
        out << e.name;
    return out;
}

bool PropertyBag::sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Gives null when the name is absent. The pointer leads into entries_, so it holds only until the
// next put or remove.
const QJsonValue *PropertyBag::find(const QString &name) const
{
    for (const Entry &e : entries_)
        if (sameName(e.name, name))
            return &e.value;
    return nullptr;
}

void PropertyBag::put(const QString &name, QJsonValue value)
{
    for (Entry &e : entries_) {
        if (sameName(e.name, name)) {
            // The entry keeps its place and its first spelling: after writes to "Left" and then
            // "LEFT", names() still lists "Left".
            e.value = std::move(value);
            return;
        }
    }
    entries_.push_back({name, std::move(value)});
}

void PropertyBag::remove(const QString &name)
{
    std::erase_if(entries_, [&](const Entry &e) { return sameName(e.name, name); });
}

void PropertyBag::fail(const QString &name, const char *type) const
{
    // errors_ is mutable so that const reads can add to it. Reading the same bad entry twice adds
    // two texts.
    errors_ << QStringLiteral("property \"%1\" does not hold %2").arg(name, QLatin1String(type));
}

// Leaves out untouched unless it returns true, so callers load it with their default first and can
// ignore the result. An absent name is no error.
bool PropertyBag::readWhole(const QString &name, int64_t lo, int64_t hi, int64_t &out) const
{
    const QJsonValue *v = find(name);
    if (!v)
        return false;
    // Anything but a number becomes NaN, which fails the range test below and so shares its error
    // path.
    const double d = v->isDouble() ? v->toDouble() : std::nan("");
    // The half on each side lets in values that may still round into range, and keeps far larger
    // ones away from the conversion to an integer.
    const bool near = d >= static_cast<double>(lo) - 0.5 && d <= static_cast<double>(hi) + 0.5; // NaN fails
    const int64_t whole = near ? RoundHalfEven(d) : 0;
    // Rounding can still step outside: for int16_t, 32767.5 passes the first test, rounds to the
    // even 32768 and is refused here, while -32768.5 rounds to -32768 and is accepted.
    if (!near || whole < lo || whole > hi) {
        fail(name, "a whole number in range");
        return false;
    }
    out = whole;
    return true;
}

int16_t PropertyBag::readInt16(const QString &name, int16_t def) const
{
    int64_t v = def;
    readWhole(name, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max(), v);
    return static_cast<int16_t>(v);
}

int32_t PropertyBag::readInt32(const QString &name, int32_t def) const
{
    int64_t v = def;
    readWhole(name, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), v);
    return static_cast<int32_t>(v);
}

bool PropertyBag::readFlag(const QString &name, bool def) const
{
    const QJsonValue *v = find(name);
    if (!v)
        return def;
    if (v->isBool())
        return v->toBool();
    // Numbers count as flags too: 0 is false, and others such as -1 are true.
    if (v->isDouble())
        return v->toDouble() != 0;
    fail(name, "a flag");
    return def;
}

float PropertyBag::readFloat(const QString &name, float def) const
{
    const QJsonValue *v = find(name);
    if (!v)
        return def;
    // Checked before the cast, as converting a double beyond float's range is undefined. Lost
    // precision is no error, but 1e39 is.
    if (!v->isDouble() || std::fabs(v->toDouble()) > std::numeric_limits<float>::max()) {
        fail(name, "a single-precision number");
        return def;
    }
    return static_cast<float>(v->toDouble());
}

double PropertyBag::readDouble(const QString &name, double def) const
{
    const QJsonValue *v = find(name);
    if (!v)
        return def;
    if (!v->isDouble()) {
        fail(name, "a number");
        return def;
    }
    return v->toDouble();
}

QString PropertyBag::readString(const QString &name, const QString &def) const
{
    const QJsonValue *v = find(name);
    if (!v)
        return def;
    if (!v->isString()) {
        fail(name, "a text");
        return def;
    }
    return v->toString();
}

ColorValue PropertyBag::readColor(const QString &name, ColorValue def) const
{
    const QJsonValue *v = find(name);
    if (!v)
        return def;
    if (v->isString()) {
        const QString text = v->toString();
        bool ok = false;
        // Without the "0x" prefix ok stays false, so a text such as "FF0000" is reported instead
        // of being guessed at.
        const qulonglong value =
            text.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive) ? text.mid(2).toULongLong(&ok, 16) : 0;
        if (ok && value <= 0xFFFFFFFFull)
            return static_cast<ColorValue>(value);
    } else if (v->isDouble()) {
        // A 32-bit value written as a signed or an unsigned number.
        const double d = v->toDouble();
        // Going through int64_t keeps negative values defined: -1 and 4294967295 give the same 32
        // bits.
        if (d == std::trunc(d) && d >= -2147483648.0 && d <= 4294967295.0)
            return static_cast<ColorValue>(static_cast<int64_t>(d));
    }
    fail(name, "a colour");
    return def;
}

FontDesc PropertyBag::readFont(const QString &name, const FontDesc &def) const
{
    const QJsonValue *v = find(name);
    if (!v)
        return def;
    if (!v->isObject()) {
        fail(name, "a font");
        return def;
    }
    const QJsonObject o = v->toObject();
    // Members that are missing or of the wrong type fall back to def one by one, with no entry in
    // errors(); only a value that is no object at all is reported.
    FontDesc f = def;
    f.name = o.value(QStringLiteral("name")).toString(def.name);
    f.size = o.value(QStringLiteral("size")).toDouble(def.size);
    f.weight = o.value(QStringLiteral("weight")).toInt(def.weight);
    f.italic = o.value(QStringLiteral("italic")).toBool(def.italic);
    f.underline = o.value(QStringLiteral("underline")).toBool(def.underline);
    f.strikeout = o.value(QStringLiteral("strikeout")).toBool(def.strikeout);
    f.charset = o.value(QStringLiteral("charset")).toInt(def.charset);
    return f;
}

Picture PropertyBag::readPicture(const QString &name) const
{
    const QJsonValue *v = find(name);
    // A stored JSON null means no picture, just like an absent entry, and is not an error.
    if (!v || v->isNull())
        return {};
    Picture picture = v->isString() ? Picture::load(v->toString()) : Picture();
    if (picture.isNull())
        fail(name, "a readable picture");
    return picture;
}

// Dropping the entry matters as much as not storing: if 300 is held and the default 100 is
// written, leaving the entry would bring 300 back at the next read.
void PropertyBag::putUnlessDefault(const QString &name, bool isDefault, QJsonValue value)
{
    if (isDefault)
        remove(name);
    else
        put(name, std::move(value));
}

void PropertyBag::writeInt16(const QString &name, int16_t value, int16_t def)
{
    writeInt32(name, value, def);
}

void PropertyBag::writeInt32(const QString &name, int32_t value, int32_t def)
{
    putUnlessDefault(name, value == def, value);
}

void PropertyBag::writeFlag(const QString &name, bool value, bool def)
{
    putUnlessDefault(name, value == def, value);
}

void PropertyBag::writeFloat(const QString &name, float value, float def)
{
    // Each float has an exact double, so readFloat gets back the very value written.
    putUnlessDefault(name, value == def, static_cast<double>(value));
}

void PropertyBag::writeDouble(const QString &name, double value, double def)
{
    putUnlessDefault(name, value == def, value);
}

void PropertyBag::writeString(const QString &name, const QString &value, const QString &def)
{
    putUnlessDefault(name, value == def, value);
}

void PropertyBag::writeColor(const QString &name, ColorValue value, ColorValue def)
{
    putUnlessDefault(name, value == def, ColorText(value));
}

void PropertyBag::writeFont(const QString &name, const FontDesc &value, const FontDesc &def)
{
    putUnlessDefault(name, value == def, FontObject(value));
}

void PropertyBag::writePicture(const QString &name, const Picture &value)
{
    putUnlessDefault(name, value.isNull(), value.source());
}

} // namespace platform
