// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A picture object as controls hold it: an image, and where it came from so
// that a window definition can store it again. An empty picture (no image)
// counts as no picture.

#include <QImage>
#include <QString>

namespace platform {

class Picture
{
public:
    Picture() = default;
    explicit Picture(QImage image, QString source = {});

    // Reads a picture from a resource path (":/..."), a file path, or a
    // "data:" text holding base64 image data. An unreadable source gives an
    // empty picture.
    static Picture load(const QString &source);

    bool isNull() const { return image_.isNull(); }
    const QImage &image() const { return image_; }
    QSize size() const { return image_.size(); }

    // The path the picture was read from; for a picture made in memory, a
    // "data:" text holding it as PNG. Empty for an empty picture.
    QString source() const;

    bool operator==(const Picture &other) const;

private:
    QImage image_;
    QString source_;
};

} // namespace platform
