// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The kinds of picture tarrowin-preview renders, one function each, each in
// a file of its own. A kind takes the arguments between its name and the
// output path and renders what the real control or window shows, offscreen.
// main.cpp lists the kinds in its table and writes the picture.

#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {
struct ControlDefinition;
struct FormDefinition;
} // namespace platform

namespace preview {

struct Rendered
{
    QImage image;
    // Set when nothing was rendered: arguments that do not fit the kind
    // (the usage follows, status 2) or a failure (one line, status 1).
    bool badArguments = false;
    QString error;

    static Rendered picture(const QImage &image) { return {image, false, QString()}; }
    static Rendered usage() { return {QImage(), true, QString()}; }
    static Rendered failure(const QString &why) { return {QImage(), false, why}; }
};

// What the kinds share (arguments.cpp).

// Every preview is drawn at this many twips per pixel, across and down.
inline constexpr int kTwipsPerPixel = 15;

// The definition of one of the program's windows by its name in any case
// ("settingfrm": ":/forms/settingfrm.json"); nothing for a name that is no
// window of the program.
std::optional<QString> ProgramForm(const QString &name);

// A control of a window definition as named on the command line: "cmd1", or
// "btnPick(0)" for member 0 of the control array btnPick.
struct ControlName
{
    QString name;
    int index = -1; // -1: not part of a control array
};
// Nothing when the text is not of that shape or the index is out of range.
std::optional<ControlName> ParseControlName(const QString &text);

// A whole number; nothing when the text is not one that fits an int.
std::optional<int> ParseInt(const QString &text);

// Reads a window definition with the twips per pixel fixed at
// kTwipsPerPixel. On failure, nothing, with the reason in *error.
std::optional<platform::FormDefinition> LoadForm(const QString &path, QString *error);

// The errors a control's properties gave when it loaded them, as one line;
// empty when there were none.
QString PropertyErrors(const platform::ControlDefinition &def);

// gauge STORE VALUE SHOWVALUE: one of the program's clock gauges ("cp1" of
// the main window, "cptest" of the settings dialog) loaded from its window
// definition at 15 twips per pixel and given its size, with Value and
// ShowValue (0 or 1) set through the control's setters.
Rendered RenderGauge(const QStringList &args);

// button FORM INSTANCE STATE: a button of a window definition (FORM twfrm,
// settingfrm, aboutfrm or eulafrm; INSTANCE such as "btnPick(0)" or "cmd1")
// at 15 twips per pixel and its own size, brought into STATE (rest, hover,
// pressed, focused, disabled, pressed-focused) by the input a user gives:
// pointer moves and a press sent to it, its window activated and the focus
// tabbed to it; disabled through its Enabled property.
Rendered RenderButton(const QStringList &args);

// tabstrip FORM INSTANCE: a tab strip of a window definition, FORM being a
// window of the program ("settingfrm") or the path of a definition file and
// INSTANCE its name, "name(index)" for a member of a control array, loaded
// at 15 twips per pixel and given its size.
Rendered RenderTabStrip(const QStringList &args);

// window NAME [SIZE]: a window of the program at 15 twips per pixel: "main"
// the main window laid out for a screen of SIZE pixels (WIDTHxHEIGHT);
// "statistics" and "history" the statistics window with that page showing,
// as it opens on a screen of SIZE, from a rounds file given after SIZE (an
// empty record without one); "settings", "manual", "about" and "agreement"
// a dialog as it opens, with no settings stored (no SIZE).
Rendered RenderWindow(const QStringList &args);

} // namespace preview
