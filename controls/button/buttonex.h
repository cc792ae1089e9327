// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// ButtonEx, the skinnable push button: a frame of one of five border styles
// in one of three appearances (flat, three-dimensional, skinned), a picture
// per state, a caption with an access key, a highlight colour for hover and
// press, a dotted focus rectangle and a default-button outline; it can also
// be a toggle button. Known to window definitions as "Tarrowin.ButtonEx".
//
// The button draws on its own surface and shows the kept image. Every look
// change redraws at once through Redraw(state); the state drawn last is
// CurrentState (ButtonState values). Mouse, key, focus and drag-and-drop
// input become the button's events, raised as Qt signals named after them;
// mouse coordinates reach the host in twips. While the pointer is over the
// button at run time a 1 ms timer polls the pointer position to
// notice it leaving, which the window system does not report.
//
// Pictures: a picture property is either no picture (std::nullopt) or a
// picture object, which may hold no image (an empty picture). The two differ:
// an empty SkinUp still selects the skinned look, an empty PictureDown still
// replaces Picture while pressed.

#include "controls/propertytable.h"
#include "platform/colors.h"
#include "platform/fontdesc.h"
#include "platform/picture.h"
#include "platform/propertybag.h"
#include "platform/surface.h"

#include <QPoint>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

class QMimeData;
class QTimer;

class ButtonEx : public QWidget
{
    Q_OBJECT

public:
    static constexpr const char *kIdentifier = "Tarrowin.ButtonEx";

    using PictureSlot = controls::PictureSlot;

    // The values of CurrentState and of Redraw's state.
    enum ButtonState : int32_t {
        StateDown = 0,
        StateUp = 1,
        StateOver = 2,
        StateDisabled = 3,
        StateFocus = 4, // only inside the skin drawing, never kept
    };

    // Where the pointer position comes from, in screen coordinates; tests
    // replace it.
    using CursorSource = std::function<QPoint()>;

    explicit ButtonEx(QWidget *parent = nullptr);
    ~ButtonEx() override;

    // -- Host entry points

    // A newly placed button: every setter in turn with its new-instance
    // value, change reports and redraws included.
    void create();
    // Reads the persisted store as a loaded window does; the last redraw
    // draws state Value.
    void load(const platform::PropertyBag &bag);
    // Writes every property with its default, so defaults store nothing.
    void save(platform::PropertyBag &bag) const;

    // Ambient properties of the host. User mode is false while a designer
    // edits the window (no focus look, no hover timer); run time by default.
    bool userMode() const { return userMode_; }
    void setUserMode(bool on) { userMode_ = on; }
    // The host shows this button as its default button; a change redraws.
    bool displayAsDefault() const { return displayAsDefault_; }
    void setDisplayAsDefault(bool on);
    // The host hands its default or cancel key to the button: raises Click.
    void AccessKeyPress();

    void setCursorSource(CursorSource source);

    // -- Methods

    // Redraws the current state, which removes a DrawHighlight rectangle.
    void ClearHighlight();
    // A dotted focus-style rectangle around the whole button, by XOR.
    void DrawHighlight();
    // Shows the surface's image again.
    void Refresh();
    // Starts dragging from the button (OLEStartDrag lets the host fill the
    // data and the allowed effects).
    void OLEDrag();

    // -- Properties: the getter carries the property's name, the setter "set" and the name.

    bool AllowDefault() const { return m_.AllowDefault; }
    void setAllowDefault(bool NewValue);
    bool AllowFocus() const { return m_.AllowFocus; }
    void setAllowFocus(bool NewValue);
    int32_t Appearance() const { return m_.Appearance; }
    void setAppearance(int32_t NewValue);
    platform::ColorValue BackColor() const { return m_.BackColor; }
    void setBackColor(platform::ColorValue NewValue);
    int32_t BorderStyle() const { return m_.BorderStyle; }
    void setBorderStyle(int32_t NewValue);
    const QString &Caption() const { return m_.Caption; }
    void setCaption(const QString &NewValue);
    int32_t CaptionOffsetX() const { return m_.CaptionOffsetX; }
    void setCaptionOffsetX(int32_t NewValue);
    int32_t CaptionOffsetY() const { return m_.CaptionOffsetY; }
    void setCaptionOffsetY(int32_t NewValue);
    bool Enabled() const { return m_.Enabled; }
    void setEnabled(bool NewValue); // hides QWidget::setEnabled on purpose
    platform::ColorValue ForeColor() const { return m_.ForeColor; }
    void setForeColor(platform::ColorValue NewValue);
    const platform::FontDesc &Font() const { return m_.Font; }
    void setFont(const platform::FontDesc &NewValue);
    using QWidget::setFont; // the widget's own Qt font, unrelated to the caption
    platform::ColorValue HighlightColor() const { return m_.HighlightColor; }
    void setHighlightColor(platform::ColorValue NewValue);
    bool HighlightPicture() const { return m_.HighlightPicture; }
    void setHighlightPicture(bool NewValue);
    // The drawing surface, standing in for a device context.
    const platform::Surface &hdc() const { return surface_; }
    // The native window of the window holding the button; 0 before it exists.
    int32_t hwnd() const;
    const PictureSlot &MouseIcon() const { return m_.MouseIcon; }
    void setMouseIcon(const PictureSlot &NewValue);
    int32_t MousePointer() const { return m_.MousePointer; }
    void setMousePointer(int32_t NewValue);
    int32_t OLEDropMode() const { return m_.OLEDropMode; }
    void setOLEDropMode(int32_t NewValue);
    const PictureSlot &Picture() const { return m_.Picture; }
    void setPicture(const PictureSlot &NewValue);
    const PictureSlot &PictureDisabled() const { return m_.PictureDisabled; }
    void setPictureDisabled(const PictureSlot &NewValue);
    const PictureSlot &PictureDown() const { return m_.PictureDown; }
    void setPictureDown(const PictureSlot &NewValue);
    const PictureSlot &PictureFocus() const { return m_.PictureFocus; }
    void setPictureFocus(const PictureSlot &NewValue);
    int32_t PictureOffsetX() const { return m_.PictureOffsetX; }
    void setPictureOffsetX(int32_t NewValue);
    int32_t PictureOffsetY() const { return m_.PictureOffsetY; }
    void setPictureOffsetY(int32_t NewValue);
    const PictureSlot &PictureOver() const { return m_.PictureOver; }
    void setPictureOver(const PictureSlot &NewValue);
    bool RightToLeft() const { return m_.RightToLeft; }
    void setRightToLeft(bool NewValue);
    const PictureSlot &SkinDisabled() const { return m_.SkinDisabled; }
    void setSkinDisabled(const PictureSlot &NewValue);
    const PictureSlot &SkinDown() const { return m_.SkinDown; }
    void setSkinDown(const PictureSlot &NewValue);
    const PictureSlot &SkinFocus() const { return m_.SkinFocus; }
    void setSkinFocus(const PictureSlot &NewValue);
    const PictureSlot &SkinOver() const { return m_.SkinOver; }
    void setSkinOver(const PictureSlot &NewValue);
    const PictureSlot &SkinUp() const { return m_.SkinUp; }
    void setSkinUp(const PictureSlot &NewValue);
    int32_t Style() const { return m_.Style; }
    void setStyle(int32_t NewValue);
    const QString &ToolTipText() const { return m_.ToolTipText; }
    void setToolTipText(const QString &NewValue);
    platform::ColorValue TransparentColor() const { return m_.TransparentColor; }
    void setTransparentColor(platform::ColorValue NewValue);
    int32_t Value() const { return m_.Value; }
    void setValue(int32_t NewValue);
    int32_t WhatsThisHelpID() const { return m_.WhatsThisHelpID; }
    void setWhatsThisHelpID(int32_t NewValue);

    // -- State, for hosts and tests

    int32_t CurrentState() const { return CurrentState_; }
    // "", "MouseEnter" or "MouseExit": the last enter/exit event raised.
    const QString &LastEnterExit() const { return LastEnterExit_; }
    bool HasFocusOrDefault() const { return HasFocusOrDefault_; }
    bool hoverTimerActive() const;
    // The access key the caption sets; empty for none.
    const QString &accessKey() const { return accessKey_; }
    // Where the picture of the current state was drawn, and its size.
    QRect pictureRect() const;
    const platform::Surface &surface() const { return surface_; }

signals:
    void Click();
    void KeyDown(int16_t KeyCode, int16_t Shift);
    void KeyPress(int16_t KeyAscii);
    void KeyUp(int16_t KeyCode, int16_t Shift);
    void MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void MouseEnter();
    void MouseExit();
    void MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void MouseUp(int16_t Button, int16_t Shift, float X, float Y);
    // Drag and drop: the arguments are the drag's own, so a receiver that
    // changes Effect (or DefaultCursors, DataFormat, AllowedEffects) changes
    // what the drag does. Connect directly.
    void OLECompleteDrag(int32_t &Effect);
    void OLEDragDrop(const QMimeData *Data, int32_t &Effect, int16_t Button, int16_t Shift, float X, float Y);
    void OLEDragOver(const QMimeData *Data, int32_t &Effect, int16_t Button, int16_t Shift, float X, float Y,
                     int16_t State);
    void OLEGiveFeedback(int32_t &Effect, bool &DefaultCursors);
    void OLESetData(QMimeData *Data, int16_t &DataFormat);
    void OLEStartDrag(QMimeData *Data, int32_t &AllowedEffects);
    void Resize();

    // A property changed; name is its store key.
    void propertyChanged(const QString &name);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // The button's own state; the defaults come from its property table.
    struct Fields
    {
        bool AllowDefault;
        bool AllowFocus;
        int32_t Appearance;
        platform::ColorValue BackColor;
        int32_t BorderStyle;
        QString Caption;
        int32_t CaptionOffsetX;
        int32_t CaptionOffsetY;
        bool Enabled;
        platform::ColorValue ForeColor;
        platform::FontDesc Font;
        platform::ColorValue HighlightColor;
        bool HighlightPicture;
        PictureSlot MouseIcon;
        int32_t MousePointer;
        int32_t OLEDropMode;
        PictureSlot Picture;
        PictureSlot PictureDisabled;
        PictureSlot PictureDown;
        PictureSlot PictureFocus;
        int32_t PictureOffsetX;
        int32_t PictureOffsetY;
        PictureSlot PictureOver;
        bool RightToLeft;
        PictureSlot SkinDisabled;
        PictureSlot SkinDown;
        PictureSlot SkinFocus;
        PictureSlot SkinOver;
        PictureSlot SkinUp;
        int32_t Style;
        QString ToolTipText;
        platform::ColorValue TransparentColor;
        int32_t Value;
        int32_t WhatsThisHelpID;

        bool operator==(const Fields &) const = default;
    };

    // Who asks for a redraw: only the mouse path's requests to draw the
    // pressed look are dropped after the pointer left.
    enum class Origin { Mouse, Other };

    // -- Drawing (buttonex_draw.cpp)
    void Redraw(int32_t state, Origin origin = Origin::Other);
    void RedrawCurrent() { Redraw(CurrentState_); }
    void DrawFrame(int32_t state, bool showFocus);
    void DrawSkin(int32_t state, bool showFocus);
    void DrawPicture(int32_t state);
    void DrawCaption(int32_t state);
    void makeHighlightScratch();
    void updateWindowMask();

    // -- Input (buttonex_input.cpp)
    // The arguments of an event raised by name; each event takes the ones it
    // has (a0, a1: Button and Shift, KeyCode and Shift, or KeyAscii; x, y).
    struct EventArgs
    {
        int a0 = 0, a1 = 0;
        float x = 0, y = 0;
    };
    void RaiseEventByName(const char *name, const EventArgs &args);
    void RaiseEventByName(const char *name);
    void pollPointer();
    void handleMouseDown(int button, int shift, QPoint p);
    void handleMouseMove(int button, int shift, QPoint p);
    void handleMouseUp(int button, int shift, QPoint p);
    float twipsX(int x) const;
    float twipsY(int y) const;

    // -- Properties (buttonex.cpp)
    using Table = controls::PropertyTable<ButtonEx, Fields>;
    static const Table &properties();
    void keepBackColor(platform::ColorValue v);
    void keepCaption(const QString &v);
    void keepEnabled(bool v);
    void keepForeColor(platform::ColorValue v);
    void keepFont(const platform::FontDesc &v);
    void keepMouseIcon(const PictureSlot &v);
    void keepMousePointer(int32_t v);
    void keepPicture(const PictureSlot &v);
    void keepRightToLeft(bool v);
    void keepToolTipText(const QString &v);
    void keepTransparentColor(platform::ColorValue v);
    void keepWhatsThisHelpID(int32_t v);
    void applyCursor();
    platform::FontDesc ambientFont() const;

    // What a drawing was made from: Redraw's state, everything it reads,
    // and the size and scale it drew at.
    struct DrawnFrom
    {
        Fields m;
        QString lastEnterExit;
        bool focusOrDefault;
        bool userMode;
        int32_t state;
        QSize size;
        double scale;
        double twipsPerPixelX, twipsPerPixelY;

        bool operator==(const DrawnFrom &) const = default;
    };
    DrawnFrom drawingInputs(int32_t state) const;

    Fields m_{};
    QString LastEnterExit_;
    int32_t CurrentState_ = StateDown;
    bool HasFocusOrDefault_ = false;
    bool userMode_ = true;
    bool displayAsDefault_ = false;
    bool redrawing_ = false;
    std::optional<DrawnFrom> drawnFrom_; // of the drawing on the surface, once there is one
    QString accessKey_;
    int shortcutId_ = 0;
    QString captionName_; // the accessible name the caption gives

    platform::Surface surface_;
    platform::Surface imgPicture_;          // the picture of the current state, at its own size
    QPoint imgPicturePos_;                  // where imgPicture_ was last placed
    platform::Surface pictTempHighlight_;   // scratch of the picture highlight, made at its first use
    platform::Surface pictTempDestination_; // scratch of the picture highlight, made at its first use
    QTimer *pointerTimer_ = nullptr;
    const QMimeData *dragData_ = nullptr; // of the drag over the button, for its leave
    CursorSource cursorSource_;
};
