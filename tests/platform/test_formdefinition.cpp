// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/formdefinition.h"

#include <gtest/gtest.h>

using namespace platform;

// Feeds JSON text to FormDefinition and checks the controls that come out, then checks that bad
// input yields no form and a message instead. A parsed form is searched by name, plus an index for
// members of a control array. Each control keeps its place in twips until pixelGeometry divides it
// by the twips per pixel passed in, and keeps its other settings in a property bag.
TEST(FormDefinition, ReadsControlsWithTheirPlaceAndProperties)
{
    QString error;
    const auto form = FormDefinition::fromJson(R"({
        "name": "TWfrm",
        "controls": [
          { "name": "cp1", "type": "Tarrowin.bkCProg",
            "left": 6540, "top": 3270, "width": 4260, "height": 4140,
            "properties": { "Max": 60 } },
          { "name": "btnPick", "index": 0, "type": "Tarrowin.ButtonEx", "left": 22.5, "width": 7.5 },
          { "name": "btnPick", "index": 1, "type": "Tarrowin.ButtonEx" }
        ]
    })",
                                               &error);
    ASSERT_TRUE(form) << error.toStdString();
    EXPECT_EQ(form->name, QStringLiteral("TWfrm"));
    ASSERT_EQ(form->controls.size(), 3u);

    // The definition spells it "cp1", so this also shows that lookup ignores case.
    const ControlDefinition *gauge = form->control("CP1");
    ASSERT_TRUE(gauge);
    EXPECT_EQ(gauge->type, QStringLiteral("Tarrowin.bkCProg"));
    // Each value is divided by 15: 6540 gives 436, 3270 gives 218, 4260 gives 284 and 4140 gives
    // 276.
    EXPECT_EQ(gauge->pixelGeometry(15, 15), QRect(436, 218, 284, 276));
    EXPECT_EQ(gauge->properties.readInt32("Max", 100), 60);

    const ControlDefinition *pick = form->control("btnPick", 0);
    ASSERT_TRUE(pick);
    // The quotient is rounded, not the stored twips: 22.5 / 15 is 1.5 and gives 2, while rounding
    // 22.5 to 22 first would give 1. The absent top and height count as 0.
    EXPECT_EQ(pick->pixelGeometry(15, 15), QRect(2, 0, 0, 0)); // 1.5 and 0.5 round to even
    EXPECT_EQ(form->control("btnPick", 1)->index, 1);
    EXPECT_EQ(form->control("btnPick"), nullptr); // an array member needs its index
    EXPECT_EQ(form->control("cp2"), nullptr);
}

TEST(FormDefinition, MalformedDefinitionsAreRefusedWithAReason)
{
    // In order: broken syntax, a root that is not an object, controls that are not an array, a
    // control without a name, and properties that are not an object.
    const char *cases[] = {
        "{ not json",
        "[1, 2]",
        R"({ "controls": {} })",
        R"({ "controls": [ { "type": "Tarrowin.bkCProg" } ] })",
        R"({ "controls": [ { "name": "cp1", "properties": [1] } ] })",
    };
    for (const char *json : cases) {
        // Fresh for each case, so a message left by an earlier one cannot satisfy the check.
        QString error;
        EXPECT_FALSE(FormDefinition::fromJson(json, &error)) << json;
        EXPECT_FALSE(error.isEmpty()) << json;
    }
    QString error;
    EXPECT_FALSE(FormDefinition::load(QStringLiteral(":/forms/nothing.json"), &error));
    // The message has to name the form that could not be loaded.
    EXPECT_TRUE(error.contains(QStringLiteral("nothing.json")));
}
