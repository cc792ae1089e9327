// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tarrowin-preview/previews.h"

#include "controls/tabstrip/tabstrip.h"
#include "platform/formdefinition.h"

namespace preview {

Rendered RenderTabStrip(const QStringList &args)
{
    // A window of the program by its name ("settingfrm"), or a definition
    // file by its path.
    const QString formPath = ProgramForm(args.at(0)).value_or(args.at(0));
    const std::optional<ControlName> instance = ParseControlName(args.at(1));
    if (!instance)
        return Rendered::usage();

    QString error;
    const std::optional<platform::FormDefinition> form = LoadForm(formPath, &error);
    if (!form)
        return Rendered::failure(error);
    const platform::ControlDefinition *def = form->control(instance->name, instance->index);
    if (!def)
        return Rendered::failure(QStringLiteral("%1 is not in %2").arg(args.at(1), formPath));
    if (def->type != QLatin1String(TabStrip::kIdentifier))
        return Rendered::failure(
            QStringLiteral("%1 in %2 is a %3, not a tab strip").arg(args.at(1), formPath, def->type));

    TabStrip strip;
    strip.load(def->properties);
    if (const QString errors = PropertyErrors(*def); !errors.isEmpty())
        return Rendered::failure(errors);
    strip.resize(def->pixelGeometry(kTwipsPerPixel, kTwipsPerPixel).size());
    strip.show(); // the first resize draws the frame, the tabs and the raised tab
    return Rendered::picture(strip.grab().toImage());
}

} // namespace preview
