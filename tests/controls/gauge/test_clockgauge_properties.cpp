// SPDX-License-Identifier: GPL-3.0-or-later
// The setters' clamps, couplings and change reports, and the persisted store.

#include "platform/twips.h"
#include "tests/controls/gauge/gaugefixture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QJsonObject>

#include <functional>
#include <utility>
#include <vector>

namespace {

// The names a gauge reports while `change` runs.
QStringList Reports(ClockGauge &gauge, const std::function<void(ClockGauge &)> &change)
{
    // The log listens only for the length of this call, so whatever the caller did to the gauge
    // earlier stays out of the list.
    ChangeLog log(gauge);
    change(gauge);
    return log.names;
}

// Sets each input on a fresh gauge (after `prepare`) and expects the stored
// value and a single report under the property's name.
template <typename T, typename R>
void ExpectClamps(
    const char *name, void (ClockGauge::*set)(T), R (ClockGauge::*get)() const,
    std::initializer_list<std::pair<int, int>> cases,
    const std::function<void(ClockGauge &)> &prepare = [](ClockGauge &) {})
{
    for (const auto &[input, expected] : cases) {
        // A new gauge for each case keeps one input's result from being the starting state of the
        // next.
        const auto gauge = NewGauge(100, 100);
        // Runs before the log is attached, so the reports its own setters cause do not break the
        // single-report check below.
        prepare(*gauge);
        const QStringList reports = Reports(*gauge, [&](ClockGauge &g) { (g.*set)(static_cast<T>(input)); });
        EXPECT_EQ((*gauge.*get)(), expected) << name << " " << input;
        EXPECT_EQ(reports, QStringList{QString::fromLatin1(name)}) << name << " " << input;
    }
}

// Leaves Value at 30, which makes the {30, 30} case below set an unchanged value: the setter is
// expected to report even then.
void Range0To60(ClockGauge &g)
{
    g.setMax(60);
    g.setValue(30);
}

} // namespace

TEST(ClockGaugeProperties, SettersClampWhatTheyStore)
{
    // Whole turns are taken off first and the minimum of 45 applies to what is left: 725 becomes 5
    // and is raised to 45, while 720 leaves nothing and counts as a full 360. A negative span
    // wraps upwards, -90 to 270.
    ExpectClamps("Span", &ClockGauge::setSpan, &ClockGauge::Span,
                 {{30, 45}, {720, 360}, {725, 45}, {-90, 270}, {360, 360}});
    // Wraps like Span but has no minimum, so 725 stays at 5 and a full turn is 0, not 360.
    ExpectClamps("OffsetAngle", &ClockGauge::setOffsetAngle, &ClockGauge::OffsetAngle,
                 {{360, 0}, {-30, 330}, {725, 5}});
    ExpectClamps("Min", &ClockGauge::setMin, &ClockGauge::Min, {{-5, 0}, {7, 7}});
    ExpectClamps("Max", &ClockGauge::setMax, &ClockGauge::Max, {{-10, -10}}); // below Min is accepted
    ExpectClamps("Value", &ClockGauge::setValue, &ClockGauge::Value, {{70, 60}, {-3, 0}, {30, 30}},
                 Range0To60);
    // The upper limit depends on the radius, one pixel less than it: with radius 45 the widest
    // border is 44. That is why the radius is set in the preparation step.
    ExpectClamps("BorderWidth", &ClockGauge::setBorderWidth, &ClockGauge::BorderWidth,
                 {{0, 1}, {50, 44}, {44, 44}, {45, 44}}, [](ClockGauge &g) { g.setRadius(45); });
    ExpectClamps("TickWidth", &ClockGauge::setTickWidth, &ClockGauge::TickWidth, {{-2, 1}, {0, 1}, {3, 3}});
}

TEST(ClockGaugeProperties, ValueIsTheDefaultMemberAndIsNotReclamped)
{
    const auto gauge = NewGauge(100, 100);
    Range0To60(*gauge);
    // Assigning a number to the gauge acts as setting Value, with the same report.
    EXPECT_EQ(Reports(*gauge, [](ClockGauge &g) { g = 45; }), QStringList{"Value"});
    EXPECT_EQ(gauge->Value(), 45);
    // The range now ends below the stored 45. Value is clamped when it is set, not when the range
    // moves under it, so 45 stays.
    gauge->setMax(20);
    EXPECT_EQ(gauge->Value(), 45);
}

TEST(ClockGaugeProperties, ArcAndNeedleCannotBothBeSwitchedOff)
{
    const auto gauge = NewGauge(100, 100);
    // Switching one off switches the other on, and the partner's report comes first. A listener
    // therefore hears of ShowNeedle before ShowArc, the property that was actually set.
    EXPECT_EQ(Reports(*gauge, [](ClockGauge &g) { g.setShowArc(false); }),
              (QStringList{"ShowNeedle", "ShowArc"}));
    EXPECT_FALSE(gauge->ShowArc());
    EXPECT_TRUE(gauge->ShowNeedle());
    // The same rule from the other side: the arc is off at this point and has to come back before
    // the needle goes.
    EXPECT_EQ(Reports(*gauge, [](ClockGauge &g) { g.setShowNeedle(false); }),
              (QStringList{"ShowArc", "ShowNeedle"}));
    EXPECT_TRUE(gauge->ShowArc());
    EXPECT_FALSE(gauge->ShowNeedle());
}

TEST(ClockGaugeProperties, PercentSwitchesTheValueTextOnButNotOff)
{
    const auto gauge = NewGauge(100, 100);
    // ShowValue is switched on as well, but without a report of its own; a listener that tracks it
    // must also react to ShowValueAsPercent.
    EXPECT_EQ(Reports(*gauge, [](ClockGauge &g) { g.setShowValueAsPercent(true); }),
              QStringList{"ShowValueAsPercent"});
    EXPECT_TRUE(gauge->ShowValue());
    gauge->setShowValueAsPercent(false);
    EXPECT_TRUE(gauge->ShowValue());
    // ShowBorder is stored, and so reported, as "Border".
    EXPECT_EQ(Reports(*gauge, [](ClockGauge &g) { g.setShowBorder(false); }), QStringList{"Border"});
}

TEST(ClockGaugeProperties, AutoMaskMakesTheBackColourTransparent)
{
    const auto gauge = NewGauge(100, 100);
    gauge->setBackColor(0x00123456);
    EXPECT_FALSE(gauge->UseMask());
    // UseMask and MaskColor change along with AutoMask, yet AutoMask is the only name reported.
    EXPECT_EQ(Reports(*gauge, [](ClockGauge &g) { g.setAutoMask(true); }), QStringList{"AutoMask"});
    EXPECT_TRUE(gauge->UseMask());
    EXPECT_EQ(gauge->MaskColor(), 0x00123456u);
    // The colour is not copied just once: while AutoMask is on, a later change of BackColor
    // carries over to MaskColor.
    gauge->setBackColor(0x00654321);
    EXPECT_EQ(gauge->MaskColor(), 0x00654321u);
    // With AutoMask on, the request to switch UseMask off is still reported, but UseMask goes on
    // reading true.
    EXPECT_EQ(Reports(*gauge, [](ClockGauge &g) { g.setUseMask(false); }), QStringList{"UseMask"});
    EXPECT_TRUE(gauge->UseMask());

    // For contrast, a gauge without AutoMask, where UseMask follows its setter both ways.
    const auto plain = NewGauge(100, 100);
    plain->setUseMask(true);
    EXPECT_TRUE(plain->UseMask());
    plain->setUseMask(false);
    EXPECT_FALSE(plain->UseMask());
}

TEST(ClockGaugeProperties, BlendColoursAreResolvedBeforeMixing)
{
    // A system colour reference in the ramp is mixed as the colour it stands
    // for: EndColor button shadow (128, 128, 128), reached at the maximum.
    const auto gauge = NewGauge(100, 100);
    // These three settings reduce the ramp to one flat colour: no middle colour takes part, and
    // the sector is filled by the share of the range reached instead of degree by degree. At the
    // maximum that share is 1, so the pixel sampled below must be EndColor alone.
    gauge->setTricolor(false);
    gauge->setGradient(false);
    gauge->setFade(true);
    gauge->setEndColor(0x80000010);
    gauge->setValue(100);
    EXPECT_EQ(PixelAt(*gauge, Compass(gauge->XCenter(), gauge->YCenter(), 20, 90)), 0x00808080u);
    ChangeLog log(*gauge);
    // Working out the colours again is not a property change. Nothing is reported, and EndColor
    // keeps the system reference rather than the grey it resolves to, so a save would still write
    // the reference.
    gauge->RecheckColors();
    EXPECT_TRUE(log.names.isEmpty());
    EXPECT_EQ(gauge->EndColor(), 0x80000010u);
}

TEST(ClockGaugeProperties, DefaultsStoreNothing)
{
    const auto gauge = NewGauge(50, 50);
    // Loading an empty store puts the properties at their defaults, and saving leaves out what
    // equals its default, so nothing is written.
    gauge->load(platform::PropertyBag());
    platform::PropertyBag saved;
    gauge->save(saved);
    EXPECT_TRUE(saved.isEmpty()) << saved.names().join(", ").toStdString();
}

TEST(ClockGaugeProperties, TheProgramsGaugesSaveExactlyWhatTheirDefinitionsHold)
{
    struct Case
    {
        const char *form;
        const char *name;
    };
    for (const Case &c : {Case{":/forms/twfrm.json", "cp1"}, Case{":/forms/settingfrm.json", "cptest"}}) {
        const auto gauge = LoadGauge(c.form, c.name);
        platform::PropertyBag saved;
        // Saved after the gauge has been loaded, resized and shown, so this also proves that none
        // of those steps alters a stored property.
        gauge->save(saved);
        EXPECT_EQ(saved.toJson(), StoreOf(c.form, c.name).toJson()) << c.name;
    }
}

TEST(ClockGaugeProperties, CptestLoadsToItsPixelValues)
{
    const auto cptest = LoadCptest();
    EXPECT_EQ(cptest->XCenter(), 52);
    EXPECT_EQ(cptest->YCenter(), 46);
    EXPECT_EQ(cptest->Radius(), 45);
    EXPECT_EQ(cptest->TextOffsetX(), -15);
    EXPECT_EQ(cptest->TextOffsetY(), -10);
    EXPECT_EQ(cptest->TextShadowXOffset(), 1);
    EXPECT_EQ(cptest->TextShadowYOffset(), 1);
    EXPECT_EQ(cptest->Max(), 60);
    EXPECT_EQ(cptest->Value(), 30);
    EXPECT_EQ(cptest->BorderWidth(), 2);
    EXPECT_EQ(cptest->TickSize(), 10);
    EXPECT_EQ(cptest->TickFrequency(), 5.0f);
    EXPECT_EQ(cptest->TickStyle(), 1);
    // Reads back as the system colour reference that was stored, not as the colour it resolves to.
    EXPECT_EQ(cptest->BackColor(), 0x8000000Fu);
    EXPECT_EQ(cptest->Font(), (platform::FontDesc{QStringLiteral("Arial"), 24, 700}));
    EXPECT_FALSE(cptest->AutoSize());
    EXPECT_TRUE(cptest->ShowNeedle());
    EXPECT_TRUE(cptest->TextShadow());
    EXPECT_FALSE(cptest->Tricolor());
    // Not resized by its window: the stored centre and radius are drawn.
    EXPECT_EQ(cptest->surface().pixel(52, 46 - 45), 0x00808080u); // border at the top
}

TEST(ClockGaugeProperties, PixelQuantitiesConvertWithTheirOwnAxis)
{
    const auto gauge = NewGauge(50, 50);
    // Must come after NewGauge, which sets the scale to 15 by 15, and before the load, which does
    // the conversion. Unequal axes reveal which scale each quantity uses; the radius, having no
    // axis of its own, goes with the horizontal one.
    platform::FixTwipsPerPixel(12, 15);
    gauge->load(StoreOf(":/forms/twfrm.json", "cp1"));
    EXPECT_EQ(gauge->XCenter(), 177); // 2130 \ 12
    EXPECT_EQ(gauge->YCenter(), 140); // 2100 \ 15
    EXPECT_EQ(gauge->Radius(), 160);  // 1920 \ 12
    EXPECT_EQ(gauge->TextOffsetX(), -50);
    EXPECT_EQ(gauge->TextOffsetY(), -20);
    EXPECT_EQ(gauge->TextShadowXOffset(), 3);
    EXPECT_EQ(gauge->TextShadowYOffset(), 3);
    platform::PropertyBag saved;
    gauge->save(saved);
    // Saving multiplies the whole pixels back, so the remainder dropped on loading is lost: 2130
    // gives 177 pixels, and 177 * 12 is 2124. YCenter divides evenly and returns unchanged.
    EXPECT_EQ(saved.readDouble("XCenter", 0), 2124);
    EXPECT_EQ(saved.readDouble("YCenter", 0), 2100);
    EXPECT_EQ(saved.readDouble("Radius", 0), 1920);
    EXPECT_EQ(saved.readFloat("TextShadowXOffset", 0), 36.0f);
    // The scale is shared by the whole process, so it is put back for the tests that follow.
    platform::FixTwipsPerPixel(15, 15);
}

TEST(ClockGaugeProperties, LoadingBypassesTheSettersRules)
{
    const auto gauge = NewGauge(50, 50);
    // The setters would not keep these as they are: Span 10 would become 45, OffsetAngle 400 would
    // become 40, Value would be clamped to the range, and switching off the needle would bring
    // back the arc. A load takes them as stored and converts only the twips.
    const platform::PropertyBag bag = platform::PropertyBag::fromJson(QJsonObject{{"Span", 10},
                                                                                  {"OffsetAngle", 400},
                                                                                  {"Value", 500},
                                                                                  {"ShowArc", false},
                                                                                  {"ShowNeedle", false},
                                                                                  {"TextShadowXOffset", 50},
                                                                                  {"Radius", -225}});
    gauge->load(bag);
    EXPECT_EQ(gauge->Span(), 10);
    EXPECT_EQ(gauge->OffsetAngle(), 400);
    EXPECT_EQ(gauge->Value(), 500);
    EXPECT_FALSE(gauge->ShowArc());
    EXPECT_FALSE(gauge->ShowNeedle());
    EXPECT_EQ(gauge->TextShadowXOffset(), 3); // 50 \ 15
    EXPECT_EQ(gauge->Radius(), -15);
}

TEST(ClockGaugeProperties, AutoMaskIsSavedWithUseMask)
{
    const auto gauge = NewGauge(50, 50);
    gauge->load(platform::PropertyBag());
    // Only AutoMask is set here; the UseMask found in the store below comes from the coupling.
    gauge->setAutoMask(true);
    platform::PropertyBag saved;
    gauge->save(saved);
    EXPECT_TRUE(saved.readFlag("AutoMask", false));
    EXPECT_TRUE(saved.readFlag("UseMask", false));
    // The mask colour followed the (default) back colour: nothing to store.
    EXPECT_FALSE(saved.contains("MaskColor"));
}

TEST(ClockGaugeProperties, EveryPropertyRoundTripsInItsStoreOrder)
{
    // Every property away from its default, in the order a gauge writes them.
    // AutoMask on makes UseMask on and MaskColor the back colour, so those
    // agree here.
    const QString picture = platform::Picture(QImage(2, 2, QImage::Format_RGB32)).source();
    const QJsonObject font{{"name", "Arial"},   {"size", 24},        {"weight", 700}, {"italic", true},
                           {"underline", true}, {"strikeout", true}, {"charset", 2}};
    // The twips values are multiples of 15, the fixture's scale, so they survive the trip through
    // whole pixels: 1500 is 100 pixels and returns as 1500. A value such as 1510 would come back
    // as 1500 and fail the comparison. A new property needs an entry here at the position where
    // the gauge writes it.
    const std::vector<std::pair<QString, QJsonValue>> store = {
        {"Min", 5},
        {"Max", 60},
        {"Value", 30},
        {"BackColor", "0x00112233"},
        {"StartColor", "0x80000010"},
        {"MidColor", "0x00010203"},
        {"EndColor", "0x00040506"},
        {"CircleColor", "0x00070809"},
        {"BorderColor", "0x000A0B0C"},
        {"TextColor", "0x000D0E0F"},
        {"NeedleColor", "0x00101112"},
        {"TextShadowColor", "0x00131415"},
        {"TickColor", "0x00161718"},
        {"MaskColor", "0x00112233"},
        {"Tricolor", false},
        {"Fade", true},
        {"Border", false},
        {"Clockwise", false},
        {"ShowZeroLine", true},
        {"Gradient", false},
        {"ShowValue", true},
        {"TextShadow", true},
        {"AutoSize", false},
        {"ShowNeedle", true},
        {"ShowArc", false},
        {"ShowCircle", false},
        {"ShowValueAsPercent", true},
        {"AutoMask", true},
        {"OffsetAngle", 90},
        {"Span", 270},
        {"BorderWidth", 3},
        {"TickSize", 7},
        {"TickFrequency", 2.5},
        {"TickWidth", 2},
        {"XCenter", 1500},
        {"YCenter", 1200},
        {"Radius", 900},
        {"TextOffsetX", -150},
        {"TextOffsetY", 300},
        {"TextShadowXOffset", 45},
        {"TextShadowYOffset", -30},
        {"Font", font},
        {"Picture", picture},
        {"MaskPicture", picture},
        {"TickStyle", 3},
        {"TickPosition", 1},
        {"Inset", true},
        {"UseMask", true},
    };
    QJsonObject json;
    // QJsonObject sorts its keys, so the sequence is kept in a list of its own; comparing the JSON
    // alone would not notice a change in the order of writing.
    QStringList order;
    for (const auto &[name, value] : store) {
        json.insert(name, value);
        order << name;
    }

    const auto gauge = NewGauge(50, 50);
    const platform::PropertyBag bag = platform::PropertyBag::fromJson(json);
    gauge->load(bag);
    EXPECT_TRUE(bag.errors().isEmpty()) << bag.errors().join("; ").toStdString();
    platform::PropertyBag saved;
    gauge->save(saved);
    EXPECT_EQ(saved.names(), order);
    EXPECT_EQ(saved.toJson(), json);
}
