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

constexpr int32_t kCustomPointer = 99;

QSize PixelsOf(double wTwips, double hTwips)
{
    return {RoundHalfEven(wTwips / platform::TwipsPerPixelX()), RoundHalfEven(hTwips / platform::TwipsPerPixelY())};
}

// The pointer kinds by number, as hosts choose them.
Qt::CursorShape ShapeOf(int32_t pointer)
{
    switch (pointer) {
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 5: return Qt::SizeAllCursor;
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    case 10: return Qt::UpArrowCursor;
    case 11: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 13: return Qt::BusyCursor;
    case 14: return Qt::WhatsThisCursor;
    case 15: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor; // 1 arrow, 4 icon, and numbers without a kind
    }
}

} // namespace

ButtonEx::ButtonEx(QWidget *parent) : QWidget(parent)
{
    InstallButtonAccessibility();
    imgPicture_.setAutoSize(true);
    imgPicture_.setBackColor(m_.BackColor);
    imgPicture_.setPenColor(m_.ForeColor);
    const QSize scratch = PixelsOf(kScratchWidthTwips, kScratchHeightTwips);
    for (platform::Surface *s : {&pictTempHighlight_, &pictTempDestination_}) {
        s->resize(scratch);
        s->setBackColor(platform::SysColorRef(platform::kColorButtonFace));
        s->setPenColor(platform::SysColorRef(platform::kColorButtonText));
        s->clear();
    }
    surface_.setBackColor(m_.BackColor);
    surface_.setPenColor(m_.ForeColor);
    surface_.setMaskColor(m_.TransparentColor);
    m_.Font = ambientFont();
    surface_.setFont(m_.Font);

    Timer1_ = new QTimer(this);
    Timer1_->setInterval(1);
    connect(Timer1_, &QTimer::timeout, this, &ButtonEx::Timer1_Timer);
    cursorSource_ = [] { return QCursor::pos(); };

    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAcceptDrops(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(platform::ParsePrefixText(m_.Caption).shown);
    resize(PixelsOf(kCreateWidthTwips, kCreateHeightTwips));
}

ButtonEx::~ButtonEx() = default;

platform::FontDesc ButtonEx::ambientFont() const
{
    const QFont font = parentWidget() ? parentWidget()->font() : QApplication::font();
    return platform::FontDesc::fromQFont(font, platform::TwipsPerPixelY());
}

// ---------------------------------------------------------------- host entry points

void ButtonEx::create()
{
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

void ButtonEx::load(const platform::PropertyBag &bag)
{
    const Fields d;
    // A picture key that is absent is no picture; one that is present holds a
    // picture object, which may be empty.
    const auto picture = [&bag](const char *name) -> PictureSlot {
        if (!bag.contains(QLatin1String(name)))
            return std::nullopt;
        return bag.readPicture(QLatin1String(name));
    };
    // Every value is kept with what mirrors it, in the store's order; the
    // redraws the setters would make in turn all end in the last one, of
    // state Value.
    m_.AllowDefault = bag.readFlag("AllowDefault", d.AllowDefault);
    m_.AllowFocus = bag.readFlag("AllowFocus", d.AllowFocus);
    m_.Appearance = bag.readInt32("Appearance", d.Appearance);
    keepBackColor(bag.readColor("BackColor", d.BackColor));
    m_.BorderStyle = bag.readInt32("BorderStyle", d.BorderStyle);
    keepCaption(bag.readString("Caption", d.Caption));
    m_.CaptionOffsetX = bag.readInt32("CaptionOffsetX", d.CaptionOffsetX);
    m_.CaptionOffsetY = bag.readInt32("CaptionOffsetY", d.CaptionOffsetY);
    keepEnabled(bag.readFlag("Enabled", d.Enabled));
    keepForeColor(bag.readColor("ForeColor", d.ForeColor));
    keepFont(bag.readFont("Font", ambientFont()));
    m_.HighlightColor = bag.readColor("HighlightColor", d.HighlightColor);
    m_.HighlightPicture = bag.readFlag("HighlightPicture", d.HighlightPicture);
    keepMouseIcon(picture("MouseIcon"));
    keepMousePointer(bag.readInt32("MousePointer", d.MousePointer));
    m_.OLEDropMode = bag.readInt32("OLEDropMode", d.OLEDropMode);
    keepPicture(picture("Picture"));
    m_.PictureDisabled = picture("PictureDisabled");
    m_.PictureDown = picture("PictureDown");
    m_.PictureFocus = picture("PictureFocus");
    m_.PictureOffsetX = bag.readInt32("PictureOffsetX", d.PictureOffsetX);
    m_.PictureOffsetY = bag.readInt32("PictureOffsetY", d.PictureOffsetY);
    m_.PictureOver = picture("PictureOver");
    keepRightToLeft(bag.readFlag("RightToLeft", d.RightToLeft));
    m_.SkinDisabled = picture("SkinDisabled");
    m_.SkinDown = picture("SkinDown");
    m_.SkinFocus = picture("SkinFocus");
    m_.SkinOver = picture("SkinOver");
    m_.SkinUp = picture("SkinUp");
    m_.Style = bag.readInt32("Style", d.Style);
    keepToolTipText(bag.readString("ToolTipText", d.ToolTipText));
    keepTransparentColor(bag.readColor("TransparentColor", d.TransparentColor));
    m_.Value = bag.readInt32("Value", d.Value);
    keepWhatsThisHelpID(bag.readInt32("WhatsThisHelpID", d.WhatsThisHelpID));
    if (m_.Enabled)
        CurrentState_ = StateUp;
    Redraw(m_.Value);
}

void ButtonEx::save(platform::PropertyBag &bag) const
{
    const Fields d;
    // No picture stores nothing; an empty picture stores an empty text, so
    // that it loads as an empty picture again.
    const auto picture = [&bag](const char *name, const PictureSlot &p) {
        if (p && p->isNull())
            bag.writeString(QLatin1String(name), QString(), QStringLiteral("none"));
        else
            bag.writePicture(QLatin1String(name), p.value_or(platform::Picture()));
    };
    bag.writeFlag("AllowDefault", m_.AllowDefault, d.AllowDefault);
    bag.writeFlag("AllowFocus", m_.AllowFocus, d.AllowFocus);
    bag.writeInt32("Appearance", m_.Appearance, d.Appearance);
    bag.writeFlag("Enabled", m_.Enabled, d.Enabled);
    bag.writeColor("BackColor", m_.BackColor, d.BackColor);
    bag.writeInt32("BorderStyle", m_.BorderStyle, d.BorderStyle);
    bag.writeString("Caption", m_.Caption, d.Caption);
    bag.writeInt32("CaptionOffsetX", m_.CaptionOffsetX, d.CaptionOffsetX);
    bag.writeInt32("CaptionOffsetY", m_.CaptionOffsetY, d.CaptionOffsetY);
    bag.writeColor("ForeColor", m_.ForeColor, d.ForeColor);
    bag.writeFont("Font", m_.Font, ambientFont());
    bag.writeColor("HighlightColor", m_.HighlightColor, d.HighlightColor);
    bag.writeFlag("HighlightPicture", m_.HighlightPicture, d.HighlightPicture);
    bag.writeInt32("OLEDropMode", m_.OLEDropMode, d.OLEDropMode);
    picture("Picture", m_.Picture);
    picture("PictureDisabled", m_.PictureDisabled);
    picture("PictureDown", m_.PictureDown);
    picture("PictureFocus", m_.PictureFocus);
    bag.writeInt32("PictureOffsetX", m_.PictureOffsetX, d.PictureOffsetX);
    bag.writeInt32("PictureOffsetY", m_.PictureOffsetY, d.PictureOffsetY);
    picture("PictureOver", m_.PictureOver);
    bag.writeFlag("RightToLeft", m_.RightToLeft, d.RightToLeft);
    bag.writeColor("TransparentColor", m_.TransparentColor, d.TransparentColor);
    picture("MouseIcon", m_.MouseIcon);
    bag.writeInt32("MousePointer", m_.MousePointer, d.MousePointer);
    picture("SkinDisabled", m_.SkinDisabled);
    picture("SkinDown", m_.SkinDown);
    picture("SkinFocus", m_.SkinFocus);
    picture("SkinOver", m_.SkinOver);
    picture("SkinUp", m_.SkinUp);
    bag.writeInt32("Style", m_.Style, d.Style);
    bag.writeString("ToolTipText", m_.ToolTipText, d.ToolTipText);
    bag.writeInt32("Value", m_.Value, d.Value);
    bag.writeInt32("WhatsThisHelpID", m_.WhatsThisHelpID, d.WhatsThisHelpID);
}

void ButtonEx::setDisplayAsDefault(bool on)
{
    displayAsDefault_ = on;
    HasFocusOrDefault_ = on;
    Redraw(CurrentState_);
}

void ButtonEx::AccessKeyPress()
{
    emit Click();
}

void ButtonEx::setCursorSource(CursorSource source)
{
    cursorSource_ = source ? std::move(source) : CursorSource([] { return QCursor::pos(); });
}

int32_t ButtonEx::hwnd() const
{
    return static_cast<int32_t>(effectiveWinId());
}

bool ButtonEx::hoverTimerActive() const
{
    return Timer1_->isActive();
}

QRect ButtonEx::pictureRect() const
{
    return {imgPicturePos_, imgPicture_.size()};
}

// ---------------------------------------------------------------- methods

void ButtonEx::ClearHighlight()
{
    Redraw(CurrentState_);
}

void ButtonEx::DrawHighlight()
{
    const ColorValue pen = surface_.penColor();
    surface_.setPenColor(0);
    surface_.drawFocusRect({0, 0, surface_.width(), surface_.height()});
    surface_.setPenColor(pen);
    Refresh();
}

void ButtonEx::Refresh()
{
    update();
}

// ---------------------------------------------------------------- properties

// What a setter keeps, with the surface and picture-holder state that
// mirrors it; no redraw and no report.

void ButtonEx::keepBackColor(ColorValue v)
{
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
        const QString next = v.mid(at + 1, 1);
        if (next == QLatin1String("&"))
            continue;
        accessKey_ = next;
        if (shortcutId_ != 0)
            releaseShortcut(shortcutId_);
        shortcutId_ = next.isEmpty() ? 0 : grabShortcut(QKeySequence::mnemonic(QLatin1Char('&') + next));
        break;
    }
    setAccessibleName(platform::ParsePrefixText(v).shown);
}

void ButtonEx::keepEnabled(bool v)
{
    m_.Enabled = v;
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
    applyCursor();
}

void ButtonEx::keepMousePointer(int32_t v)
{
    m_.MousePointer = v;
    applyCursor();
}

void ButtonEx::applyCursor()
{
    if (m_.MousePointer == 0) {
        unsetCursor();
    } else if (m_.MousePointer == kCustomPointer) {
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
    imgPicture_.setPicture(v.value_or(platform::Picture()));
}

void ButtonEx::keepRightToLeft(bool v)
{
    m_.RightToLeft = v;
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
    surface_.setMaskColor(v);
}

void ButtonEx::keepWhatsThisHelpID(int32_t v)
{
    m_.WhatsThisHelpID = v;
    setProperty("whatsThisHelpId", v);
}

void ButtonEx::setAllowDefault(bool NewValue)
{
    m_.AllowDefault = NewValue;
    RedrawCurrent();
    report("AllowDefault");
}

void ButtonEx::setAllowFocus(bool NewValue)
{
    m_.AllowFocus = NewValue;
    RedrawCurrent();
    report("AllowFocus");
}

void ButtonEx::setAppearance(int32_t NewValue)
{
    m_.Appearance = NewValue;
    RedrawCurrent();
    report("Appearance");
}

void ButtonEx::setBackColor(ColorValue NewValue)
{
    keepBackColor(NewValue);
    RedrawCurrent();
    report("BackColor");
}

void ButtonEx::setBorderStyle(int32_t NewValue)
{
    m_.BorderStyle = NewValue;
    RedrawCurrent();
    report("BorderStyle");
}

void ButtonEx::setCaption(const QString &NewValue)
{
    keepCaption(NewValue);
    RedrawCurrent();
    report("Caption");
}

void ButtonEx::setCaptionOffsetX(int32_t NewValue)
{
    m_.CaptionOffsetX = NewValue;
    RedrawCurrent();
    report("CaptionOffsetX");
}

void ButtonEx::setCaptionOffsetY(int32_t NewValue)
{
    m_.CaptionOffsetY = NewValue;
    RedrawCurrent();
    report("CaptionOffsetY");
}

void ButtonEx::setEnabled(bool NewValue)
{
    keepEnabled(NewValue);
    if (NewValue)
        CurrentState_ = StateUp;
    RedrawCurrent();
    report("Enabled");
}

void ButtonEx::setForeColor(ColorValue NewValue)
{
    keepForeColor(NewValue);
    RedrawCurrent();
    report("ForeColor");
}

void ButtonEx::setFont(const platform::FontDesc &NewValue)
{
    keepFont(NewValue);
    RedrawCurrent();
    report("Font");
}

void ButtonEx::setHighlightColor(ColorValue NewValue)
{
    m_.HighlightColor = NewValue;
    RedrawCurrent();
    report("HighlightColor");
}

void ButtonEx::setHighlightPicture(bool NewValue)
{
    m_.HighlightPicture = NewValue;
    Redraw(StateDisabled);
    report("HighlightPicture");
}

void ButtonEx::setMouseIcon(const PictureSlot &NewValue)
{
    keepMouseIcon(NewValue);
    report("MouseIcon");
}

void ButtonEx::setMousePointer(int32_t NewValue)
{
    keepMousePointer(NewValue);
    report("MousePointer");
}

void ButtonEx::setOLEDropMode(int32_t NewValue)
{
    m_.OLEDropMode = NewValue;
    report("OLEDropMode");
}

void ButtonEx::setPicture(const PictureSlot &NewValue)
{
    keepPicture(NewValue);
    RedrawCurrent();
    report("Picture");
}

void ButtonEx::setPictureDisabled(const PictureSlot &NewValue)
{
    m_.PictureDisabled = NewValue;
    report("PictureDisabled");
}

void ButtonEx::setPictureDown(const PictureSlot &NewValue)
{
    m_.PictureDown = NewValue;
    report("PictureDown");
}

void ButtonEx::setPictureFocus(const PictureSlot &NewValue)
{
    m_.PictureFocus = NewValue;
    report("PictureFocus");
}

void ButtonEx::setPictureOffsetX(int32_t NewValue)
{
    m_.PictureOffsetX = NewValue;
    RedrawCurrent();
    report("PictureOffsetX");
}

void ButtonEx::setPictureOffsetY(int32_t NewValue)
{
    m_.PictureOffsetY = NewValue;
    RedrawCurrent();
    report("PictureOffsetY");
}

void ButtonEx::setPictureOver(const PictureSlot &NewValue)
{
    m_.PictureOver = NewValue;
    report("PictureOver");
}

void ButtonEx::setRightToLeft(bool NewValue)
{
    keepRightToLeft(NewValue);
    RedrawCurrent();
    report("RightToLeft");
}

void ButtonEx::setSkinDisabled(const PictureSlot &NewValue)
{
    m_.SkinDisabled = NewValue;
    RedrawCurrent();
    report("SkinDisabled");
}

void ButtonEx::setSkinDown(const PictureSlot &NewValue)
{
    m_.SkinDown = NewValue;
    RedrawCurrent();
    report("SkinDown");
}

void ButtonEx::setSkinFocus(const PictureSlot &NewValue)
{
    m_.SkinFocus = NewValue;
    RedrawCurrent();
    report("SkinFocus");
}

void ButtonEx::setSkinOver(const PictureSlot &NewValue)
{
    m_.SkinOver = NewValue;
    RedrawCurrent();
    report("SkinOver");
}

void ButtonEx::setSkinUp(const PictureSlot &NewValue)
{
    m_.SkinUp = NewValue;
    RedrawCurrent();
    report("SkinUp");
}

void ButtonEx::setStyle(int32_t NewValue)
{
    m_.Style = NewValue;
    RedrawCurrent();
    report("Style");
}

void ButtonEx::setToolTipText(const QString &NewValue)
{
    keepToolTipText(NewValue);
    report("ToolTipText");
}

void ButtonEx::setTransparentColor(ColorValue NewValue)
{
    keepTransparentColor(NewValue);
    RedrawCurrent();
    report("TransparentColor");
}

void ButtonEx::setValue(int32_t NewValue)
{
    m_.Value = NewValue;
    Redraw(NewValue);
    report("Value");
}

void ButtonEx::setWhatsThisHelpID(int32_t NewValue)
{
    keepWhatsThisHelpID(NewValue);
    report("WhatsThisHelpID");
}
