// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A box filled with the banded gradient (ui/main/gradient.h), painted anew
// on every paint: nothing is kept, so a resize costs a repaint only.

#include "platform/colors.h"

#include <QWidget>

#include <cstdint>
#include <functional>

class GradientBox : public QWidget
{
    Q_OBJECT

public:
    // The bands' sizes come from `outerSize` (unset: the box's own size); a
    // window's gradient takes the window's outer size, frame included.
    GradientBox(platform::ColorValue toColor, platform::ColorValue fromColor, int16_t direction,
                QWidget *parent = nullptr, std::function<QSize()> outerSize = {});

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    platform::ColorValue toColor_, fromColor_;
    int16_t direction_;
    std::function<QSize()> outerSize_;
};
