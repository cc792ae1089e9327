// SPDX-License-Identifier: GPL-3.0-or-later
// ButtonEx drawing: Redraw and the frame, skin, picture and caption layers.

#include "controls/button/buttonex.h"

#include "controls/button/pictureblit.h"
#include "controls/button/skinsize.h"
#include "controls/surfacescale.h"
#include "controls/windowmask.h"
#include "platform/twips.h"

#include <QPainter>

#include <algorithm>

using platform::ColorValue;
using platform::Rect;

namespace {

constexpr ColorValue kGrayText = platform::SysColorRef(platform::kColorGrayText);

// The edge flags DrawFrame passes to drawEdge for one border style: up for the resting and hover
// looks, down for the pressed one.
struct Edges
{
    unsigned up, down;
};

// Styles without a case of their own share the plain raised and sunken pair. That includes style
// 0, which DrawFrame leaves bare at rest and while pressed but still raises on hover.
Edges EdgesOf(int32_t borderStyle)
{
    switch (borderStyle) {
    case 2:
        return {platform::kEdgeBump, platform::kEdgeEtched};
    case 3:
    case 4:
        return {platform::kEdgeRaisedInner, platform::kEdgeSunkenOuter};
    default:
        return {platform::kEdgeRaised, platform::kEdgeSunken};
    }
}

// Stricter than testing the slot itself: a slot can be set and still hold no image, and then there
// is nothing to measure or paint.
bool HasImage(const ButtonEx::PictureSlot &p)
{
    return p && !p->isNull();
}

} // namespace

void ButtonEx::Redraw(int32_t state, Origin origin)
{
    // After the pointer left while pressed, the mouse path's requests for the
    // pressed look wait until it comes back. Setters, focus changes and
    // ClearHighlight still draw, so a latched toggle button keeps up.
    if (origin == Origin::Mouse && LastEnterExit_ == QLatin1String("MouseExit") && state == StateDown)
        return;
    // A skin of another size resizes the button from inside the redraw; the
    // resize it causes must not start a second one.
    if (redrawing_)
        return;
    // While this is set, the resizeEvent caused by DrawSkin still raises Resize, but its Redraw
    // returns at once.
    redrawing_ = true;
    // Kept before the toggle mapping below, because resizeEvent compares drawnFrom_ with an
    // unmapped StateUp. The mapped state would make a latched toggle look out of date.
    const int32_t requested = state;

    const bool showFocus = HasFocusOrDefault_ && userMode_;
    // A hidden button hears of its size only when shown; it draws at that
    // size all the same.
    surface_.setScale(controls::SurfaceScale(*this));
    surface_.resize(size());
    // Drops the skin of the previous drawing; DrawFrame sets no picture or mask, so an old skin
    // would otherwise stay behind the frame.
    surface_.setPicture(platform::Picture());
    surface_.setMaskPicture(platform::Picture());
    surface_.clear();

    // A toggle button takes its look from Value: 0 is latched down whatever state was asked for.
    // For example, the StateUp of a mouse release still draws StateDown while Value is 0.
    if (m_.Style == 1)
        state = m_.Value == 0 ? StateDown : (state == StateOver ? StateOver : StateUp);

    if (m_.SkinUp && m_.Appearance == 2)
        DrawSkin(state, showFocus);
    else
        DrawFrame(state, showFocus);
    // The picture must come before the caption, which reads imgPicture_ and imgPicturePos_ to find
    // its free space.
    DrawPicture(state);
    DrawCaption(state);

    redrawing_ = false;
    // Recorded after the layers are drawn, so that the size is the one a skin may just have given
    // the button.
    drawnFrom_ = drawingInputs(requested);
    updateWindowMask();
    update();
}

// Two equal results mean the same drawing, and resizeEvent then skips its redraw. Anything new
// that the drawing reads must be added here and to DrawnFrom, or a needed redraw could be skipped.
ButtonEx::DrawnFrom ButtonEx::drawingInputs(int32_t state) const
{
    return {m_,
            LastEnterExit_,
            HasFocusOrDefault_,
            userMode_,
            state,
            size(),
            controls::SurfaceScale(*this),
            platform::TwipsPerPixelX(),
            platform::TwipsPerPixelY()};
}

void ButtonEx::DrawFrame(int32_t state, bool showFocus)
{
    using namespace platform;
    surface_.setBackStyle(BackStyle::Opaque);
    const Edges edges = EdgesOf(m_.BorderStyle);
    const int W = surface_.width();
    const int H = surface_.height();
    Rect r{0, 0, W, H};
    const bool outline = showFocus && m_.AllowDefault;
    const auto defaultOutline = [&] {
        // kEdgeAdjust shrinks r, so the edge drawn next falls inside the outline instead of over
        // it.
        if (outline)
            surface_.drawEdge(r, kEdgeRaisedOuter | kEdgeSunkenOuter,
                              kEdgeAllSides | kEdgeAdjust | kEdgeMono);
    };

    switch (state) {
    case StateDown:
        // Leaves only the switch: the focus rectangle and the update of CurrentState_ below still
        // happen.
        if (m_.BorderStyle == 0)
            break;
        if (outline) {
            defaultOutline();
            surface_.drawEdge(r, kEdgeSunkenOuter, kEdgeAllSides | kEdgeFlat);
        } else {
            surface_.drawEdge(r, edges.down, kEdgeAllSides);
        }
        break;
    case StateUp:
        if (m_.Appearance == 1 && m_.BorderStyle != 0) {
            defaultOutline();
            surface_.drawEdge(r, edges.up, kEdgeAllSides);
        } else if (m_.Appearance == 0 && m_.BorderStyle == 4) {
            // The only border a flat button shows at rest: a grey line along each side, drawn with
            // a borrowed pen colour that is put back afterwards.
            defaultOutline();
            const ColorValue pen = surface_.penColor();
            surface_.setPenColor(kGrayText);
            surface_.moveTo(0, 0);
            surface_.lineTo(W - 1, 0);
            surface_.moveTo(0, 0);
            surface_.lineTo(0, H);
            surface_.moveTo(W - 1, 0);
            surface_.lineTo(W - 1, H);
            surface_.moveTo(0, H - 1);
            surface_.lineTo(W - 1, H - 1);
            surface_.setPenColor(pen);
        } else {
            // A button with no resting border shows no focus rectangle at rest either.
            showFocus = false;
        }
        break;
    case StateOver:
        defaultOutline();
        surface_.drawEdge(r, edges.up, kEdgeAllSides);
        break;
    default:
        break;
    }

    if (m_.AllowFocus && showFocus) {
        const ColorValue pen = surface_.penColor();
        surface_.setPenColor(0);
        surface_.drawFocusRect({4, 4, W - 4, H - 4});
        surface_.setPenColor(pen);
    }
    // The mouse handlers compare against this to avoid repeated redraws. Unlike DrawSkin, the
    // frame keeps the given state even when the button is disabled.
    CurrentState_ = state;
}

void ButtonEx::DrawSkin(int32_t state, bool showFocus)
{
    // Stored before StateFocus may replace the local state, so the focus look is never kept as the
    // current state.
    CurrentState_ = state;
    if (!m_.Enabled) {
        state = StateDisabled;
        CurrentState_ = StateDisabled;
    } else if (showFocus && state == StateUp) {
        state = StateFocus;
    }
    surface_.setBackStyle(platform::BackStyle::Transparent);

    const PictureSlot *skin = &m_.SkinUp;
    const PictureSlot *byState = state == StateDown       ? &m_.SkinDown
                                 : state == StateOver     ? &m_.SkinOver
                                 : state == StateDisabled ? &m_.SkinDisabled
                                 : state == StateFocus    ? &m_.SkinFocus
                                                          : nullptr;
    // A state without a skin of its own falls back to SkinUp. A slot that is set but empty still
    // wins, and the return below then leaves the button unskinned at its present size.
    if (byState && *byState)
        skin = byState;
    if (!HasImage(*skin))
        return;

    const platform::Picture &picture = **skin;
    surface_.setPicture(picture);
    surface_.setMaskPicture(picture);
    const QSize outer =
        buttonex::SkinPixelSize(picture.size(), platform::TwipsPerPixelX(), platform::TwipsPerPixelY());
    // A visible widget gets its resize event at once (raising Resize, not
    // redrawing, see Redraw); a hidden one when it is shown. The surface
    // follows now either way.
    if (outer != size())
        resize(outer);
    // The later layers place themselves by the surface's width and height, so it must have the
    // skin's size before they run.
    surface_.resize(outer);
    surface_.clear();
}

void ButtonEx::DrawPicture(int32_t state)
{
    // Worked out again here because DrawSkin changes only its own copy of state.
    if (!m_.Enabled)
        state = StateDisabled;
    const PictureSlot *picture = &m_.Picture;
    const PictureSlot *byState = state == StateDown       ? &m_.PictureDown
                                 : state == StateOver     ? &m_.PictureOver
                                 : state == StateDisabled ? &m_.PictureDisabled
                                 : state == StateFocus    ? &m_.PictureFocus
                                                          : nullptr;
    if (byState && *byState)
        picture = byState;
    // Set even when there is no image, so that DrawCaption doesn't make room for a picture drawn
    // earlier.
    imgPicture_.setPicture(picture->value_or(platform::Picture()));
    if (!HasImage(*picture))
        return;

    const int H = surface_.height();
    const int PW = imgPicture_.width();
    const int PH = imgPicture_.height();
    const int inset = m_.Appearance == 2 ? 0 : 6;
    int x = inset;
    // Centred vertically, but never above the inset. With inset 6 and H 40, a picture 16 high
    // starts at 20 - 8 = 12; with H 24, one 20 high would start at 2 and is moved to 6.
    int y = std::max(inset, H / 2 - PH / 2);
    if (state == StateDown) {
        ++x;
        ++y;
    }
    // The offsets are included, so moving the picture also moves the space in which the caption is
    // centred.
    imgPicturePos_ = {x + m_.PictureOffsetX, y + m_.PictureOffsetY};
    const int L = imgPicturePos_.x();
    const int T = imgPicturePos_.y();

    if (m_.HighlightPicture && (state == StateDown || state == StateOver)) {
        makeHighlightScratch();
        buttonex::PaintHighlightSilhouette(imgPicture_, surface_, pictTempDestination_, pictTempHighlight_,
                                           m_.HighlightColor, L, T, 0, 0, PW, PH);
    } else {
        buttonex::BlitTransparent(surface_, imgPicture_, L, T, 0, 0, PW, PH, m_.TransparentColor);
    }
}

void ButtonEx::DrawCaption(int32_t state)
{
    ColorValue colour = m_.BorderStyle == 4 ? kGrayText : m_.ForeColor;
    // A button that stays pressed after the pointer has left, such as a latched toggle, goes back
    // to its normal caption colour.
    if (state == StateOver || (state == StateDown && LastEnterExit_ != QLatin1String("MouseExit")))
        colour = m_.HighlightColor;
    surface_.setPenColor(colour);

    QString measured = m_.Caption;
    // The access key marker takes no room on screen, so "&Save" is measured as "Save".
    const qsizetype amp = measured.indexOf(QLatin1Char('&'));
    if (amp >= 0)
        measured.remove(amp, 1);
    const QSize text = surface_.textSize(measured);
    const int TW = text.width();
    const int TH = text.height();
    const int W = surface_.width();
    const int H = surface_.height();

    // Takes back the pixel a pressed picture has moved, so the caption moves by one in all. With W
    // 100, text 40 wide and a picture 16 wide at x 6, right is 22 and x is 41. Pressed, the
    // picture is at 7, right is still 22, and x becomes 42.
    const int xShift = (m_.Picture && state == StateDown) ? -1 : 0;
    int x;
    if (!imgPicture_.picture().isNull()) {
        // Centred in the space between the picture and the right edge.
        const int right = imgPicturePos_.x() + xShift + imgPicture_.width();
        x = (W + right) / 2 - TW / 2;
    } else {
        x = xShift + W / 2 - TW / 2;
    }
    int y = H / 2 - TH / 2 - 1;
    if (state == StateDown) {
        ++x;
        ++y;
    }
    unsigned flags = platform::kStatePrefixText;
    if (!m_.Enabled)
        flags |= platform::kStateDisabled;
    if (m_.RightToLeft)
        flags |= platform::kStateRight;
    // Passes the caption with its marker, since kStatePrefixText makes the drawing turn it into
    // the access key's underline.
    surface_.drawStateText(x + m_.CaptionOffsetX, y + m_.CaptionOffsetY + 1, m_.Caption, flags);
}

// Called after every completed drawing, because a skin's transparent parts change the visible
// region from one state to the next.
void ButtonEx::updateWindowMask()
{
    controls::ApplyVisibleRegion(*this, surface_.visibleRegion());
}

// Only copies the kept image, so a changed property shows up here only after a Redraw.
void ButtonEx::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, surface_.image());
}
