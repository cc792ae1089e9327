// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns about a ClockGauge, read through Qt's
// accessibility as a client reads it.

#include "gaugefixture.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>

TEST(ClockGaugeAccessible, AProgressBarWithValueMinimumAndMaximumNamedByTheHost)
{
    HostedGauge gauge = LoadCp1();
    gauge->setMin(0);
    gauge->setMax(30);
    gauge->setValue(12);
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(gauge.gauge);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::ProgressBar);
    QAccessibleValueInterface *value = a->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 12);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), 30);
    EXPECT_EQ(a->text(QAccessible::Value), "12");

    // The window names it and says the time in words.
    gauge->setAccessibleName("time");
    gauge->setAccessibleDescription("12 of 30 seconds");
    EXPECT_EQ(a->text(QAccessible::Name), "time");
    EXPECT_EQ(a->text(QAccessible::Description), "12 of 30 seconds");

    // A listener cannot move the clock.
    value->setCurrentValue(3);
    EXPECT_EQ(gauge->Value(), 12);
    EXPECT_EQ(value->currentValue().toInt(), 12);

    // A new range shows at once.
    gauge->setMax(60);
    gauge->setMin(5);
    EXPECT_EQ(value->maximumValue().toInt(), 60);
    EXPECT_EQ(value->minimumValue().toInt(), 5);

    // Each change of Value reads back at once, clamped as the gauge keeps it.
    for (const auto &[set, read] : {std::pair{7, 7}, {99, 60}, {-3, 5}}) {
        gauge->setValue(set);
        EXPECT_EQ(value->currentValue().toInt(), read) << set;
        EXPECT_EQ(a->text(QAccessible::Value), QString::number(read)) << set;
    }

    gauge->hide();
    EXPECT_TRUE(a->state().invisible);
}
