// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tarrowin-preview/previews.h"

#include "controls/gauge/clockgauge.h"
#include "platform/formdefinition.h"

namespace preview {
namespace {

// Draws one of the clock gauges listed in a small table, which maps the name given on the command
// line to the window that holds it. The arguments are checked before anything is loaded; the gauge
// then takes its properties and size from the definition, and the requested values are set last,
// over whatever was loaded.
struct Instance
{
    const char *store;
    const char *window;
};

constexpr Instance kInstances[] = {
    {"cp1", "twfrm"},
    {"cptest", "settingfrm"},
};

} // namespace

Rendered RenderGauge(const QStringList &args)
{
    const QString &store = args.at(0);
    const std::optional<int> value = ParseInt(args.at(1));
    const std::optional<int> showValue = ParseInt(args.at(2));
    // A number such as 2 parses but is refused here, as the flag must be 0 or 1.
    if (!value || !showValue || (*showValue != 0 && *showValue != 1))
        return Rendered::usage();
    const Instance *instance = nullptr;
    for (const Instance &i : kInstances)
        if (store == QLatin1String(i.store))
            instance = &i;
    if (!instance)
        return Rendered::usage();

    // Every window in the table is compiled in; an empty path would fail to load.
    const QString formPath = ProgramForm(QLatin1String(instance->window)).value_or(QString());
    QString error;
    const std::optional<platform::FormDefinition> form = LoadForm(formPath, &error);
    // A failed load also leaves def null, so one test covers both cases and form decides which
    // message is given.
    const platform::ControlDefinition *def = form ? form->control(store) : nullptr;
    if (!def)
        return Rendered::failure(form ? QStringLiteral("%1 is not in %2").arg(store, formPath) : error);

    ClockGauge gauge;
    gauge.load(def->properties);
    if (const QString errors = PropertyErrors(*def); !errors.isEmpty())
        return Rendered::failure(errors);
    gauge.resize(def->pixelGeometry(kTwipsPerPixel, kTwipsPerPixel).size());
    gauge.show(); // the size takes effect, and the gauge is drawn
    gauge.setValue(*value);
    gauge.setShowValue(*showValue != 0);
    return Rendered::picture(gauge.grab().toImage());
}

} // namespace preview
