// gauge-preview STORE VALUE SHOWVALUE OUT.png
//
// Renders one of the program's clock gauges without a display: loads the
// instance STORE ("cp1" from the main window, "cptest" from the settings
// dialog) from its window definition at 15 twips per pixel, gives it the size
// its definition says, sets Value and ShowValue (0 or 1) through the
// control's setters and writes what the control shows as a PNG of the
// control's size.

#include "controls/gauge/bkcprog.h"
#include "platform/formdefinition.h"
#include "platform/twips.h"

#include <QApplication>
#include <QImage>
#include <QTextStream>

#include <cstdio>
#include <optional>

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

int Usage()
{
    std::fputs("usage: gauge-preview cp1|cptest VALUE 0|1 OUT.png\n", stderr);
    return 2;
}

std::optional<int> ParseInt(const char *text)
{
    bool ok = false;
    const int value = QString::fromLocal8Bit(text).toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 5)
        return Usage();
    const QString store = QString::fromLocal8Bit(argv[1]);
    const std::optional<int> value = ParseInt(argv[2]);
    const std::optional<int> showValue = ParseInt(argv[3]);
    if (!value || !showValue || (*showValue != 0 && *showValue != 1))
        return Usage();

    const Instance *instance = nullptr;
    for (const Instance &i : kInstances)
        if (store == QLatin1String(i.store))
            instance = &i;
    if (!instance)
        return Usage();

    platform::FixTwipsPerPixel(15, 15);
    QString error;
    const std::optional<platform::FormDefinition> form =
        platform::FormDefinition::load(QString::fromLatin1(instance->form), &error);
    const platform::ControlDefinition *def = form ? form->control(store) : nullptr;
    if (!def) {
        std::fprintf(stderr, "gauge-preview: %s\n",
                     qPrintable(form ? QStringLiteral("%1 is not in %2").arg(store, instance->form) : error));
        return 1;
    }

    bkCProg gauge;
    gauge.load(def->properties);
    if (!def->properties.errors().isEmpty()) {
        std::fprintf(stderr, "gauge-preview: %s\n",
                     qPrintable(def->properties.errors().join(QStringLiteral("; "))));
        return 1;
    }
    gauge.resize(def->pixelGeometry(15, 15).size());
    gauge.show(); // the size takes effect, and the gauge is drawn
    gauge.setValue(*value);
    gauge.setShowValue(*showValue != 0);

    const QImage shot = gauge.grab().toImage();
    if (!shot.save(QString::fromLocal8Bit(argv[4]), "PNG")) {
        std::fprintf(stderr, "gauge-preview: cannot write %s\n", argv[4]);
        return 1;
    }
    return 0;
}
