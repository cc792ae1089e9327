#include "app/tarrowin-preview/previews.h"

#include "controls/tabstrip/lighttab.h"
#include "platform/formdefinition.h"
#include "platform/twips.h"

#include <QRegularExpression>

#include <optional>

namespace preview {

Rendered RenderTabStrip(const QStringList &args)
{
    // A window of the program by its name ("settingfrm"), or a definition
    // file by its path.
    const QString &formArg = args.at(0);
    static const QRegularExpression windowName(QStringLiteral("^[A-Za-z][A-Za-z0-9]*$"));
    const QString formPath = windowName.match(formArg).hasMatch()
                                 ? QStringLiteral(":/forms/%1.json").arg(formArg.toLower())
                                 : formArg;
    // An instance by its name, or "name(index)" for a member of a control array.
    static const QRegularExpression instanceName(QStringLiteral("^([^()]+)(?:\\((\\d+)\\))?$"));
    const QRegularExpressionMatch instance = instanceName.match(args.at(1));
    if (!instance.hasMatch())
        return Rendered::usage();
    const QString name = instance.captured(1);
    const int index = instance.captured(2).isEmpty() ? -1 : instance.captured(2).toInt();

    platform::FixTwipsPerPixel(15, 15);
    QString error;
    const std::optional<platform::FormDefinition> form = platform::FormDefinition::load(formPath, &error);
    if (!form)
        return Rendered::failure(error);
    const platform::ControlDefinition *def = form->control(name, index);
    if (!def)
        return Rendered::failure(QStringLiteral("%1 is not in %2").arg(args.at(1), formPath));
    if (def->type != QLatin1String(LightTab::kIdentifier))
        return Rendered::failure(
            QStringLiteral("%1 in %2 is a %3, not a tab strip").arg(args.at(1), formPath, def->type));

    LightTab strip;
    strip.load(def->properties);
    if (!def->properties.errors().isEmpty())
        return Rendered::failure(def->properties.errors().join(QStringLiteral("; ")));
    strip.resize(def->pixelGeometry(15, 15).size());
    strip.show(); // the first resize draws the frame, the tabs and the raised tab
    return {strip.grab().toImage(), false, QString()};
}

} // namespace preview
