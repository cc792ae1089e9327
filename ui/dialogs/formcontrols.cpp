// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/formcontrols.h"

#include "controls/button/buttonex.h"
#include "controls/tabstrip/tabstrip.h"

#include <QCoreApplication>
#include <QString>

// Links the dialogs to their window definitions and sets label colours. A dialog passes the result
// of LoadFormDefinition to PlaceControl, which names the control with DefinitionName and, after
// loading it, calls the TranslateFormTexts overload for its type.
std::optional<platform::FormDefinition> LoadFormDefinition(const char *file)
{
    return platform::FormDefinition::load(QStringLiteral(":/forms/") + QString::fromLatin1(file));
}

QString DefinitionName(const char *name, int index)
{
    const QString base = QString::fromLatin1(name);
    // "Option1" with index 1 gives "Option1(1)"; a negative index gives the bare name.
    return index < 0 ? base : QStringLiteral("%1(%2)").arg(base).arg(index);
}

void SetLabelColors(QWidget &label, platform::ColorValue text, std::optional<platform::ColorValue> background)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, ToQColor(text));
    if (background) {
        palette.setColor(QPalette::Window, ToQColor(*background));
        // A label does not fill its background by default, so the palette colour alone would not
        // show.
        label.setAutoFillBackground(true);
    }
    label.setPalette(palette);
}

QString FormText(const QString &english)
{
    // translate returns the English text when no catalogue has it.
    return QCoreApplication::translate("FormText", english.toUtf8().constData());
}

void TranslateFormTexts(ButtonEx &button)
{
    const QString caption = FormText(button.Caption());
    if (caption != button.Caption())
        button.setCaption(caption);
}

void TranslateFormTexts(TabStrip &strip)
{
    for (int i = 0; i < strip.CaptionCount(); ++i) {
        const QString caption = FormText(strip.Caption(i));
        if (caption != strip.Caption(i))
            strip.setCaption(i, caption);
    }
}
