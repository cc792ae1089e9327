// SPDX-License-Identifier: GPL-3.0-or-later
// The property table on a small control of its own: what a change does, the
// store it reads and writes, and tables that do not fit together.

#include "controls/propertytable.h"
#include "platform/twips.h"

#include <gtest/gtest.h>

#include <QJsonObject>

#include <functional>
#include <stdexcept>

namespace {

// Tries the property table on a small control whose four properties differ in kind: a number that
// refits, a twips quantity, a plain flag and a text kept by member functions. The table calls back
// into the control to redraw, refit and report, and these hooks only append to log, so a test
// reads there what happened and in which order. Values come from reset() or load(), alter through
// change() and leave through save(). The last test builds ill-fitting tables and expects the
// constructor to throw.
struct Dial
{
    struct Fields
    {
        int32_t Max;
        int16_t Offset;
        bool Shown;
    };
    using Table = controls::PropertyTable<Dial, Fields>;

    int32_t Max() const { return m.Max; }
    int16_t Offset() const { return m.Offset; }
    bool Shown() const { return m.Shown; }
    const QString &Caption() const { return caption; }
    void keepCaption(const QString &c) { caption = c; }
    // Caption's default is asked of the control at reset(), where the other properties have
    // constants.
    QString hostCaption() const { return QStringLiteral("from the host"); }

    void redraw() { log << "redraw"; }
    void refit() { log << "refit"; }
    void reported(const QString &name) { log << "report " + name; }

    // Saved in an order of its own: Caption first.
    static const Table &table()
    {
        using T = Table;
        // The getter's address is the key by which change() and report() find a property. Max asks
        // for a redraw only while Shown is true; Shown has no effects, so changing it is only
        // reported.
        static const Table t(
            &Dial::m, {&Dial::redraw, &Dial::refit, &Dial::reported},
            {
                {"Max", &Dial::Max, &Fields::Max, 100, T::Resize | T::RedrawIf(&Dial::Shown)},
                {"Offset", &Dial::Offset, &Fields::Offset, 2, T::Redraw, controls::Unit::TwipsY},
                {"Shown", &Dial::Shown, &Fields::Shown, true},
                {"Caption", &Dial::Caption, &Dial::keepCaption, &Dial::hostCaption, T::Redraw},
            },
            {"Caption", "Max", "Offset", "Shown"});
        return t;
    }

    // All zero until reset() puts in the defaults: a new Dial has Max 0, not 100, and is not
    // shown.
    Fields m{};
    QString caption;
    QStringList log;
};

} // namespace

TEST(PropertyTable, AChangeKeepsRefitsRedrawsWhenItShowsAndReports)
{
    struct Case
    {
        const char *what;
        bool shown;
        std::function<void(Dial &)> change;
        QStringList log;
    };
    const Case cases[] = {
        {"resize, then redraw",
         true,
         [](Dial &d) { Dial::table().change(d, &Dial::Max, 7); },
         {"refit", "redraw", "report Max"}},
        {"redraw only while shown",
         false,
         [](Dial &d) { Dial::table().change(d, &Dial::Max, 7); },
         {"refit", "report Max"}},
        {"report only",
         true,
         [](Dial &d) { Dial::table().change(d, &Dial::Shown, false); },
         {"report Shown"}},
        {"kept by a member",
         true,
         [](Dial &d) { Dial::table().change(d, &Dial::Caption, QStringLiteral("x")); },
         {"redraw", "report Caption"}},
        {"a hand-written setter's report",
         true,
         [](Dial &d) { Dial::table().report(d, &Dial::Offset); },
         {"report Offset"}},
    };
    for (const Case &c : cases) {
        Dial d;
        Dial::table().reset(d);
        // Written straight into the field: through change() it would log "report Shown" ahead of
        // the expected entries.
        d.m.Shown = c.shown;
        c.change(d);
        EXPECT_EQ(d.log, c.log) << c.what;
    }
    // The cases above compare only the log; this checks that the new text is really kept.
    Dial d;
    Dial::table().change(d, &Dial::Caption, QStringLiteral("x"));
    EXPECT_EQ(d.caption, "x");
}

TEST(PropertyTable, StoreHoldsOnlyWhatDiffersFromTheDefaultsInItsSaveOrder)
{
    // The axes get different ratios so that a mix-up shows: -3 pixels are saved as -3 * 12 = -36
    // twips, where the x axis would give -45.
    platform::FixTwipsPerPixel(15, 12);
    Dial d;
    Dial::table().reset(d);
    EXPECT_EQ(d.Max(), 100);
    EXPECT_EQ(d.Offset(), 2);
    EXPECT_EQ(d.caption, "from the host");
    EXPECT_TRUE(d.log.isEmpty());

    platform::PropertyBag empty;
    // The caption taken from the host counts as a default too, so nothing is written.
    Dial::table().save(d, empty);
    EXPECT_TRUE(empty.isEmpty());

    // Names in any case; a twips quantity on the y axis rounds to whole
    // pixels and saturates a 16-bit field.
    const platform::PropertyBag bag = platform::PropertyBag::fromJson(
        QJsonObject{{"shown", false}, {"OFFSET", 1e7}, {"max", 9}, {"Caption", "c"}});
    Dial::table().load(d, bag);
    // 1e7 / 12 is about 833333 pixels, far beyond int16_t, so it stops at 32767.
    EXPECT_EQ(d.Offset(), 32767);
    Dial::table().change(d, &Dial::Offset, int16_t{-3});
    platform::PropertyBag saved;
    Dial::table().save(d, saved);
    EXPECT_EQ(saved.names(), (QStringList{"Caption", "Max", "Offset", "Shown"}));
    EXPECT_EQ(saved.toJson(), (QJsonObject{{"Caption", "c"}, {"Max", 9}, {"Offset", -36}, {"Shown", false}}));
    // All four values differ from their defaults by now, so the saved names are the whole save
    // order.
    EXPECT_EQ(Dial::table().saveOrder(), saved.names());
    // Puts back the usual ratio for tests that run later in the same process.
    platform::FixTwipsPerPixel(15, 15);
}

TEST(PropertyTable, TablesThatDoNotFitTogetherAreRefused)
{
    using T = Dial::Table;
    // Building the table is the whole check. names must hold two entries, as n[0] and n[1] are
    // read unchecked.
    const auto make = [](std::initializer_list<const char *> names,
                         std::initializer_list<const char *> order) {
        const char *const *n = names.begin();
        T table(
            &Dial::m, {&Dial::redraw, &Dial::refit, &Dial::reported},
            {{n[0], &Dial::Max, &Dial::Fields::Max, 0}, {n[1], &Dial::Shown, &Dial::Fields::Shown, false}},
            order);
    };
    // Names match whatever their case, so "b", "a" is a full save order here, and "A", "a" below
    // is a duplicate.
    EXPECT_NO_THROW(make({"A", "B"}, {"b", "a"}));
    EXPECT_THROW(make({"A", "a"}, {}), std::logic_error);
    // A save order that is given must name each property exactly once: here B is left out, then A
    // comes twice, then C is unknown.
    EXPECT_THROW(make({"A", "B"}, {"A"}), std::logic_error);
    EXPECT_THROW(make({"A", "B"}, {"A", "A"}), std::logic_error);
    EXPECT_THROW(make({"A", "B"}, {"A", "C"}), std::logic_error);
}
