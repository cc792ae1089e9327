// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/picturebox.h"

#include <QPainter>
#include <QResizeEvent>

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

void PictureBox::resizeEvent(QResizeEvent *)
{
    // A size the kept image already has (the first show of a laid-out box)
    // keeps what was painted.
    if (image_.size() == size())
        return;
    QImage resized(size(), QImage::Format_RGB32);
    resized.fill(palette().color(QPalette::Window));
    image_ = std::move(resized);
    emit this->resized();
}
