// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small helpers the dialogs share: their window definitions (the custom
// controls' stores, places and texts) and colour values for plain widgets.

#include "platform/colors.h"
#include "platform/formdefinition.h"
#include "platform/twips.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

#include <optional>

class ButtonEx;
class TabStrip;

// The window definition compiled in under ":/forms/<file>"; nothing when it
// is missing or unreadable, and the dialog then keeps its controls' defaults.
std::optional<platform::FormDefinition> LoadFormDefinition(const char *file);

// A text of the window definitions (a caption) in the player's language.
// The definitions keep their English; the catalogues hold their texts in
// the context "FormText", listed for lupdate by cmake/formtexts.cmake.
QString FormText(const QString &english);

// Puts the texts a control loaded from its window definition into the
// player's language: a button's caption, each caption of a tab strip.
void TranslateFormTexts(ButtonEx &button);
void TranslateFormTexts(TabStrip &strip);
// A control without texts.
template <class Control> void TranslateFormTexts(Control &)
{
}

// A control's name as the dialog's window definition gives it: "Combo1",
// or "Text1(0)" for entry `index` of a control array (-1: no array). Each
// control of a dialog carries it as its object name.
QString DefinitionName(const char *name, int index = -1);

// Loads a custom control's persisted store and places it as the definition
// says (twips converted at the screen's twips per pixel), its texts in the
// player's language, and names it after its entry. Without an entry the
// control keeps its creation defaults and the fallback place, and the
// result is false.
template <class Control>
bool PlaceControl(Control &control, const std::optional<platform::FormDefinition> &form, const char *name,
                  int index, const QRect &fallback)
{
    control.setObjectName(DefinitionName(name, index));
    const platform::ControlDefinition *def = form ? form->control(QString::fromLatin1(name), index) : nullptr;
    if (!def) {
        control.create();
        control.setGeometry(fallback);
        return false;
    }
    control.load(def->properties);
    TranslateFormTexts(control);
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
