// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/gradientbox.h"

#include "ui/main/gradient.h"

#include <QPainter>

GradientBox::GradientBox(platform::ColorValue toColor, platform::ColorValue fromColor, int16_t direction,
                         QWidget *parent, std::function<QSize()> outerSize)
    : QWidget(parent), toColor_(toColor), fromColor_(fromColor), direction_(direction),
      outerSize_(std::move(outerSize))
{
    // Qt then leaves out erasing the background, so paintEvent has to cover the whole box.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GradientBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // With an outer size larger than the box, the first bands fall outside it and are clipped.
    PaintGradient(outerSize_ ? outerSize_() : size(), p, toColor_, fromColor_, direction_);
}
