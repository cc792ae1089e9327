// SPDX-License-Identifier: GPL-3.0-or-later
// Window definitions and the property bags they hold. Beyond not crashing: a
// loaded control is found again by its name and index; a bag written out and
// read again holds the same entries; every typed read of an entry either
// converts (and then does not depend on the read's default, and the value
// written back reads back the same) or gives the default; and a value
// written equal to its default leaves no entry.

#include "platform/formdefinition.h"
#include "tests/fuzz/check.h"

#include <algorithm>
#include <cmath>

namespace {

using platform::PropertyBag;

// name with its ASCII letters in upper (or lower) case, the rest as it is.
QString AsciiCase(QString name, bool upper)
{
    for (QChar &c : name)
        if (c.unicode() < 0x80)
            c = upper ? c.toUpper() : c.toLower();
    return name;
}

// Reads name from bag with two defaults; when the read converts, both give the
// same value, which written back (with a third default) reads back the same.
template <typename T, typename ReadFn, typename WriteFn>
void RoundTrip(const PropertyBag &bag, const QString &name, T def1, T def2, T def3, ReadFn read,
               WriteFn write)
{
    const qsizetype errors = bag.errors().size();
    const T a = (bag.*read)(name, def1);
    const bool converted = bag.errors().size() == errors;
    const T b = (bag.*read)(name, def2);
    if (!converted) {
        FUZZ_CHECK(a == def1 && b == def2, "a read that failed did not give its default (%s)",
                   qPrintable(name));
        return;
    }
    FUZZ_CHECK(bag.errors().size() == errors, "one read of %s converted, the next did not", qPrintable(name));
    FUZZ_CHECK(a == b, "the value read from %s depends on the default", qPrintable(name));
    PropertyBag copy = bag;
    (copy.*write)(name, a, a == def3 ? def1 : def3);
    FUZZ_CHECK(copy.contains(name), "%s written unlike its default was not kept", qPrintable(name));
    const T again = (copy.*read)(name, a == def3 ? def2 : def3);
    FUZZ_CHECK(again == a, "%s does not read back as written", qPrintable(name));
    (copy.*write)(name, a, a);
    FUZZ_CHECK(!copy.contains(name), "%s written equal to its default was kept", qPrintable(name));
}

void CheckBag(const PropertyBag &bag)
{
    const QJsonObject json = bag.toJson();
    const PropertyBag again = PropertyBag::fromJson(json);
    FUZZ_CHECK(again.toJson() == json && again.names() == bag.names(),
               "a bag written out reads back different");

    platform::FontDesc bold;
    bold.weight = 700;
    platform::FontDesc other;
    other.name = QStringLiteral("Other");
    other.size = 12;
    other.italic = true;
    other.charset = 2;
    for (const QString &name : bag.names()) {
        // Another letter case finds the entry when it folds to the same
        // name: always for ASCII letters, not for "STRASSE" of "Straße".
        FUZZ_CHECK(bag.contains(AsciiCase(name, true)) && bag.contains(AsciiCase(name, false)) &&
                       bag.contains(name.toCaseFolded()),
                   "%s is not found in another letter case", qPrintable(name));
        for (const QString &other : {name.toUpper(), name.toLower()}) {
            const QStringList names = bag.names();
            const bool held = std::any_of(names.begin(), names.end(), [&](const QString &n) {
                return n.toCaseFolded() == other.toCaseFolded();
            });
            FUZZ_CHECK(bag.contains(other) == held, "%s is %sfound as %s", qPrintable(name),
                       held ? "not " : "", qPrintable(other));
        }
        RoundTrip<int16_t>(bag, name, 1, -2, 3, &PropertyBag::readInt16, &PropertyBag::writeInt16);
        RoundTrip<int32_t>(bag, name, 1, -2, 3, &PropertyBag::readInt32, &PropertyBag::writeInt32);
        RoundTrip<bool>(bag, name, false, true, true, &PropertyBag::readFlag, &PropertyBag::writeFlag);
        RoundTrip<float>(bag, name, 1.5f, -2.5f, 3.5f, &PropertyBag::readFloat, &PropertyBag::writeFloat);
        RoundTrip<double>(bag, name, 1.5, -2.5, 3.5, &PropertyBag::readDouble, &PropertyBag::writeDouble);
        RoundTrip<QString>(bag, name, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                           &PropertyBag::readString, &PropertyBag::writeString);
        RoundTrip<platform::ColorValue>(bag, name, 1, 0x80000005u, 0x00FFC0C0u, &PropertyBag::readColor,
                                        &PropertyBag::writeColor);
        // A font converts from any object, taking what it lacks from the
        // default, so only the write-back holds for it.
        const platform::FontDesc font = bag.readFont(name, bold);
        PropertyBag copy = bag;
        copy.writeFont(name, font, font == other ? bold : other);
        FUZZ_CHECK(copy.readFont(name, font == other ? bold : other) == font, "font %s does not read back",
                   qPrintable(name));
        // Only pictures held in the text itself: a path would read files.
        const QJsonValue value = json.value(name);
        if (value.isString() && value.toString().startsWith(QStringLiteral("data:")) &&
            value.toString().size() < 4096) {
            const platform::Picture picture = bag.readPicture(name);
            if (!picture.isNull()) {
                copy.writePicture(name, picture);
                FUZZ_CHECK(copy.readPicture(name) == picture, "picture %s does not read back",
                           qPrintable(name));
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray json =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QString error;
    const std::optional<platform::FormDefinition> form = platform::FormDefinition::fromJson(json, &error);
    if (!form) {
        FUZZ_CHECK(!error.isEmpty(), "a definition was turned down without a reason");
        return 0;
    }
    for (const platform::ControlDefinition &c : form->controls) {
        FUZZ_CHECK(!c.name.isEmpty(), "a control without a name was loaded");
        // Found in another letter case that folds alike ("İPIC" is not
        // "i̇pic", whose fold is a character longer).
        const platform::ControlDefinition *found = form->control(AsciiCase(c.name, false), c.index);
        FUZZ_CHECK(found && form->control(c.name.toCaseFolded(), c.index) == found &&
                       found->index == c.index && PropertyBag::sameName(found->name, c.name),
                   "control %s(%d) is not found by its name", qPrintable(c.name), c.index);
        const QRect r = c.pixelGeometry(15, 15);
        if (std::fabs(c.width) < 1e6 && std::fabs(c.left) < 1e6)
            FUZZ_CHECK(std::abs(r.width() * 15 - c.width) <= 7.5 && std::abs(r.x() * 15 - c.left) <= 7.5,
                       "control %s is placed at %d, %d pixels for %g, %g twips", qPrintable(c.name), r.x(),
                       r.width(), c.left, c.width);
        CheckBag(c.properties);
    }
    return 0;
}
