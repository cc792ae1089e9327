// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// ClockGauge, the round clock gauge: a value sector from Min to Value with fixed,
// fading or blended colours, the face above it, a border, ticks, a needle and
// the value as text, drawn on the control's own surface and shown from its
// kept image. Known to window definitions as "Tarrowin.bkCProg".
//
// The host creates an instance either fresh (the constructor applies the
// creation defaults) or from a window definition (load()), then sizes it;
// the first resize fits and draws the gauge. Each property setter applies its
// clamp, stores, redraws at once when the change shows, and reports the
// change through propertyChanged() under the property's store name. The
// property table (properties() in clockgauge.cpp) lists every persisted
// property with its store name, default, unit and what a change does.
//
// Geometry is in pixels of the drawing area (inside the sunken border when
// Inset is on); stored values and the control's size are in twips.

#include "controls/propertytable.h"
#include "platform/colors.h"
#include "platform/fontdesc.h"
#include "platform/picture.h"
#include "platform/propertybag.h"
#include "platform/surface.h"

#include <QWidget>

#include <cstdint>

class ClockGauge : public QWidget
{
    Q_OBJECT

public:
    static constexpr const char *kIdentifier = "Tarrowin.bkCProg";

    explicit ClockGauge(QWidget *parent = nullptr);

    // -- Host entry points

    // The creation defaults of a newly placed gauge; no redraw.
    void create();
    // Reads the persisted store, as a loaded window does.
    void load(const platform::PropertyBag &bag);
    // Writes every property with its default, so defaults store nothing.
    void save(platform::PropertyBag &bag) const;

    // -- Methods

    // Redraws the whole gauge. A gauge out of sight only notes it and draws
    // when it is shown or its surface is read, so a host that loads, places
    // and sizes it before showing it has it drawn once.
    void Repaint();
    // Makes the control as large as its background picture (plus the border).
    void AutoSizeToPicture();
    // Resolves StartColor, MidColor and EndColor again, for system colour
    // references whose values changed.
    void RecheckColors();

    // -- Properties: the getter carries the property's name, the setter "set" and the name.

    bool AutoMask() const { return m_.AutoMask; }
    void setAutoMask(bool blnAutoMask);
    bool AutoSize() const { return m_.AutoSize; }
    void setAutoSize(bool blnAutoSize);
    platform::ColorValue BackColor() const { return surface_.backColor(); }
    void setBackColor(platform::ColorValue lBackColor);
    platform::ColorValue BorderColor() const { return m_.BorderColor; }
    void setBorderColor(platform::ColorValue lBorderColor);
    int16_t BorderWidth() const { return m_.BorderWidth; }
    void setBorderWidth(int16_t iBorderWidth);
    platform::ColorValue CircleColor() const { return m_.CircleColor; }
    void setCircleColor(platform::ColorValue lCircleColor);
    bool Clockwise() const { return m_.Clockwise; }
    void setClockwise(bool blnClockwise);
    platform::ColorValue EndColor() const { return m_.EndColor; }
    void setEndColor(platform::ColorValue lEndColor);
    bool Fade() const { return m_.Fade; }
    void setFade(bool blnFade);
    const platform::FontDesc &Font() const { return surface_.font(); }
    void setFont(const platform::FontDesc &fntFont);
    using QWidget::setFont; // the widget's own Qt font, unrelated to the gauge text
    bool Gradient() const { return m_.Gradient; }
    void setGradient(bool blnGradient);
    bool Inset() const { return inset_; }
    void setInset(bool blnInset);
    // The native window of the window holding the control; 0 before it exists.
    int32_t hwnd() const;
    // The background picture at its own size.
    QImage Image() const { return backPicture_.image(); }
    platform::ColorValue MaskColor() const { return surface_.maskColor(); }
    void setMaskColor(platform::ColorValue lMaskColor);
    const platform::Picture &MaskPicture() const { return maskPicture_.picture(); }
    void setMaskPicture(const platform::Picture &picture);
    int32_t Max() const { return m_.Max; }
    void setMax(int32_t lMax);
    platform::ColorValue MidColor() const { return m_.MidColor; }
    void setMidColor(platform::ColorValue lMidColor);
    int32_t Min() const { return m_.Min; }
    void setMin(int32_t lMin);
    platform::ColorValue NeedleColor() const { return m_.NeedleColor; }
    void setNeedleColor(platform::ColorValue lNeedleColor);
    int32_t OffsetAngle() const { return m_.OffsetAngle; }
    void setOffsetAngle(int32_t lOffsetAngle);
    const platform::Picture &Picture() const { return backPicture_.picture(); }
    void setPicture(const platform::Picture &picture);
    int32_t Radius() const { return m_.Radius; }
    void setRadius(int32_t lRadius);
    bool ShowArc() const { return m_.ShowArc; }
    void setShowArc(bool blnShowArc);
    bool ShowBorder() const { return m_.ShowBorder; }
    void setShowBorder(bool blnShowBorder);
    bool ShowCircle() const { return m_.ShowCircle; }
    void setShowCircle(bool blnShowCircle);
    bool ShowNeedle() const { return m_.ShowNeedle; }
    void setShowNeedle(bool blnShowNeedle);
    bool ShowValue() const { return m_.ShowValue; }
    void setShowValue(bool blnShowValue);
    bool ShowValueAsPercent() const { return m_.ShowValueAsPercent; }
    void setShowValueAsPercent(bool blnShowValueAsPercent);
    bool ShowZeroLine() const { return m_.ShowZeroLine; }
    void setShowZeroLine(bool blnShowZeroLine);
    int32_t Span() const { return m_.Span; }
    void setSpan(int32_t lSpan);
    platform::ColorValue StartColor() const { return m_.StartColor; }
    void setStartColor(platform::ColorValue lStartColor);
    platform::ColorValue TextColor() const { return m_.TextColor; }
    void setTextColor(platform::ColorValue lTextColor);
    int32_t TextOffsetX() const { return m_.TextOffsetX; }
    void setTextOffsetX(int32_t lTextOffsetX);
    int32_t TextOffsetY() const { return m_.TextOffsetY; }
    void setTextOffsetY(int32_t lTextOffsetY);
    bool TextShadow() const { return m_.TextShadow; }
    void setTextShadow(bool blnTextShadow);
    platform::ColorValue TextShadowColor() const { return m_.TextShadowColor; }
    void setTextShadowColor(platform::ColorValue lTextShadowColor);
    int16_t TextShadowXOffset() const { return m_.TextShadowXOffset; }
    void setTextShadowXOffset(int16_t iTextShadowXOffset);
    int16_t TextShadowYOffset() const { return m_.TextShadowYOffset; }
    void setTextShadowYOffset(int16_t iTextShadowYOffset);
    platform::ColorValue TickColor() const { return m_.TickColor; }
    void setTickColor(platform::ColorValue lTickColor);
    float TickFrequency() const { return m_.TickFrequency; }
    void setTickFrequency(float sngTickFrequency);
    int32_t TickPosition() const { return m_.TickPosition; }
    void setTickPosition(int32_t lTickPosition);
    int16_t TickSize() const { return m_.TickSize; }
    void setTickSize(int16_t iTickSize);
    int32_t TickStyle() const { return m_.TickStyle; }
    void setTickStyle(int32_t lTickStyle);
    int16_t TickWidth() const { return m_.TickWidth; }
    void setTickWidth(int16_t iTickWidth);
    bool Tricolor() const { return m_.Tricolor; }
    void setTricolor(bool blnTricolor);
    // True whenever the surface lets the window behind show through.
    bool UseMask() const { return surface_.backStyle() == platform::BackStyle::Transparent; }
    void setUseMask(bool blnUseMask);
    int32_t Value() const { return m_.Value; }
    void setValue(int32_t lValue);
    int32_t XCenter() const { return m_.XCenter; }
    void setXCenter(int32_t lXCenter);
    int32_t YCenter() const { return m_.YCenter; }
    void setYCenter(int32_t lYCenter);

    // Value is the default member: assigning a number to the gauge sets it.
    ClockGauge &operator=(int32_t lValue);

    // The drawing area with the gauge drawn on it as it is now.
    const platform::Surface &surface() const;

signals:
    // A property changed; name is its store key ("Border" for ShowBorder).
    void propertyChanged(const QString &name);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The gauge's own state; the property table holds the defaults. StartRGB,
    // MidRGB and EndRGB are the blend colours resolved.
    struct Fields
    {
        bool ShowBorder;
        bool ShowValue;
        bool Gradient;
        bool ShowZeroLine;
        bool Clockwise;
        bool Fade;
        bool Tricolor;
        bool ShowNeedle;
        bool TextShadow;
        bool AutoSize;
        bool ShowArc;
        bool ShowCircle;
        bool ShowValueAsPercent;
        bool AutoMask;
        int32_t Radius;
        int32_t Min;
        int32_t Max;
        int32_t Value;
        int32_t OffsetAngle;
        int32_t XCenter;
        int32_t YCenter;
        int32_t Span;
        int32_t TextOffsetX;
        int32_t TextOffsetY;
        platform::ColorValue StartRGB;
        platform::ColorValue MidRGB;
        platform::ColorValue EndRGB;
        float TickFrequency;
        int16_t BorderWidth;
        int16_t TickSize;
        int16_t TickWidth;
        int16_t TextShadowXOffset;
        int16_t TextShadowYOffset;
        platform::ColorValue BorderColor;
        platform::ColorValue StartColor;
        platform::ColorValue EndColor;
        platform::ColorValue MidColor;
        platform::ColorValue TextColor;
        platform::ColorValue NeedleColor;
        platform::ColorValue TickColor;
        platform::ColorValue CircleColor;
        platform::ColorValue TextShadowColor;
        int32_t TickStyle;
        int32_t TickPosition;
    };

    using Table = controls::PropertyTable<ClockGauge, Fields>;
    static const Table &properties();
    // A plain setter: keep, refit, redraw and report as the table says.
    template <class R, class V> void change(Table::Getter<R> property, const V &value);

    // Where the properties not in Fields are kept, without side effects.
    void keepBackColor(platform::ColorValue c) { surface_.setBackColor(c); }
    void keepMaskColor(platform::ColorValue c) { surface_.setMaskColor(c); }
    void keepStartColor(platform::ColorValue c);
    void keepMidColor(platform::ColorValue c);
    void keepEndColor(platform::ColorValue c);
    void keepFont(const platform::FontDesc &f) { surface_.setFont(f); }
    void keepPicture(const platform::Picture &p) { backPicture_.setPicture(p); }
    void keepMaskPicture(const platform::Picture &p) { maskPicture_.setPicture(p); }
    void keepInset(bool on) { inset_ = on; }
    void keepUseMask(bool on);

    // When a change shows.
    bool shadowShows() const { return m_.ShowValue && m_.TextShadow; }
    bool ticksShow() const { return m_.TickStyle != 0; }
    bool blends() const { return m_.Fade || m_.Gradient; }
    bool midColorBlends() const { return m_.Tricolor && blends(); }
    bool atMin() const { return m_.Value == m_.Min; }

    // Resize handling of a property change: AutoSize places the gauge again.
    void refit();

    // The drawing Repaint() makes or leaves for later; then its layers, in
    // drawing order.
    void draw();
    struct Layout;
    Layout layout() const;
    void drawBackground();
    void drawFace(const Layout &l);
    void drawSector(const Layout &l);
    void drawBorder(const Layout &l);
    void drawTicks(const Layout &l);
    void drawNeedle(const Layout &l);
    void drawText();
    void applyAutoMask();

    void CenterAndSize();
    void ApplyPictures();
    void handleResize();
    void stretchInto(const platform::Surface &source);
    void updateWindowMask();
    int borderPixels() const { return inset_ ? 1 : 0; }
    QSize innerSize() const;
    platform::FontDesc ambientFont() const;

    Fields m_{};
    bool inset_ = false;
    bool drawingPending_ = false; // a Repaint() left for when the gauge is in sight
    platform::Surface surface_;
    platform::Surface backPicture_;    // the background Picture as set, at its own size
    platform::Surface maskPicture_;    // the MaskPicture as set, at its own size
    platform::Surface stretchScratch_; // scratch: a picture stretched to the drawing area
    QSize stretchSize_;                // the scratch's size for the control's size now
};
