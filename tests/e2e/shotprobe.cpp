// SPDX-License-Identifier: GPL-3.0-or-later
// Looks at colours on a screenshot, for the real-window checks.
//
// Usage: shotprobe SHOT.png < PROBES
//   Each line of PROBES is "LABEL RRGGBB TOLERANCE X Y WIDTH HEIGHT"; for
//   each, prints "LABEL SHARE": the share (0 to 1) of the rectangle's pixels
//   whose red, green and blue each lie within TOLERANCE of the colour.
//   Pixels of the rectangle that lie off the picture count as not matching,
//   so a control placed off the screen is seen as missing.
// Usage: shotprobe --find RRGGBB TOLERANCE SHOT.png [X Y WIDTH HEIGHT]
//   Prints "X Y WIDTH HEIGHT", the smallest rectangle holding every pixel of
//   that colour (in the given rectangle, or anywhere), or exits with status
//   1 when there is none.
// Exit status 2 for arguments or lines that do not fit, or a picture that
// cannot be read.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <climits>
#include <cstdlib>
#include <optional>

namespace {

struct Colour
{
    int red = 0, green = 0, blue = 0;
    int tolerance = 0;

    bool matches(QRgb pixel) const
    {
        return std::abs(qRed(pixel) - red) <= tolerance && std::abs(qGreen(pixel) - green) <= tolerance &&
               std::abs(qBlue(pixel) - blue) <= tolerance;
    }
};

std::optional<Colour> ParseColour(const QString &hex, const QString &tolerance)
{
    bool hexOk = false, toleranceOk = false;
    const uint value = hex.toUInt(&hexOk, 16);
    const int t = tolerance.toInt(&toleranceOk);
    if (hex.size() != 6 || !hexOk || !toleranceOk || t < 0 || t > 255)
        return std::nullopt;
    return Colour{int(value >> 16 & 0xFF), int(value >> 8 & 0xFF), int(value & 0xFF), t};
}

// "X Y WIDTH HEIGHT"
std::optional<QRect> ParseRect(const QStringList &fields)
{
    if (fields.size() != 4)
        return std::nullopt;
    int n[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        n[i] = fields[i].toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    if (n[2] < 0 || n[3] < 0)
        return std::nullopt;
    return QRect(n[0], n[1], n[2], n[3]);
}

std::optional<QImage> Load(const QString &path, QTextStream &err)
{
    QImage image(path);
    if (image.isNull()) {
        err << "shotprobe: cannot read " << path << '\n';
        return std::nullopt;
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

double Share(const QImage &image, const QRect &area, const Colour &colour)
{
    if (area.isEmpty())
        return 0;
    const QRect inside = area.intersected(image.rect());
    qint64 matching = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x)
            matching += colour.matches(line[x]);
    }
    return double(matching) / (double(area.width()) * double(area.height()));
}

int Find(const QImage &image, const QRect &area, const Colour &colour, QTextStream &out)
{
    const QRect inside = area.intersected(image.rect());
    QRect found;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (colour.matches(line[x]))
                found |= QRect(x, y, 1, 1);
    }
    if (found.isEmpty())
        return 1;
    out << found.x() << ' ' << found.y() << ' ' << found.width() << ' ' << found.height() << '\n';
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);

    if ((args.size() == 4 || args.size() == 8) && args[0] == QLatin1String("--find")) {
        const std::optional<Colour> colour = ParseColour(args[1], args[2]);
        const std::optional<QRect> area =
            args.size() == 8 ? ParseRect(args.mid(4)) : std::optional<QRect>(QRect(0, 0, INT_MAX, INT_MAX));
        if (!colour || !area) {
            err << "shotprobe: not a colour, tolerance and rectangle: " << args.mid(1).join(QLatin1Char(' '))
                << '\n';
            return 2;
        }
        const std::optional<QImage> image = Load(args[3], err);
        if (!image)
            return 2;
        return Find(*image, *area, *colour, out);
    }
    if (args.size() != 1 || args[0].startsWith(QLatin1Char('-'))) {
        err << "usage: shotprobe SHOT.png < PROBES\n"
               "       shotprobe --find RRGGBB TOLERANCE SHOT.png [X Y WIDTH HEIGHT]\n";
        return 2;
    }
    const std::optional<QImage> image = Load(args[0], err);
    if (!image)
        return 2;

    QTextStream in(stdin);
    QString line;
    while (in.readLineInto(&line)) {
        const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (f.isEmpty())
            continue;
        const std::optional<Colour> colour = f.size() == 7 ? ParseColour(f[1], f[2]) : std::nullopt;
        const std::optional<QRect> area = f.size() == 7 ? ParseRect(f.mid(3)) : std::nullopt;
        if (!colour || !area) {
            err << "shotprobe: not a probe: " << line << '\n';
            return 2;
        }
        out << f[0] << ' ' << QString::number(Share(*image, *area, *colour), 'f', 4) << '\n';
    }
    return 0;
}
