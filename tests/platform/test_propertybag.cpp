// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/propertybag.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QJsonDocument>

using namespace platform;

namespace {

// Through JSON text and back, as a window definition carries a bag.
PropertyBag ThroughJson(const PropertyBag &bag)
{
    // Writing real text and parsing it again puts each value through the JSON writer and parser,
    // so one that the text form cannot carry exactly shows up in the caller's comparisons.
    const QByteArray text = QJsonDocument(bag.toJson()).toJson();
    return PropertyBag::fromJson(QJsonDocument::fromJson(text).object());
}

} // namespace

TEST(PropertyBag, NamesAreComparedWithoutRegardToCase)
{
    PropertyBag bag;
    // The last argument of a write is the default. 3 differs from 0, so the value is stored and
    // the lookups below have something to find.
    bag.writeInt32("TickStyle", 3, 0);
    EXPECT_EQ(bag.readInt32("tickstyle", 0), 3);
    EXPECT_EQ(bag.readInt32("TICKSTYLE", 0), 3);
    bag.writeInt32("TICKstyle", 4, 0); // replaces, keeps the first spelling
    // A single name shows that the differently spelled write reused the entry instead of adding a
    // second one.
    EXPECT_EQ(bag.names(), QStringList{"TickStyle"});
    EXPECT_EQ(bag.readInt32("TickStyle", 0), 4);
}

// Letter case beyond ASCII: one character folds to one, so a name whose
// upper case has more characters ("STRASSE" of "Straße") is another name.
TEST(PropertyBag, NamesAreTheSameWhenEachCharacterFoldsAlike)
{
    // Both the final and the inner small sigma fold to the same letter as the capital, and the
    // capital sharp s is one character like the small one, so those pairs match. "SS" is two
    // characters for one, and the J with a separate combining caron is two against one, so those
    // do not.
    const struct
    {
        const char *stored, *asked;
        bool same;
    } cases[] = {
        {"Ärger", "äRGER", true},   {"Σίσυφος", "ΣΊΣΥΦΟΣ", true},
        {"Straße", "STRAẞE", true}, {"Straße", "STRASSE", false},
        {"ǰ", "J̌", false},          {"Value", "Valu", false},
    };
    for (const auto &c : cases) {
        PropertyBag bag;
        bag.writeInt32(QString::fromUtf8(c.stored), 7, 0);
        EXPECT_EQ(bag.contains(QString::fromUtf8(c.asked)), c.same) << c.stored << " / " << c.asked;
        // The static comparison has to agree with the lookup in the bag for each pair.
        EXPECT_EQ(PropertyBag::sameName(QString::fromUtf8(c.stored), QString::fromUtf8(c.asked)), c.same);
    }
}
TEST(PropertyBag, ReadsGiveTheDefaultForAbsentNames)
{
    const PropertyBag bag;
    EXPECT_EQ(bag.readInt16("BorderWidth", 1), 1);
    EXPECT_EQ(bag.readColor("BackColor", 0x8000000F), 0x8000000Fu);
    EXPECT_TRUE(bag.readFlag("Border", true));
    EXPECT_EQ(bag.readFont("Font", FontDesc{QStringLiteral("Tahoma"), 9}).name, QStringLiteral("Tahoma"));
    EXPECT_TRUE(bag.readPicture("Picture").isNull());
    // An absent name is an ordinary case and records no error, unlike a value of the wrong type.
    EXPECT_TRUE(bag.errors().isEmpty());
}

TEST(PropertyBag, ValuesEqualToTheirDefaultAreNotStored)
{
    PropertyBag bag;
    bag.writeInt32("Max", 100, 100);
    bag.writeFlag("Fade", false, false);
    bag.writeFloat("TickFrequency", 10, 10);
    bag.writeDouble("XCenter", 750, 750);
    bag.writeColor("BackColor", 0x8000000F, 0x8000000F);
    bag.writeFont("Font", FontDesc{}, FontDesc{});
    // A picture has no default argument; the null picture plays that part and is not stored.
    bag.writePicture("Picture", platform::Picture());
    EXPECT_TRUE(bag.isEmpty());
    // A later write of the default drops what an earlier one stored.
    bag.writeInt32("Max", 60, 100);
    bag.writeInt32("Max", 100, 100);
    EXPECT_FALSE(bag.contains("Max"));
}

TEST(PropertyBag, EveryKindOfValueSurvivesJson)
{
    // Unequal sides make a swap of width and height show.
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(0xFF336699u);
    const FontDesc font{QStringLiteral("Arial"), 72, 700, true, false, true, 2};

    PropertyBag bag;
    // Each value written here differs from its default, since an equal one would be left out of
    // the bag and never reach the JSON.
    bag.writeInt16("BorderWidth", -3, 1);
    bag.writeInt32("Max", -2000000000, 100);
    bag.writeFlag("Tricolor", false, true);
    // 0.1 has no exact binary form, so this checks that the decimal text leads back to the very
    // same float.
    bag.writeFloat("TickFrequency", 0.1f, 10);
    bag.writeDouble("TextOffsetX", -600, 0);
    bag.writeString("Caption", QStringLiteral("Stop Search"), QString());
    bag.writeColor("NeedleColor", 0x80000012, 0);
    bag.writeColor("TextColor", 0x0080C0FF, 0);
    bag.writeFont("Font", font, FontDesc{});
    bag.writePicture("Picture", platform::Picture(image));

    const PropertyBag back = ThroughJson(bag);
    // The defaults passed to these reads differ from the expected values, so an entry lost on the
    // way cannot pass unnoticed.
    EXPECT_EQ(back.readInt16("BorderWidth", 1), -3);
    EXPECT_EQ(back.readInt32("Max", 100), -2000000000);
    EXPECT_FALSE(back.readFlag("Tricolor", true));
    EXPECT_EQ(back.readFloat("TickFrequency", 10), 0.1f);
    EXPECT_EQ(back.readDouble("TextOffsetX", 0), -600);
    EXPECT_EQ(back.readString("Caption", QString()), QStringLiteral("Stop Search"));
    EXPECT_EQ(back.readColor("NeedleColor", 0), 0x80000012u);
    EXPECT_EQ(back.readColor("TextColor", 0), 0x0080C0FFu);
    EXPECT_EQ(back.readFont("Font", FontDesc{}), font);
    const platform::Picture picture = back.readPicture("Picture");
    ASSERT_FALSE(picture.isNull());
    // QImage's comparison also takes the pixel format into account, and the decoded image may have
    // another one than the original.
    EXPECT_EQ(picture.image().convertToFormat(QImage::Format_RGB32), image);
    EXPECT_TRUE(back.errors().isEmpty()) << back.errors().join("; ").toStdString();
    // Colours are written readably.
    EXPECT_EQ(bag.toJson().value("NeedleColor").toString(), QStringLiteral("0x80000012"));
}

TEST(PropertyBag, ValuesOfTheWrongTypeGiveTheDefaultAndAnError)
{
    // 40000 is a valid number but lies above 32767, the largest 16-bit value, so it counts as a
    // failure like the texts.
    const PropertyBag bag = PropertyBag::fromJson(QJsonDocument::fromJson(R"({
        "Max": "sixty", "BorderWidth": 40000, "Tricolor": "yes", "BackColor": "blue",
        "Font": 12, "Picture": ":/no/such/picture.png", "Span": 270.5, "MaskColor": -2147483633
    })")
                                                      .object());
    EXPECT_EQ(bag.readInt32("Max", 100), 100);
    EXPECT_EQ(bag.readInt16("BorderWidth", 1), 1);
    EXPECT_TRUE(bag.readFlag("Tricolor", true));
    EXPECT_EQ(bag.readColor("BackColor", 7), 7u);
    EXPECT_EQ(bag.readFont("Font", FontDesc{}), FontDesc{});
    EXPECT_TRUE(bag.readPicture("Picture").isNull());
    // One error for each of the six failed reads above.
    EXPECT_EQ(bag.errors().size(), 6);
    // Numbers that convert are taken: halves to even, colours as signed 32 bits.
    EXPECT_EQ(bag.readInt32("Span", 360), 270);
    // -2147483633 + 4294967296 = 2147483663, which is 0x8000000F.
    EXPECT_EQ(bag.readColor("MaskColor", 0), 0x8000000Fu);
    // Still six: rounding 270.5 and reinterpreting the negative colour are conversions, not
    // errors.
    EXPECT_EQ(bag.errors().size(), 6);
}
