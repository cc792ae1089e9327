// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/controls/gauge/gaugefixture.h"

#include "platform/formdefinition.h"
#include "platform/twips.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

// Builds the gauges that the tests work on, each a child of its own window, and reads pixels and
// change reports back from them. The loader and the fresh-gauge helper both start from one step
// that creates window and gauge; size comes next and the window is shown last. A form or control
// that cannot be found is recorded as a failure without stopping the test, and the caller gets an
// empty store or an unloaded gauge instead of a null.
platform::PropertyBag StoreOf(const char *formPath, const char *name)
{
    QString error;
    const auto form = platform::FormDefinition::load(QString::fromLatin1(formPath), &error);
    EXPECT_TRUE(form) << error.toStdString();
    const platform::ControlDefinition *control = form ? form->control(QString::fromLatin1(name)) : nullptr;
    EXPECT_TRUE(control) << name;
    return control ? control->properties : platform::PropertyBag();
}

namespace {

HostedGauge Hosted()
{
    // Set before the gauge exists, so that a scale left by another test cannot affect its
    // conversions.
    platform::FixTwipsPerPixel(15, 15);
    HostedGauge hosted;
    hosted.window = std::make_unique<QWidget>();
    hosted.window->resize(400, 400);
    // The window is the Qt parent and deletes the gauge; the raw pointer is valid only while
    // `window` lives.
    hosted.gauge = new ClockGauge(hosted.window.get());
    return hosted;
}

} // namespace

HostedGauge LoadGauge(const char *formPath, const char *name)
{
    HostedGauge hosted = Hosted();
    const auto form = platform::FormDefinition::load(QString::fromLatin1(formPath));
    const platform::ControlDefinition *control = form ? form->control(QString::fromLatin1(name)) : nullptr;
    if (!control) {
        ADD_FAILURE() << name << " is not in " << formPath;
        return hosted;
    }
    EXPECT_EQ(control->type, QLatin1String(ClockGauge::kIdentifier));
    hosted->load(control->properties);
    EXPECT_TRUE(control->properties.errors().isEmpty());
    hosted->resize(control->pixelGeometry(15, 15).size());
    hosted.window->show();
    return hosted;
}

HostedGauge LoadCp1()
{
    return LoadGauge(":/forms/twfrm.json", "cp1");
}

HostedGauge LoadCptest()
{
    return LoadGauge(":/forms/settingfrm.json", "cptest");
}

HostedGauge NewGauge(int width, int height)
{
    HostedGauge hosted = Hosted();
    hosted->resize(width, height);
    hosted.window->show();
    return hosted;
}

QPoint Compass(int cx, int cy, double radius, double degrees)
{
    const double a = degrees * std::numbers::pi / 180;
    // Screen y grows downwards, hence the minus on the cosine: radius 10 at 90 degrees gives (cx +
    // 10, cy).
    return {cx + static_cast<int>(std::lround(radius * std::sin(a))),
            cy - static_cast<int>(std::lround(radius * std::cos(a)))};
}

platform::ColorValue PixelAt(const ClockGauge &gauge, QPoint p)
{
    return gauge.surface().pixel(p.x(), p.y());
}

ChangeLog::ChangeLog(ClockGauge &gauge)
{
    connection = QObject::connect(&gauge, &ClockGauge::propertyChanged,
                                  [this](const QString &name) { names << name; });
}

ChangeLog::~ChangeLog()
{
    // The lambda holds `this`, so a gauge that outlives the log must not call it again.
    QObject::disconnect(connection);
}
