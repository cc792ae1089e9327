// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/picture.h"

#include <QBuffer>

namespace platform {
namespace {

// Loads pictures from a path or an inline text and gives back a text from which they can be loaded
// again. load keeps the source text beside the image and source() returns it unchanged; an image
// without one is encoded as PNG on each call.
const QString kDataPrefix = QStringLiteral("data:");

} // namespace

Picture::Picture(QImage image, QString source) : image_(std::move(image)), source_(std::move(source))
{
}

Picture Picture::load(const QString &source)
{
    if (source.isEmpty())
        return {};
    if (source.startsWith(kDataPrefix)) {
        // What stands before the comma is not examined; the image format is detected from the
        // decoded bytes.
        const qsizetype comma = source.indexOf(QLatin1Char(','));
        if (comma < 0)
            return {};
        const QByteArray data = QByteArray::fromBase64(source.mid(comma + 1).toLatin1());
        QImage image = QImage::fromData(data);
        return image.isNull() ? Picture() : Picture(std::move(image), source);
    }
    QImage image(source);
    return image.isNull() ? Picture() : Picture(std::move(image), source);
}

QString Picture::source() const
{
    if (image_.isNull())
        return {};
    if (!source_.isEmpty())
        return source_;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image_.save(&buffer, "PNG");
    return kDataPrefix + QStringLiteral("image/png;base64,") + QString::fromLatin1(png.toBase64());
}

bool Picture::operator==(const Picture &other) const
{
    if (image_.isNull() || other.image_.isNull())
        return image_.isNull() == other.image_.isNull();
    // The same pixels loaded from two different paths compare unequal.
    return source_ == other.source_ && image_ == other.image_;
}

} // namespace platform
