#pragma once

// The kinds of picture tarrowin-preview renders, one function each, each in
// a file of its own. A kind takes the arguments between its name and the
// output path and renders what the real control or window shows, offscreen.
// main.cpp lists the kinds in its table and writes the picture.

#include <QImage>
#include <QString>
#include <QStringList>

namespace preview {

struct Rendered
{
    QImage image;
    // Set when nothing was rendered: arguments that do not fit the kind
    // (the usage follows, status 2) or a failure (one line, status 1).
    bool badArguments = false;
    QString error;

    static Rendered usage() { return {QImage(), true, QString()}; }
    static Rendered failure(const QString &why) { return {QImage(), false, why}; }
};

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

// window NAME SIZE: a window of the program ("main": the main window laid
// out for a screen of SIZE pixels, WIDTHxHEIGHT) at 15 twips per pixel.
Rendered RenderWindow(const QStringList &args);

} // namespace preview
