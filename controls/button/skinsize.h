// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The size a skin gives its button. A picture's size is kept in HIMETRIC
// (hundredths of a millimetre) and the button's outer size is set from it in
// twips by dividing by 1.76, a rounded 1.7639 HIMETRIC per twip; so a large
// skin makes the button a pixel or two larger than the picture.

#include <QSize>

namespace buttonex {

QSize SkinPixelSize(QSize picturePixels, double twipsPerPixelX, double twipsPerPixelY);

} // namespace buttonex
