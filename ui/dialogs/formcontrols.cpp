// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/formcontrols.h"

#include <QString>

std::optional<platform::FormDefinition> LoadFormDefinition(const char *file)
{
    return platform::FormDefinition::load(QStringLiteral(":/forms/") + QString::fromLatin1(file));
}

void SetLabelColors(QWidget &label, platform::ColorValue text, std::optional<platform::ColorValue> background)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, ToQColor(text));
    if (background) {
        palette.setColor(QPalette::Window, ToQColor(*background));
        label.setAutoFillBackground(true);
    }
    label.setPalette(palette);
}
