// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/statetext.h"

#include "platform/surface.h"
#include "platform/twips.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace platform {

// Turns a caption with access-key marks into plain text plus the indexes to underline, and draws
// it onto a surface's image in normal or embossed form. The drawing method parses only when its
// flags ask for it; otherwise each "&" is drawn as it stands. "A&&B &C" parses to "A&B C" with
// index 4 underlined.
PrefixText ParsePrefixText(const QString &text)
{
    PrefixText out;
    out.shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) {
            out.shown += text[i];
            continue;
        }
        // Steps onto the character after the "&", so the second "&" of a pair is never read as a
        // new mark.
        if (++i == text.size())
            break;
        // The size before the append is the index the marked character is about to get.
        if (text[i] != QLatin1Char('&'))
            out.underlined.push_back(static_cast<int>(out.shown.size()));
        out.shown += text[i];
    }
    return out;
}

void Surface::drawStateText(int x, int y, const QString &text, unsigned flags)
{
    if (image_.isNull() || text.isEmpty())
        return;
    const PrefixText t = (flags & kStatePrefixText) ? ParsePrefixText(text) : PrefixText{text, {}};
    if (t.shown.isEmpty())
        return;
    QPainter painter(&image_);
    painter.setFont(font_.toQFont(TwipsPerPixelY()));
    const QFontMetrics metrics = painter.fontMetrics();
    const QSize box(metrics.horizontalAdvance(t.shown), metrics.height());
    const bool right = flags & kStateRight;
    painter.setLayoutDirection(right ? Qt::RightToLeft : Qt::LeftToRight);
    const int align =
        (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
    // underlinePos() counts down from the baseline, which lies ascent() below the top of the box.
    const int underlineTop = metrics.ascent() + metrics.underlinePos();
    const int underlineHeight = std::max(1, metrics.lineWidth());

    const auto drawAt = [&](int left, int top, ColorValue colour) {
        painter.setPen(QColor::fromRgb(ToImagePixel(colour)));
        painter.drawText(QRect(QPoint(left, top), box), align, t.shown);
        for (int i : t.underlined) {
            // Differences of prefix widths place the line, as characters vary in width.
            const int from = metrics.horizontalAdvance(t.shown.left(i));
            const int to = metrics.horizontalAdvance(t.shown.left(i + 1));
            painter.fillRect(QRect(left + from, top + underlineTop, to - from, underlineHeight),
                             QColor::fromRgb(ToImagePixel(colour)));
        }
    };
    // The disabled look ignores the pen colour. The highlight goes first, so the shadow copy stays
    // whole where they overlap.
    if (flags & kStateDisabled) {
        // Embossed: a highlight copy one pixel down and right under the
        // shadow-coloured text.
        drawAt(x + 1, y + 1, SysColorRef(kColorButtonHighlight));
        drawAt(x, y, SysColorRef(kColorButtonShadow));
    } else {
        drawAt(x, y, penColor_);
    }
}

} // namespace platform
