// SPDX-License-Identifier: GPL-3.0-or-later
// ButtonEx input: mouse, keys, focus, resize, the pointer-leave timer and
// drag and drop, turned into the button's look and its events.

#include "controls/button/buttonex.h"

#include "controls/button/keycodes.h"
#include "controls/surfacescale.h"
#include "platform/twips.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QShortcutEvent>
#include <QTimer>

#include <array>

namespace {

int16_t ButtonOf(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

int16_t ButtonsOf(Qt::MouseButtons bs)
{
    return static_cast<int16_t>(((bs & Qt::LeftButton) ? 1 : 0) | ((bs & Qt::RightButton) ? 2 : 0) |
                                ((bs & Qt::MiddleButton) ? 4 : 0));
}

// Drop effects: 0 none, 1 copy, 2 move, 4 link.
int32_t EffectOf(Qt::DropActions actions)
{
    return ((actions & Qt::CopyAction) ? 1 : 0) | ((actions & Qt::MoveAction) ? 2 : 0) |
           ((actions & Qt::LinkAction) ? 4 : 0);
}

Qt::DropActions ActionsOf(int32_t effect)
{
    Qt::DropActions a;
    if (effect & 1)
        a |= Qt::CopyAction;
    if (effect & 2)
        a |= Qt::MoveAction;
    if (effect & 4)
        a |= Qt::LinkAction;
    return a;
}

// The one action a drop performs: the first the effect names.
Qt::DropAction ActionOf(int32_t effect)
{
    return (effect & 1)   ? Qt::CopyAction
           : (effect & 2) ? Qt::MoveAction
           : (effect & 4) ? Qt::LinkAction
                          : Qt::IgnoreAction;
}

// Data formats by number as drag-and-drop hosts name them.
int16_t DataFormatOf(const QString &mimeType)
{
    if (mimeType == QLatin1String("text/plain"))
        return 1;
    if (mimeType.startsWith(QLatin1String("image/")))
        return 2;
    if (mimeType == QLatin1String("text/uri-list"))
        return 15;
    if (mimeType == QLatin1String("text/rtf"))
        return static_cast<int16_t>(-16639);
    return 0;
}

// Drag data that asks the button for a format when a drop target wants one
// the host declared (set empty) but has not filled yet.
class ButtonDragData : public QMimeData
{
public:
    explicit ButtonDragData(ButtonEx *button) : button_(button) {}

protected:
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override
    {
        if (button_ && hasFormat(mimeType) && data(mimeType).isEmpty()) {
            int16_t format = DataFormatOf(mimeType);
            emit button_->OLESetData(const_cast<ButtonDragData *>(this), format);
        }
        return QMimeData::retrieveData(mimeType, type);
    }

private:
    QPointer<ButtonEx> button_;
};

} // namespace

float ButtonEx::twipsX(int x) const
{
    return static_cast<float>(x * platform::TwipsPerPixelX());
}

float ButtonEx::twipsY(int y) const
{
    return static_cast<float>(y * platform::TwipsPerPixelY());
}

void ButtonEx::RaiseEventByName(const char *name)
{
    RaiseEventByName(name, EventArgs());
}

void ButtonEx::RaiseEventByName(const char *name, const EventArgs &a)
{
    const QLatin1String n(name);
    const auto i16 = [](int v) { return static_cast<int16_t>(v); };
    if (n == QLatin1String("Click")) {
        emit Click();
    } else if (n == QLatin1String("KeyDown")) {
        emit KeyDown(i16(a.a0), i16(a.a1));
    } else if (n == QLatin1String("KeyPress")) {
        emit KeyPress(i16(a.a0));
    } else if (n == QLatin1String("KeyUp")) {
        emit KeyUp(i16(a.a0), i16(a.a1));
    } else if (n == QLatin1String("MouseDown")) {
        emit MouseDown(i16(a.a0), i16(a.a1), a.x, a.y);
    } else if (n == QLatin1String("MouseMove")) {
        emit MouseMove(i16(a.a0), i16(a.a1), a.x, a.y);
    } else if (n == QLatin1String("MouseUp")) {
        emit MouseUp(i16(a.a0), i16(a.a1), a.x, a.y);
    } else if (n == QLatin1String("MouseExit")) {
        // Once per crossing: a second exit without an enter between says nothing.
        if (LastEnterExit_ != n) {
            LastEnterExit_ = n;
            emit MouseExit();
        }
    } else if (n == QLatin1String("MouseEnter")) {
        if (LastEnterExit_ != n) {
            LastEnterExit_ = n;
            emit MouseEnter();
        }
    } else if (n == QLatin1String("Resize")) {
        emit Resize();
    }
}

// ---------------------------------------------------------------- mouse

void ButtonEx::handleMouseDown(int button, int shift, QPoint p)
{
    if (button == 1) {
        m_.Value = CurrentState_ == StateDown ? 1 : 0;
        Redraw(StateDown, Origin::Mouse);
    }
    RaiseEventByName("MouseDown", {button, shift, twipsX(p.x()), twipsY(p.y())});
}

void ButtonEx::handleMouseMove(int button, int shift, QPoint p)
{
    if (userMode_ && !pointerTimer_->isActive()) {
        // The first move over the button: watch for the pointer leaving.
        pointerTimer_->start();
    } else if (button == 0 && CurrentState_ != StateOver) {
        Redraw(StateOver, Origin::Mouse);
    } else if (button == 1 && CurrentState_ != StateDown) {
        Redraw(StateDown, Origin::Mouse);
    }
    // The edges count as inside; outside is possible while a press holds the mouse.
    if (p.x() >= 0 && p.y() >= 0 && p.x() <= surface_.width() && p.y() <= surface_.height()) {
        RaiseEventByName("MouseEnter");
        RaiseEventByName("MouseMove", {button, shift, twipsX(p.x()), twipsY(p.y())});
    }
}

void ButtonEx::handleMouseUp(int button, int shift, QPoint p)
{
    if (button == 1)
        Redraw(StateUp, Origin::Mouse);
    RaiseEventByName("MouseUp", {button, shift, twipsX(p.x()), twipsY(p.y())});
}

void ButtonEx::mousePressEvent(QMouseEvent *event)
{
    handleMouseDown(ButtonOf(event->button()), buttonex::ShiftOf(event->modifiers()),
                    event->position().toPoint());
}

void ButtonEx::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click is a press like any other.
    mousePressEvent(event);
}

void ButtonEx::mouseMoveEvent(QMouseEvent *event)
{
    handleMouseMove(ButtonsOf(event->buttons()), buttonex::ShiftOf(event->modifiers()),
                    event->position().toPoint());
}

void ButtonEx::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    const bool click = event->button() == Qt::LeftButton && rect().contains(p);
    QPointer<ButtonEx> self(this);
    handleMouseUp(ButtonOf(event->button()), buttonex::ShiftOf(event->modifiers()), p);
    // Click comes last: its handler may close the window and destroy the
    // button, so nothing here touches the button after it.
    if (click && self)
        RaiseEventByName("Click");
}

void ButtonEx::pollPointer()
{
    const QPoint p = mapFromGlobal(cursorSource_());
    if (p.x() >= 0 && p.y() >= 0 && p.x() <= surface_.width() && p.y() <= surface_.height())
        return;
    pointerTimer_->stop();
    RaiseEventByName("MouseExit");
    if (CurrentState_ != StateUp)
        Redraw(StateUp, Origin::Mouse);
}

// ---------------------------------------------------------------- keys and focus

bool ButtonEx::event(QEvent *event)
{
    if (event->type() == QEvent::Shortcut &&
        static_cast<QShortcutEvent *>(event)->shortcutId() == shortcutId_ && shortcutId_ != 0) {
        RaiseEventByName("Click");
        return true;
    }
    const bool handled = QWidget::event(event);
    // A click's handler may have destroyed the button by now: nothing of it
    // is read unless the event is one that may change the scale.
    if (controls::MayChangeScale(*event) && surface_.scale() != controls::SurfaceScale(*this))
        Redraw(CurrentState_);
    return handled;
}

void ButtonEx::keyPressEvent(QKeyEvent *event)
{
    // Left for the window too, which hands Enter and Escape to its default
    // and cancel buttons.
    event->ignore();
    const int16_t shift = buttonex::ShiftOf(event->modifiers());
    const int16_t code = buttonex::KeyCodeOf(event->key(), event->modifiers());
    QPointer<ButtonEx> self(this);
    if (code != 0)
        RaiseEventByName("KeyDown", {code, shift});
    // A typed character that fits the 8-bit character set; others have no
    // KeyAscii.
    const QString text = event->text();
    if (self && text.size() == 1 && text[0].unicode() < 256)
        RaiseEventByName("KeyPress", {text[0].unicode(), 0});
}

void ButtonEx::keyReleaseEvent(QKeyEvent *event)
{
    event->ignore();
    const int16_t code = buttonex::KeyCodeOf(event->key(), event->modifiers());
    if (code != 0)
        RaiseEventByName("KeyUp", {code, buttonex::ShiftOf(event->modifiers())});
}

void ButtonEx::focusInEvent(QFocusEvent *)
{
    HasFocusOrDefault_ = true;
    Redraw(CurrentState_);
}

void ButtonEx::focusOutEvent(QFocusEvent *)
{
    HasFocusOrDefault_ = false;
    Redraw(CurrentState_);
}

void ButtonEx::resizeEvent(QResizeEvent *)
{
    surface_.resize(size());
    // A button placed out of sight hears of its size when it is shown, and
    // has been drawn at that size already: the drawing would come out the
    // same.
    if (drawnFrom_ != drawingInputs(StateUp))
        Redraw(StateUp);
    RaiseEventByName("Resize");
}

// ---------------------------------------------------------------- drag and drop

void ButtonEx::dragEnterEvent(QDragEnterEvent *event)
{
    dragData_ = event->mimeData();
    const QPoint p = event->position().toPoint();
    int32_t effect = EffectOf(event->proposedAction());
    QPointer<ButtonEx> self(this);
    emit OLEDragOver(event->mimeData(), effect, ButtonsOf(event->buttons()),
                     buttonex::ShiftOf(event->modifiers()), twipsX(p.x()), twipsY(p.y()), 0);
    // Accepted whatever the effect, so that the leave arrives too.
    event->setDropAction(ActionOf(effect));
    event->accept();
    if (self)
        Redraw(StateOver);
}

void ButtonEx::dragMoveEvent(QDragMoveEvent *event)
{
    dragData_ = event->mimeData();
    const QPoint p = event->position().toPoint();
    int32_t effect = EffectOf(event->proposedAction());
    emit OLEDragOver(event->mimeData(), effect, ButtonsOf(event->buttons()),
                     buttonex::ShiftOf(event->modifiers()), twipsX(p.x()), twipsY(p.y()), 2);
    if (effect == 0) {
        event->ignore();
        return;
    }
    event->setDropAction(ActionOf(effect));
    event->accept();
}

void ButtonEx::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
    const QPoint p = mapFromGlobal(cursorSource_());
    const QMimeData *data = dragData_;
    dragData_ = nullptr;
    int32_t effect = 0;
    QPointer<ButtonEx> self(this);
    emit OLEDragOver(data, effect, ButtonsOf(QGuiApplication::mouseButtons()),
                     buttonex::ShiftOf(QGuiApplication::keyboardModifiers()), twipsX(p.x()), twipsY(p.y()),
                     1);
    if (self)
        Redraw(StateUp);
}

void ButtonEx::dropEvent(QDropEvent *event)
{
    dragData_ = nullptr;
    const QPoint p = event->position().toPoint();
    int32_t effect = EffectOf(event->proposedAction());
    emit OLEDragDrop(event->mimeData(), effect, ButtonsOf(event->buttons()),
                     buttonex::ShiftOf(event->modifiers()), twipsX(p.x()), twipsY(p.y()));
    if (effect == 0) {
        event->ignore();
        return;
    }
    event->setDropAction(ActionOf(effect));
    event->accept();
}

void ButtonEx::OLEDrag()
{
    auto *data = new ButtonDragData(this);
    int32_t allowed = 1 | 2;
    QPointer<ButtonEx> self(this);
    emit OLEStartDrag(data, allowed);
    if (!self) {
        delete data;
        return;
    }
    int32_t effect = 0;
    if (allowed == 0) {
        delete data;
        emit OLECompleteDrag(effect);
        return;
    }
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    connect(drag, &QDrag::actionChanged, this, [this](Qt::DropAction action) {
        int32_t feedback = EffectOf(action);
        bool defaultCursors = true;
        emit OLEGiveFeedback(feedback, defaultCursors);
    });
    const Qt::DropAction result = drag->exec(ActionsOf(allowed), ActionOf(allowed));
    if (!self)
        return;
    effect = EffectOf(result);
    emit OLECompleteDrag(effect);
}
