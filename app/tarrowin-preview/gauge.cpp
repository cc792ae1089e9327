#include "app/tarrowin-preview/previews.h"

#include "controls/gauge/bkcprog.h"
#include "platform/formdefinition.h"
#include "platform/twips.h"

#include <optional>

namespace preview {
namespace {

struct Instance
{
    const char *store;
    const char *form;
};

constexpr Instance kInstances[] = {
    {"cp1", ":/forms/twfrm.json"},
    {"cptest", ":/forms/settingfrm.json"},
};

std::optional<int> ParseInt(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

Rendered RenderGauge(const QStringList &args)
{
    const QString &store = args.at(0);
    const std::optional<int> value = ParseInt(args.at(1));
    const std::optional<int> showValue = ParseInt(args.at(2));
    if (!value || !showValue || (*showValue != 0 && *showValue != 1))
        return Rendered::usage();
    const Instance *instance = nullptr;
    for (const Instance &i : kInstances)
        if (store == QLatin1String(i.store))
            instance = &i;
    if (!instance)
        return Rendered::usage();

    platform::FixTwipsPerPixel(15, 15);
    QString error;
    const std::optional<platform::FormDefinition> form =
        platform::FormDefinition::load(QString::fromLatin1(instance->form), &error);
    const platform::ControlDefinition *def = form ? form->control(store) : nullptr;
    if (!def)
        return Rendered::failure(form ? QStringLiteral("%1 is not in %2").arg(store, instance->form) : error);

    bkCProg gauge;
    gauge.load(def->properties);
    if (!def->properties.errors().isEmpty())
        return Rendered::failure(def->properties.errors().join(QStringLiteral("; ")));
    gauge.resize(def->pixelGeometry(15, 15).size());
    gauge.show(); // the size takes effect, and the gauge is drawn
    gauge.setValue(*value);
    gauge.setShowValue(*showValue != 0);
    return {gauge.grab().toImage(), false, QString()};
}

} // namespace preview
