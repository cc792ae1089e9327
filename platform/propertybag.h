// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The persisted property store of a custom control: named values, names
// compared without regard to letter case. Two names are the same when they
// are equal once each character is case folded on its own (Unicode's simple
// folding, as QString::toCaseFolded does): "BackColor" is "backcolor" and
// "Ärger" is "äRGER", but "Straße" is not "STRASSE", whose fold has one
// character more. The window definitions' names are ASCII. Each read passes a default that
// comes back when the name is absent; each write passes a default, and a
// value equal to it is not stored (an entry already held under the name is
// dropped), so a control whose values are all defaults stores nothing.
//
// A bag is the "properties" object of a control in a window definition
// (JSON). Values are kept as JSON: numbers for integers and reals, true and
// false for flags, hexadecimal texts "0x00BBGGRR" for colours (numbers are
// read too), an object {name, size, weight, italic, underline,
// strikeout, charset} for a font, and a path or "data:" text for a picture.
//
// A stored value that cannot be converted to the type a read asks for gives
// the read's default and is recorded in errors(), for the host to report.

#include "platform/colors.h"
#include "platform/fontdesc.h"
#include "platform/picture.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace platform {

class PropertyBag
{
public:
    PropertyBag() = default;
    static PropertyBag fromJson(const QJsonObject &object);
    QJsonObject toJson() const;

    bool isEmpty() const { return entries_.empty(); }
    bool contains(const QString &name) const { return find(name) != nullptr; }
    // Whether two names name the same entry (see above).
    static bool sameName(const QString &a, const QString &b);
    // The stored names, in the order they were first written.
    QStringList names() const;

    int16_t readInt16(const QString &name, int16_t def) const;
    int32_t readInt32(const QString &name, int32_t def) const;
    bool readFlag(const QString &name, bool def) const;
    float readFloat(const QString &name, float def) const;
    double readDouble(const QString &name, double def) const;
    QString readString(const QString &name, const QString &def) const;
    ColorValue readColor(const QString &name, ColorValue def) const;
    FontDesc readFont(const QString &name, const FontDesc &def) const;
    // An absent entry gives an empty picture.
    Picture readPicture(const QString &name) const;

    void writeInt16(const QString &name, int16_t value, int16_t def);
    void writeInt32(const QString &name, int32_t value, int32_t def);
    void writeFlag(const QString &name, bool value, bool def);
    void writeFloat(const QString &name, float value, float def);
    void writeDouble(const QString &name, double value, double def);
    void writeString(const QString &name, const QString &value, const QString &def);
    void writeColor(const QString &name, ColorValue value, ColorValue def);
    void writeFont(const QString &name, const FontDesc &value, const FontDesc &def);
    // The default is no picture: an empty picture stores nothing.
    void writePicture(const QString &name, const Picture &value);

    // The conversion failures met by reads so far, one text each.
    const QStringList &errors() const { return errors_; }

private:
    struct Entry
    {
        QString name;
        QJsonValue value;
    };

    const QJsonValue *find(const QString &name) const;
    void put(const QString &name, QJsonValue value);
    void remove(const QString &name);
    // A value equal to its default is not stored: any entry under the name goes.
    void putUnlessDefault(const QString &name, bool isDefault, QJsonValue value);
    // A whole number in [lo, hi] from a stored number, halves to even.
    bool readWhole(const QString &name, int64_t lo, int64_t hi, int64_t &out) const;
    void fail(const QString &name, const char *type) const;

    std::vector<Entry> entries_;
    mutable QStringList errors_;
};

} // namespace platform
