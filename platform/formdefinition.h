// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window definition: the controls of one window with their positions and
// persisted property stores, read from a JSON file (compiled in as a Qt
// resource under ":/forms/"). The layout:
//
//   {
//     "name": "TWfrm",
//     "controls": [
//       { "name": "cp1", "type": "Tarrowin.bkCProg",
//         "left": 6540, "top": 3270, "width": 4260, "height": 4140,
//         "properties": { "Max": 60, "BackColor": "0x00FFC0C0", ... } },
//       { "name": "btnPick", "index": 0, "type": "Tarrowin.ButtonEx", ... }
//     ]
//   }
//
// Positions and sizes are in twips. "index" marks a member of a control
// array; "type" is the control identifier of a custom control or a kind of
// standard control. "properties" is the control's PropertyBag.

#include "platform/propertybag.h"

#include <QByteArray>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

namespace platform {

struct ControlDefinition
{
    QString name;
    int index = -1; // -1: not part of a control array
    QString type;
    double left = 0, top = 0, width = 0, height = 0; // twips
    PropertyBag properties;

    // Position and size in pixels: each twips value divided by the twips per
    // pixel and rounded, halves to even, then held within +-(2^30 - 1).
    QRect pixelGeometry(double twipsPerPixelX, double twipsPerPixelY) const;
};

struct FormDefinition
{
    QString name;
    std::vector<ControlDefinition> controls;

    // The control of that name (compared without regard to case) and index,
    // or null.
    const ControlDefinition *control(const QString &controlName, int controlIndex = -1) const;

    // Reads a definition from a file or resource path. On failure, nothing,
    // with the reason in *error when error is given.
    static std::optional<FormDefinition> load(const QString &path, QString *error = nullptr);
    static std::optional<FormDefinition> fromJson(const QByteArray &json, QString *error = nullptr);
};

} // namespace platform
