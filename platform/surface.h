// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A drawing surface that keeps what is drawn on it: a 32-bit RGB image plus
// the drawing state the controls rely on. Widgets own one and paint their
// window from its image; picture holders and scratch areas are surfaces too.
//
// Coordinates are pixels, origin at the top-left corner, each pixel's centre
// at whole coordinates. Drawing is pixel-exact (no antialiasing, text
// included) and clipped to the image. Colours may be plain RGB values or
// system colour references; the surface resolves references when it draws.
//
// A surface shown on a screen with several device pixels to a pixel is drawn
// at that scale: its image holds the device pixels, and every primitive is
// rasterised at device resolution from the same coordinates, with pen widths
// and fonts scaled, so that edges and text come out finer rather than
// magnified. A pixel's device pixels are those whose centres lie in its
// square; the last row and column also take the device pixels the image has
// beyond them, so that together they cover the image without a gap at any
// scale. Pictures (which have no finer detail) are magnified. Everything read
// back (sizes, pixel(), visibleRegion()) stays in pixels.

#include "platform/colors.h"
#include "platform/fontdesc.h"
#include "platform/picture.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>

namespace platform {

enum class FillStyle { Solid, Transparent };

// Opaque shows the whole surface; Transparent lets the window behind show
// through where the mask picture has the mask colour.
enum class BackStyle { Opaque, Transparent };

// Raster operations of the block copies: how a source pixel s and the
// destination pixel d combine.
inline constexpr uint32_t kRopSrcCopy = 0x00CC0020;    // s
inline constexpr uint32_t kRopNotSrcCopy = 0x00330008; // not s
inline constexpr uint32_t kRopSrcAnd = 0x008800C6;     // s and d
inline constexpr uint32_t kRopSrcPaint = 0x00EE0086;   // s or d
inline constexpr uint32_t kRopSrcInvert = 0x00660046;  // s xor d

// Stretch modes of the scaling copy.
inline constexpr int kStretchBlackOnWhite = 1;
inline constexpr int kStretchColorOnColor = 3;
inline constexpr int kStretchHalftone = 4; // smooth: averages the source pixels

// What pixel() returns outside the surface.
inline constexpr ColorValue kInvalidColor = 0xFFFFFFFFu;

// A rectangle of pixels from (left, top) to (right, bottom), the right and
// bottom edges excluded. Empty when right <= left or bottom <= top.
struct Rect
{
    int left = 0, top = 0, right = 0, bottom = 0;

    bool isEmpty() const { return right <= left || bottom <= top; }
    bool operator==(const Rect &) const = default;
};

// Bevel rings of drawEdge(). The outer ring is the rectangle's own border,
// the inner ring the one just inside it; a raised ring is light above and
// left and dark below and right, a sunken one the other way round.
inline constexpr unsigned kEdgeRaisedOuter = 0x0001;
inline constexpr unsigned kEdgeSunkenOuter = 0x0002;
inline constexpr unsigned kEdgeRaisedInner = 0x0004;
inline constexpr unsigned kEdgeSunkenInner = 0x0008;
inline constexpr unsigned kEdgeRaised = kEdgeRaisedOuter | kEdgeRaisedInner; // 5
inline constexpr unsigned kEdgeSunken = kEdgeSunkenOuter | kEdgeSunkenInner; // 10
inline constexpr unsigned kEdgeEtched = kEdgeSunkenOuter | kEdgeRaisedInner; // 6
inline constexpr unsigned kEdgeBump = kEdgeRaisedOuter | kEdgeSunkenInner;   // 9

// Flags of drawEdge(): the sides to draw, and how.
inline constexpr unsigned kEdgeLeft = 0x0001;
inline constexpr unsigned kEdgeTop = 0x0002;
inline constexpr unsigned kEdgeRight = 0x0004;
inline constexpr unsigned kEdgeBottom = 0x0008;
inline constexpr unsigned kEdgeAllSides = 0x000F;
inline constexpr unsigned kEdgeFillMiddle = 0x0800; // fill what the rings enclose
inline constexpr unsigned kEdgeAdjust = 0x2000;     // shrink the rectangle by the rings drawn
inline constexpr unsigned kEdgeFlat = 0x4000; // outer ring in the shadow colour, inner in the face colour
inline constexpr unsigned kEdgeMono =
    0x8000; // outer ring in the window-frame colour, inner in the window colour

// Flags of drawStateText().
inline constexpr unsigned kStatePrefixText = 0x0002; // "&x" underlines x, "&&" shows "&"
inline constexpr unsigned kStateDisabled =
    0x0020;                                     // embossed: highlight colour 1 px down-right, shadow on top
inline constexpr unsigned kStateRight = 0x8000; // right-aligned, read right to left

class Surface
{
public:
    explicit Surface(QSize size = QSize());

    QSize size() const { return size_; }
    int width() const { return size_.width(); }
    int height() const { return size_.height(); }

    // A new size (negative extents count as 0). When the size changes the
    // drawing is lost and the surface is cleared; the same size keeps it.
    void resize(QSize size);

    // Device pixels per pixel (1 unless set). Values below 1, and values
    // that are not finite numbers, count as 1. Another scale makes the image again and clears it, as a new
    // size does; the same scale keeps the drawing.
    double scale() const { return scale_; }
    void setScale(double scale);

    // What has been drawn, in device pixels; its device pixel ratio is the
    // scale, so a painter shows it at the surface's size. The image is
    // shared, not copied: later drawing does not change an image taken
    // earlier.
    const QImage &image() const { return image_; }

    // -- Drawing state

    ColorValue penColor() const { return penColor_; } // lines, outlines and text
    void setPenColor(ColorValue c) { penColor_ = c; }
    int penWidth() const { return penWidth_; }
    void setPenWidth(int width) { penWidth_ = width; } // below 1 draws as 1
    ColorValue fillColor() const { return fillColor_; }
    void setFillColor(ColorValue c) { fillColor_ = c; }
    FillStyle fillStyle() const { return fillStyle_; }
    void setFillStyle(FillStyle style) { fillStyle_ = style; }
    ColorValue backColor() const { return backColor_; }
    void setBackColor(ColorValue c) { backColor_ = c; }
    const FontDesc &font() const { return font_; }
    void setFont(const FontDesc &font) { font_ = font; }
    int stretchMode() const { return stretchMode_; }
    void setStretchMode(int mode) { stretchMode_ = mode; }

    // The background picture, drawn at its own size at the top-left corner
    // beneath everything on each clear(). A surface that sizes itself to its
    // picture (a picture holder) takes on the picture's size and is cleared
    // at once, so its image is the picture.
    const Picture &picture() const { return picture_; }
    void setPicture(const Picture &picture);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on) { autoSize_ = on; }

    // Transparency: with BackStyle::Transparent and a mask picture, the pixels
    // where the mask picture has the mask colour are see-through.
    const Picture &maskPicture() const { return maskPicture_; }
    void setMaskPicture(const Picture &picture) { maskPicture_ = picture; }
    ColorValue maskColor() const { return maskColor_; }
    void setMaskColor(ColorValue c) { maskColor_ = c; }
    BackStyle backStyle() const { return backStyle_; }
    void setBackStyle(BackStyle style) { backStyle_ = style; }

    // The pixels that stay visible, when the surface is transparent anywhere:
    // those of the mask picture (at the top-left corner) whose colour differs
    // from the mask colour. Pixels outside the mask picture are see-through.
    // Nothing when the back style is opaque or there is no mask picture.
    std::optional<QRegion> visibleRegion() const;

    // -- Primitives

    // Fills the surface with the background colour, then draws the background
    // picture.
    void clear();

    QPoint currentPosition() const { return position_; }
    void moveTo(int x, int y) { position_ = {x, y}; }

    // A line in the pen colour from the current position to (x, y), which
    // becomes the current position. A one-pixel pen leaves (x, y) itself
    // out; wider pens have round ends. At a scale the one-pixel pen is a
    // pixel thick: along an axis it covers its pixels' device pixels, and a
    // slanted line steps one device pixel at a time.
    void lineTo(int x, int y);

    // The ellipse inscribed in the box from (left, top) to (right, bottom),
    // right and bottom edges excluded: filled with the fill colour when the
    // fill style is solid, outlined with the pen. A box of 2r + 1 pixels is a
    // circle of radius r about its middle pixel.
    void ellipse(int left, int top, int right, int bottom);

    // The rectangle of the same box, filled and outlined the same way.
    void rectangle(int left, int top, int right, int bottom);

    // Part of the outline of the ellipse of the box: counter-clockwise on the
    // screen from the ray through (xStart, yStart) to the ray through (xEnd,
    // yEnd), both rays from the box's centre. Equal rays draw the whole
    // outline. Wide pens give the ends round caps.
    void arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);

    // Pixels left..right - 1, top..bottom - 1 in colour c; the pen is unused.
    void fillRect(int left, int top, int right, int bottom, ColorValue c);

    // Text in the pen colour with its cell's top-left corner at (x, y); the
    // pixels between the glyphs are left as they are.
    void textOut(int x, int y, const QString &text);

    // Width and height in pixels of text in the surface font.
    QSize textSize(const QString &text) const;

    // The colour of pixel (x, y), or kInvalidColor outside the surface. At
    // a scale, that of the device pixel under the pixel's centre (the lower
    // right one of the middle four when there is no single one).
    ColorValue pixel(int x, int y) const;

    // Copies the source rectangle (sx, sy, sw, sh) of src onto the rectangle
    // (dx, dy, dw, dh), scaled to fit, combined by raster operation rop. With
    // the halftone stretch mode the scaling averages source pixels. False,
    // and nothing drawn, for an empty rectangle or an unknown operation.
    // Surfaces of different scales copy device pixels: the source's device
    // pixels of its rectangle are scaled to the destination's of its own.
    bool stretchBlt(int dx, int dy, int dw, int dh, const Surface &src, int sx, int sy, int sw, int sh,
                    uint32_t rop);
    bool bitBlt(int dx, int dy, int w, int h, const Surface &src, int sx, int sy, uint32_t rop);

    // -- Masks
    //
    // A monochrome surface holds masks: each pixel is 1 (white) or 0
    // (black). A colour copied into it becomes 1 where it equals the
    // source's background colour and 0 elsewhere; copied out of it into a
    // colour surface, 1 becomes the destination's background colour and 0
    // its pen colour. The raster operation then combines as usual. Switching
    // a surface to monochrome clears it.
    bool monochrome() const { return monochrome_; }
    void setMonochrome(bool on);

    // -- Bevels, focus rectangles and state text

    // The bevel rings `edge` (kEdge* rings) on the sides `flags` names, in
    // the bevel colours of the system colour table, the outermost ring on the
    // rectangle's border. Where a light and a dark side meet at a corner the
    // dark side owns the pixel. With kEdgeAdjust, r shrinks on each side
    // drawn by the rings drawn. An empty rectangle draws nothing and stays.
    void drawEdge(Rect &r, unsigned edge, unsigned flags);

    // The dotted rectangle around r (its one-pixel border), every other
    // pixel on a checkerboard aligned to the surface. Each dot inverts the
    // pixel under it (every channel c becomes 255 - c) and the pixels
    // between stay, whatever the pen and background colours, so drawing it
    // twice removes it. An empty rectangle draws nothing.
    void drawFocusRect(const Rect &r);

    // Text with its cell's top-left corner at (x, y), without a background,
    // in the pen colour; flags are kState* values. The text's own size is
    // the box it is laid out in.
    void drawStateText(int x, int y, const QString &text, unsigned flags);

private:
    // The pen's geometry: pens of even width sit half a pixel up and left, so
    // they cover exactly their width.
    double penShift() const;
    int effectivePenWidth() const { return penWidth_ < 1 ? 1 : penWidth_; }
    void strokeLine(QPoint from, QPoint to);

    // Where the pixels lie on the device pixels: a point in pixel
    // coordinates in device pixel coordinates, the device pixels of a
    // rectangle of pixels (right and bottom edges excluded), and pixels
    // left..right - 1, top..bottom - 1 filled at device resolution.
    QPointF toDevice(QPointF p) const;
    QRect deviceRect(int64_t left, int64_t top, int64_t right, int64_t bottom) const;
    void fillPixels(int64_t left, int64_t top, int64_t right, int64_t bottom, uint32_t pixel);
    void makeImage();
    // A picture on the device pixels of its place at the top-left corner,
    // in the picture's own format.
    QImage onDevicePixels(const QImage &picture) const;
    // Maps the pixels of `part`, copied from src, for a copy onto this
    // surface when either side is monochrome.
    void translateMask(QImage &part, const Surface &src) const;
    // The mask value of a colour on a monochrome surface: white is 1.
    static uint32_t MaskPixel(ColorValue c);

    QSize size_;
    double scale_ = 1;
    QImage image_;
    ColorValue penColor_ = 0;
    int penWidth_ = 1;
    ColorValue fillColor_ = 0;
    FillStyle fillStyle_ = FillStyle::Transparent;
    ColorValue backColor_ = SysColorRef(kColorButtonFace);
    FontDesc font_;
    int stretchMode_ = kStretchBlackOnWhite;
    Picture picture_;
    bool autoSize_ = false;
    Picture maskPicture_;
    ColorValue maskColor_ = SysColorRef(kColorButtonFace);
    BackStyle backStyle_ = BackStyle::Opaque;
    QPoint position_;
    bool monochrome_ = false;
};

} // namespace platform
