// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small helpers the dialogs share: their window definitions (the custom
// controls' stores and places) and colour values for plain widgets.

#include "platform/colors.h"
#include "platform/formdefinition.h"
#include "platform/twips.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

#include <optional>

// The window definition compiled in under ":/forms/<file>"; nothing when it
// is missing or unreadable, and the dialog then keeps its controls' defaults.
std::optional<platform::FormDefinition> LoadFormDefinition(const char *file);

// Loads a custom control's persisted store and places it as the definition
// says (twips converted at the screen's twips per pixel). Without an entry
// the control keeps its creation defaults and the fallback place, and the
// result is false.
template <class Control>
bool PlaceControl(Control &control, const std::optional<platform::FormDefinition> &form, const char *name,
                  int index, const QRect &fallback)
{
    const platform::ControlDefinition *def = form ? form->control(QString::fromLatin1(name), index) : nullptr;
    if (!def) {
        control.create();
        control.setGeometry(fallback);
        return false;
    }
    control.load(def->properties);
    control.setGeometry(def->pixelGeometry(platform::TwipsPerPixelX(), platform::TwipsPerPixelY()));
    return true;
}

inline QColor ToQColor(platform::ColorValue c)
{
    return QColor::fromRgb(platform::ToImagePixel(c));
}

// Sets the text colour (and, when given, the filled background) of a label.
void SetLabelColors(QWidget &label, platform::ColorValue text,
                    std::optional<platform::ColorValue> background = std::nullopt);
