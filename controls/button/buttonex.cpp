// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/button/buttonex.h"

#include "controls/button/buttonaccessible.h"
#include "platform/statetext.h"
#include "platform/twips.h"

#include <QApplication>
#include <QCursor>
#include <QKeySequence>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

using platform::ColorValue;
using platform::RoundHalfEven;

namespace {

// The new-instance size, and the size of the highlight's scratch surfaces.
constexpr double kCreateWidthTwips = 1200;
constexpr double kCreateHeightTwips = 360;
constexpr double kScratchWidthTwips = 1215;
constexpr double kScratchHeightTwips = 495;

// Marks a pointer drawn from MouseIcon. applyCursor tests for it before it calls ShapeOf, which
// has no case for 99 and would answer with the arrow.
constexpr int32_t kCustomPointer = 99;

// Each axis is divided by its own twips per pixel, as the two can differ. With 15 twips to the
// pixel both ways, the new-instance size of 1200 by 360 becomes 80 by 24 pixels, and the scratch
// size of 1215 by 495 becomes 81 by 33.
QSize PixelsOf(double wTwips, double hTwips)
{
    return {RoundHalfEven(wTwips / platform::TwipsPerPixelX()),
            RoundHalfEven(hTwips / platform::TwipsPerPixelY())};
}

// The pointer kinds by number, as hosts choose them.
Qt::CursorShape ShapeOf(int32_t pointer)
{
    // applyCursor deals with 0 (no cursor of its own) and 99 (custom icon) before calling, so the
    // default here serves 1, 4 and numbers outside the list, negative ones included.
    switch (pointer) {
    case 2:
        return Qt::CrossCursor;
    case 3:
        return Qt::IBeamCursor;
    case 5:
        return Qt::SizeAllCursor;
    case 6:
        return Qt::SizeBDiagCursor;
    case 7:
        return Qt::SizeVerCursor;
    case 8:
        return Qt::SizeFDiagCursor;
    case 9:
        return Qt::SizeHorCursor;
    case 10:
        return Qt::UpArrowCursor;
    case 11:
        return Qt::WaitCursor;
    case 12:
        return Qt::ForbiddenCursor;
    case 13:
        return Qt::BusyCursor;
    case 14:
        return Qt::WhatsThisCursor;
    // Shares its shape with 5.
    case 15:
        return Qt::SizeAllCursor;
    default:
        return Qt::ArrowCursor; // 1 arrow, 4 icon, and numbers without a kind
    }
}

} // namespace

ButtonEx::ButtonEx(QWidget *parent) : QWidget(parent)
{
    // Comes before anything that can make Qt look for this button's accessible interface, such as
    // the setAccessibleName call in keepCaption.
    InstallButtonAccessibility();
    imgPicture_.setAutoSize(true);
    // The timer is a child of the button, so Qt deletes it with the button. It is set up here but
    // not started; hoverTimerActive tells whether it runs.
    pointerTimer_ = new QTimer(this);
    // While the timer runs, pollPointer is called about once a millisecond, so whatever it does
    // must stay cheap.
    pointerTimer_->setInterval(1);
    connect(pointerTimer_, &QTimer::timeout, this, &ButtonEx::pollPointer);
    cursorSource_ = [] { return QCursor::pos(); };

    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt sends move events only while a mouse button is held down.
    setMouseTracking(true);
    setAcceptDrops(true);
    // Qt no longer clears the background before a paint event, so painting must cover every pixel
    // of the widget or stale content shows through.
    setAttribute(Qt::WA_OpaquePaintEvent);
    properties().reset(*this);
    resize(PixelsOf(kCreateWidthTwips, kCreateHeightTwips));
}

ButtonEx::~ButtonEx() = default;

// Most buttons never highlight a picture, so the highlight's scratch
// surfaces are made when one first does.
void ButtonEx::makeHighlightScratch()
{
    // An empty size means the surfaces have not been made yet. Both are made together in the loop
    // below, so testing one is enough, and later calls leave the size and content of both alone.
    if (!pictTempHighlight_.size().isEmpty())
        return;
    const QSize scratch = PixelsOf(kScratchWidthTwips, kScratchHeightTwips);
    for (platform::Surface *s : {&pictTempHighlight_, &pictTempDestination_}) {
        s->resize(scratch);
        s->setBackColor(platform::SysColorRef(platform::kColorButtonFace));
        s->setPenColor(platform::SysColorRef(platform::kColorButtonText));
        s->clear();
    }
}

platform::FontDesc ButtonEx::ambientFont() const
{
    // The parent's font is read at the moment of the call, with the application's font for a
    // button without a parent. The property table names this method as the default of Font, so
    // that default depends on where the button sits.
    const QFont font = parentWidget() ? parentWidget()->font() : QApplication::font();
    return platform::FontDesc::fromQFont(font, platform::TwipsPerPixelY());
}

// ---------------------------------------------------------------- host entry points

void ButtonEx::create()
{
    // Goes through the public setters, so each value is kept, drawn and reported as if a host had
    // set it. setEnabled(true) puts CurrentState_ back to StateUp on the way, and setValue(1)
    // later draws state 1.
    setAllowDefault(true);
    setAllowFocus(true);
    setAppearance(1);
    setBackColor(platform::SysColorRef(platform::kColorButtonFace));
    setBorderStyle(1);
    setCaption(QStringLiteral("ButtonEx1"));
    setCaptionOffsetX(0);
    setCaptionOffsetY(0);
    setEnabled(true);
    setForeColor(platform::SysColorRef(platform::kColorButtonText));
    setFont(ambientFont());
    setHighlightColor(platform::SysColorRef(platform::kColorButtonText));
    setHighlightPicture(false);
    // Passed to the picture setters, this makes a slot that is filled but holds a null picture,
    // which is not the same as the unfilled "none" in the property table. Code that reads a slot
    // has to allow for both, as applyCursor does.
    const platform::Picture empty;
    setMouseIcon(empty);
    setMousePointer(0);
    setOLEDropMode(0);
    setPicture(empty);
    setPictureDisabled(empty);
    setPictureDown(empty);
    setPictureFocus(empty);
    setPictureOffsetX(0);
    setPictureOffsetY(0);
    setPictureOver(empty);
    setRightToLeft(false);
    setSkinDisabled(empty);
    setSkinDown(empty);
    setSkinFocus(empty);
    setSkinOver(empty);
    setSkinUp(empty);
    setStyle(0);
    setToolTipText(QString());
    setTransparentColor(0x00FF0000);
    setValue(1);
    setWhatsThisHelpID(0);
}

// The one description of the properties, built on the first call and shared by all buttons. A row
// is found by its getter, which is what the setters pass to change(). The "kept in" column names
// either a plain field or a keep method, the latter where something besides m_ must follow the
// value. A row without T::Redraw is either drawn by its own setter (Enabled, HighlightPicture,
// Value) or asks for no drawing. A new property needs a row in the first list and its name in the
// second, which gives the save order.
const ButtonEx::Table &ButtonEx::properties()
{
    using T = Table;
    using G = ButtonEx;
    using F = Fields;
    // The default of the picture rows: a slot with nothing in it.
    constexpr PictureSlot none;
    // In the order a store is read; the save order follows.
    // clang-format off
    static const Table table(&ButtonEx::m_, {&ButtonEx::RedrawCurrent, nullptr, &ButtonEx::propertyChanged}, {
        // store name        getter               kept in                    default        on change
        {"AllowDefault",     &G::AllowDefault,     &F::AllowDefault,          true,          T::Redraw},
        {"AllowFocus",       &G::AllowFocus,       &F::AllowFocus,            true,          T::Redraw},
        {"Appearance",       &G::Appearance,       &F::Appearance,            1,             T::Redraw},
        {"BackColor",        &G::BackColor,        &G::keepBackColor,         0x8000000Fu,   T::Redraw},
        {"BorderStyle",      &G::BorderStyle,      &F::BorderStyle,           1,             T::Redraw},
        {"Caption",          &G::Caption,          &G::keepCaption,           "ButtonEx1",   T::Redraw},
        {"CaptionOffsetX",   &G::CaptionOffsetX,   &F::CaptionOffsetX,        0,             T::Redraw},
        {"CaptionOffsetY",   &G::CaptionOffsetY,   &F::CaptionOffsetY,        0,             T::Redraw},
        {"Enabled",          &G::Enabled,          &G::keepEnabled,           true},
        {"ForeColor",        &G::ForeColor,        &G::keepForeColor,         0x80000012u,   T::Redraw},
        {"Font",             &G::Font,             &G::keepFont,              &G::ambientFont, T::Redraw},
        {"HighlightColor",   &G::HighlightColor,   &F::HighlightColor,        0x80000012u,   T::Redraw},
        {"HighlightPicture", &G::HighlightPicture, &F::HighlightPicture,      false},
        {"MouseIcon",        &G::MouseIcon,        &G::keepMouseIcon,         none},
        {"MousePointer",     &G::MousePointer,     &G::keepMousePointer,      0},
        {"OLEDropMode",      &G::OLEDropMode,      &F::OLEDropMode,           0},
        {"Picture",          &G::Picture,          &G::keepPicture,           none,          T::Redraw},
        {"PictureDisabled",  &G::PictureDisabled,  &F::PictureDisabled,       none},
        {"PictureDown",      &G::PictureDown,      &F::PictureDown,           none},
        {"PictureFocus",     &G::PictureFocus,     &F::PictureFocus,          none},
        {"PictureOffsetX",   &G::PictureOffsetX,   &F::PictureOffsetX,        0,             T::Redraw},
        {"PictureOffsetY",   &G::PictureOffsetY,   &F::PictureOffsetY,        0,             T::Redraw},
        {"PictureOver",      &G::PictureOver,      &F::PictureOver,           none},
        {"RightToLeft",      &G::RightToLeft,      &G::keepRightToLeft,       false,         T::Redraw},
        {"SkinDisabled",     &G::SkinDisabled,     &F::SkinDisabled,          none,          T::Redraw},
        {"SkinDown",         &G::SkinDown,         &F::SkinDown,              none,          T::Redraw},
        {"SkinFocus",        &G::SkinFocus,        &F::SkinFocus,             none,          T::Redraw},
        {"SkinOver",         &G::SkinOver,         &F::SkinOver,              none,          T::Redraw},
        {"SkinUp",           &G::SkinUp,           &F::SkinUp,                none,          T::Redraw},
        {"Style",            &G::Style,            &F::Style,                 0,             T::Redraw},
        {"ToolTipText",      &G::ToolTipText,      &G::keepToolTipText,       ""},
        {"TransparentColor", &G::TransparentColor, &G::keepTransparentColor,  0x00FF0000u,   T::Redraw},
        {"Value",            &G::Value,            &F::Value,                 1},
        {"WhatsThisHelpID",  &G::WhatsThisHelpID,  &G::keepWhatsThisHelpID,   0},
    }, {
        "AllowDefault", "AllowFocus", "Appearance", "Enabled", "BackColor", "BorderStyle", "Caption",
        "CaptionOffsetX", "CaptionOffsetY", "ForeColor", "Font", "HighlightColor", "HighlightPicture",
        "OLEDropMode", "Picture", "PictureDisabled", "PictureDown", "PictureFocus", "PictureOffsetX",
        "PictureOffsetY", "PictureOver", "RightToLeft", "TransparentColor", "MouseIcon", "MousePointer",
        "SkinDisabled", "SkinDown", "SkinFocus", "SkinOver", "SkinUp", "Style", "ToolTipText", "Value",
        "WhatsThisHelpID",
    });
    // clang-format on
    return table;
}

void ButtonEx::load(const platform::PropertyBag &bag)
{
    // Every value is kept with what mirrors it, in the store's order. The
    // redraws the setters would make one after another all end in the last
    // one, of state Value, which is the one drawn here.
    properties().load(*this, bag);
    // As in setEnabled, only an enabled button goes back to StateUp; a disabled one keeps the
    // CurrentState_ it had.
    if (m_.Enabled)
        CurrentState_ = StateUp;
    Redraw(m_.Value);
}

void ButtonEx::save(platform::PropertyBag &bag) const
{
    properties().save(*this, bag);
}

void ButtonEx::setDisplayAsDefault(bool on)
{
    // The flag is kept twice: once for itself, and once in HasFocusOrDefault_, which stands for
    // focus and default together. CurrentState_ is not changed, only drawn again.
    displayAsDefault_ = on;
    HasFocusOrDefault_ = on;
    Redraw(CurrentState_);
}

void ButtonEx::AccessKeyPress()
{
    // Only the signal is sent. This method changes neither Value nor CurrentState_ and draws
    // nothing.
    emit Click();
}

void ButtonEx::setCursorSource(CursorSource source)
{
    // An empty source brings back the real pointer position, the same default as in the
    // constructor, so cursorSource_ can be called without a test.
    cursorSource_ = source ? std::move(source) : CursorSource([] { return QCursor::pos(); });
}

int32_t ButtonEx::hwnd() const
{
    // effectiveWinId does not force a native window on the button: without one of its own it gives
    // that of the nearest native ancestor, so several buttons in one window can return the same
    // number. The cast keeps 32 bits of it.
    return static_cast<int32_t>(effectiveWinId());
}

bool ButtonEx::hoverTimerActive() const
{
    return pointerTimer_->isActive();
}

QRect ButtonEx::pictureRect() const
{
    // The size is that of the picture holder, which sizes itself to its picture (setAutoSize in
    // the constructor); the position is kept apart in imgPicturePos_.
    return {imgPicturePos_, imgPicture_.size()};
}

// ---------------------------------------------------------------- methods

void ButtonEx::ClearHighlight()
{
    // Takes away what DrawHighlight drew by drawing the whole current state again. This relies on
    // DrawHighlight having reset drawnFrom_, so that the surface does not pass for an up-to-date
    // drawing.
    Redraw(CurrentState_);
}

void ButtonEx::DrawHighlight()
{
    // The surface's pen mirrors ForeColor (see keepForeColor), so it is only borrowed here. Left
    // at 0, it would give later drawing the wrong colour.
    const ColorValue pen = surface_.penColor();
    surface_.setPenColor(0);
    surface_.drawFocusRect({0, 0, surface_.width(), surface_.height()});
    surface_.setPenColor(pen);
    drawnFrom_.reset(); // the surface no longer holds a drawing of Redraw's
    Refresh();
}

void ButtonEx::Refresh()
{
    // Only schedules a paint event, and Qt merges several requests into one. The content of
    // surface_ is not drawn anew; that takes Redraw.
    update();
}

// ---------------------------------------------------------------- properties

// What a setter keeps, with the surface and picture-holder state that
// mirrors it; no redraw and no report.

void ButtonEx::keepBackColor(ColorValue v)
{
    // The picture holder gets the colour as well as the surface, so the two backgrounds match. A
    // direct write to m_.BackColor would leave both behind.
    m_.BackColor = v;
    surface_.setBackColor(v);
    imgPicture_.setBackColor(v);
}

void ButtonEx::keepCaption(const QString &v)
{
    m_.Caption = v;
    // The first "&" not doubled names the access key; a caption without one
    // keeps the key it had.
    for (qsizetype at = v.indexOf(QLatin1Char('&')); at >= 0; at = v.indexOf(QLatin1Char('&'), at + 2)) {
        // Empty when the "&" is the last character. The caption then still counts as naming a key,
        // an empty one: the old shortcut is released and no new one is grabbed. In "R&&D &Go" the
        // "&" at 1 is followed by another, so the search goes on from 3, finds the one at 5 and
        // takes "G".
        const QString next = v.mid(at + 1, 1);
        if (next == QLatin1String("&"))
            continue;
        accessKey_ = next;
        // An id of 0 means no shortcut is held. The old one has to go first, or the former key
        // would keep working beside the new one.
        if (shortcutId_ != 0)
            releaseShortcut(shortcutId_);
        // The mnemonic of "&G" is Alt+G.
        shortcutId_ = next.isEmpty() ? 0 : grabShortcut(QKeySequence::mnemonic(QLatin1Char('&') + next));
        break;
    }
    // The accessible name follows the caption until the host names the
    // button otherwise; a host that clears its name hands it back.
    const QString shown = platform::ParsePrefixText(v).shown;
    // captionName_ still holds the previous caption's text here. With "Go" in both, a new caption
    // "Stop" renames the button; a host's own name "Start game" differs from "Go" and stays. A
    // host name equal to the old caption counts as following it.
    if (accessibleName().isEmpty() || accessibleName() == captionName_)
        setAccessibleName(shown);
    // Updated after the test above, which needs the old text, and also when the host's name
    // stands, so that the next change compares with the right caption.
    captionName_ = shown;
}

void ButtonEx::keepEnabled(bool v)
{
    m_.Enabled = v;
    // The qualified name is needed: ButtonEx has a setEnabled of its own, which calls this method,
    // so a plain call would recurse without end.
    QWidget::setEnabled(v);
}

void ButtonEx::keepForeColor(ColorValue v)
{
    m_.ForeColor = v;
    surface_.setPenColor(v);
    imgPicture_.setPenColor(v);
}

void ButtonEx::keepFont(const platform::FontDesc &v)
{
    m_.Font = v;
    surface_.setFont(v);
    imgPicture_.setFont(v);
}

void ButtonEx::keepMouseIcon(const PictureSlot &v)
{
    m_.MouseIcon = v;
    // The cursor depends on both MouseIcon and MousePointer, so both keep methods apply it and the
    // two can be set in either order. When an icon arrives before pointer 99, the second call puts
    // it to use.
    applyCursor();
}

void ButtonEx::keepMousePointer(int32_t v)
{
    m_.MousePointer = v;
    applyCursor();
}

void ButtonEx::applyCursor()
{
    // Without a cursor of its own the widget shows its parent's.
    if (m_.MousePointer == 0) {
        unsetCursor();
    } else if (m_.MousePointer == kCustomPointer) {
        // The slot may be unfilled or hold a null picture, and both fall back to the parent's
        // cursor. A cursor made from a pixmap alone has its hot spot at the centre.
        if (m_.MouseIcon && !m_.MouseIcon->isNull())
            setCursor(QCursor(QPixmap::fromImage(m_.MouseIcon->image())));
        else
            unsetCursor();
    } else {
        setCursor(ShapeOf(m_.MousePointer));
    }
}

void ButtonEx::keepPicture(const PictureSlot &v)
{
    m_.Picture = v;
    // An unfilled slot becomes a null picture for the holder, which takes away the former one,
    // while m_.Picture still tells the two cases apart.
    imgPicture_.setPicture(v.value_or(platform::Picture()));
}

void ButtonEx::keepRightToLeft(bool v)
{
    m_.RightToLeft = v;
    // Set explicitly for both values, so the button no longer takes its direction from its parent,
    // even when RightToLeft is false.
    setLayoutDirection(v ? Qt::RightToLeft : Qt::LeftToRight);
}

void ButtonEx::keepToolTipText(const QString &v)
{
    m_.ToolTipText = v;
    // On the button itself: the picture holder is never shown, so a tip
    // handed to it alone would never appear.
    setToolTip(v);
}

void ButtonEx::keepTransparentColor(ColorValue v)
{
    m_.TransparentColor = v;
    // Only the button's surface takes the mask colour; unlike BackColor and ForeColor, it is not
    // passed on to the picture holder here.
    surface_.setMaskColor(v);
}

void ButtonEx::keepWhatsThisHelpID(int32_t v)
{
    m_.WhatsThisHelpID = v;
    // Kept on the QObject too, where code that knows only the widget can read it by this name; the
    // string must match at both ends.
    setProperty("whatsThisHelpId", v);
}

// The plain setters keep, redraw and report as the table says; the others
// draw a state of their own.
void ButtonEx::setAllowDefault(bool NewValue)
{
    properties().change(*this, &ButtonEx::AllowDefault, NewValue);
}
void ButtonEx::setAllowFocus(bool NewValue)
{
    properties().change(*this, &ButtonEx::AllowFocus, NewValue);
}
void ButtonEx::setAppearance(int32_t NewValue)
{
    properties().change(*this, &ButtonEx::Appearance, NewValue);
}
void ButtonEx::setBackColor(ColorValue NewValue)
{
    properties().change(*this, &ButtonEx::BackColor, NewValue);
}
void ButtonEx::setBorderStyle(int32_t NewValue)
{
    properties().change(*this, &ButtonEx::BorderStyle, NewValue);
}
void ButtonEx::setCaption(const QString &NewValue)
{
    properties().change(*this, &ButtonEx::Caption, NewValue);
}
void ButtonEx::setCaptionOffsetX(int32_t NewValue)
{
    properties().change(*this, &ButtonEx::CaptionOffsetX, NewValue);
}
void ButtonEx::setCaptionOffsetY(int32_t NewValue)
{
    properties().change(*this, &ButtonEx::CaptionOffsetY, NewValue);
}

void ButtonEx::setEnabled(bool NewValue)
{
    // This cannot be left to change(), because CurrentState_ has to be reset between keeping the
    // value and drawing. The report comes last, so a listener finds the new value kept and the
    // button already redrawn.
    keepEnabled(NewValue);
    if (NewValue)
        CurrentState_ = StateUp;
    RedrawCurrent();
    properties().report(*this, &ButtonEx::Enabled);
}

void ButtonEx::setForeColor(ColorValue NewValue)
{
    properties().change(*this, &ButtonEx::ForeColor, NewValue);
}
void ButtonEx::setFont(const platform::FontDesc &NewValue)
{
    properties().change(*this, &ButtonEx::Font, NewValue);
}
void ButtonEx::setHighlightColor(ColorValue NewValue)
{
    properties().change(*this, &ButtonEx::HighlightColor, NewValue);
}

void ButtonEx::setHighlightPicture(bool NewValue)
{
    // Nothing mirrors this value, so it goes straight into m_. Its table row does not ask for a
    // redraw, so the drawing is done here, ahead of the report.
    m_.HighlightPicture = NewValue;
    Redraw(StateDisabled);
    properties().report(*this, &ButtonEx::HighlightPicture);
}

void ButtonEx::setMouseIcon(const PictureSlot &NewValue)
{
    // No redraw is asked for: keepMouseIcon applies the cursor itself, and the button's face does
    // not depend on it.
    properties().change(*this, &ButtonEx::MouseIcon, NewValue);
}
void ButtonEx::setMousePointer(int32_t NewValue)
{
    properties().change(*this, &ButtonEx::MousePointer, NewValue);
}
void ButtonEx::setOLEDropMode(int32_t NewValue)
{
    properties().change(*this, &ButtonEx::OLEDropMode, NewValue);
}
void ButtonEx::setPicture(const PictureSlot &NewValue)
{
    // keepPicture hands the picture to the holder before the redraw that the table asks for, so
    // the new picture is the one drawn.
    properties().change(*this, &ButtonEx::Picture, NewValue);
}
void ButtonEx::setPictureDisabled(const PictureSlot &NewValue)
{
    // This row does not ask for a redraw, nor do those of PictureDown, PictureFocus and
    // PictureOver: a new picture is kept and reported without one. The skins, by contrast, do
    // redraw.
    properties().change(*this, &ButtonEx::PictureDisabled, NewValue);
}
void ButtonEx::setPictureDown(const PictureSlot &NewValue)
{
    properties().change(*this, &ButtonEx::PictureDown, NewValue);
}
void ButtonEx::setPictureFocus(const PictureSlot &NewValue)
{
    properties().change(*this, &ButtonEx::PictureFocus, NewValue);
}
void ButtonEx::setPictureOffsetX(int32_t NewValue)
{
    properties().change(*this, &ButtonEx::PictureOffsetX, NewValue);
}
void ButtonEx::setPictureOffsetY(int32_t NewValue)
{
    properties().change(*this, &ButtonEx::PictureOffsetY, NewValue);
}
void ButtonEx::setPictureOver(const PictureSlot &NewValue)
{
    properties().change(*this, &ButtonEx::PictureOver, NewValue);
}
void ButtonEx::setRightToLeft(bool NewValue)
{
    properties().change(*this, &ButtonEx::RightToLeft, NewValue);
}
void ButtonEx::setSkinDisabled(const PictureSlot &NewValue)
{
    properties().change(*this, &ButtonEx::SkinDisabled, NewValue);
}
void ButtonEx::setSkinDown(const PictureSlot &NewValue)
{
    properties().change(*this, &ButtonEx::SkinDown, NewValue);
}
void ButtonEx::setSkinFocus(const PictureSlot &NewValue)
{
    properties().change(*this, &ButtonEx::SkinFocus, NewValue);
}
void ButtonEx::setSkinOver(const PictureSlot &NewValue)
{
    properties().change(*this, &ButtonEx::SkinOver, NewValue);
}
void ButtonEx::setSkinUp(const PictureSlot &NewValue)
{
    properties().change(*this, &ButtonEx::SkinUp, NewValue);
}
void ButtonEx::setStyle(int32_t NewValue)
{
    properties().change(*this, &ButtonEx::Style, NewValue);
}
void ButtonEx::setToolTipText(const QString &NewValue)
{
    properties().change(*this, &ButtonEx::ToolTipText, NewValue);
}
void ButtonEx::setTransparentColor(ColorValue NewValue)
{
    properties().change(*this, &ButtonEx::TransparentColor, NewValue);
}

void ButtonEx::setValue(int32_t NewValue)
{
    // The new value itself is the state drawn.
    m_.Value = NewValue;
    // The number is passed on as the state without a range check here: setValue(2) keeps 2 and
    // asks for state 2. CurrentState_ is not consulted, unlike in setEnabled.
    Redraw(NewValue);
    properties().report(*this, &ButtonEx::Value);
}

void ButtonEx::setWhatsThisHelpID(int32_t NewValue)
{
    properties().change(*this, &ButtonEx::WhatsThisHelpID, NewValue);
}
