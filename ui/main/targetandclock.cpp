// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/targetandclock.h"

#include "controls/gauge/clockgauge.h"
#include "platform/formdefinition.h"
#include "ui/main/gradientbox.h"
#include "ui/main/placement.h"
#include "ui/main/workingsteps.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QResizeEvent>

namespace {

// Colours as 0x00BBGGRR.
constexpr platform::ColorValue kNumbersPanelTo = 0xC0E0FF, kNumbersPanelFrom = 0x004080;
constexpr platform::ColorValue kTargetPanelTo = 0x0080FF, kTargetPanelFrom = 0xC0E0FF;

const QColor kSlotColour(6, 120, 255), kUsedSlotColour(128, 128, 150), kUsedSlotText(210, 210, 220);
// A slot chosen for the working's next step: a deeper blue.
const QColor kChosenSlotColour(0, 70, 170);

void SetColours(QWidget *w, const QColor &background, const QColor &text)
{
    QPalette p = w->palette();
    if (p.color(QPalette::Window) == background && p.color(QPalette::WindowText) == text &&
        w->autoFillBackground())
        return;
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, text);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void SetAccessibleName(QWidget *w, const QString &name)
{
    if (w->accessibleName() != name)
        w->setAccessibleName(name);
}

} // namespace

TargetAndClock::TargetAndClock(QWidget *form, const platform::FormDefinition *definition) : QObject(form)
{
    const DesignSizes design;
    numbersPanel_ = new GradientBox(kNumbersPanelTo, kNumbersPanelFrom, 2, form);
    numbersPanel_->setObjectName(QStringLiteral("Picture4"));
    targetPanel_ = new GradientBox(kTargetPanelTo, kTargetPanelFrom, 2, numbersPanel_);
    targetPanel_->setObjectName(QStringLiteral("Picture3"));
    targetScreen_ = new QWidget(targetPanel_);
    targetScreen_->setObjectName(QStringLiteral("Picture2"));
    targetScreen_->setPalette(QPalette(Qt::black));
    targetScreen_->setAutoFillBackground(true);

    targetDisplay_ = new QLabel(targetScreen_);
    targetDisplay_->setObjectName(QStringLiteral("lbTarget"));
    targetDisplay_->setAlignment(Qt::AlignCenter);
    targetDisplay_->setFont(ArialBold(design.targetFontPoints));
    SetColours(targetDisplay_, Qt::black, QColor(0, 255, 0));

    for (int i = 0; i < kSlotCount; ++i) {
        QLabel *slot = new QLabel(QStringLiteral("100"), numbersPanel_);
        slot->setObjectName(QStringLiteral("Label2(%1)").arg(i));
        slot->setAlignment(Qt::AlignCenter);
        slot->setFont(ArialBold(design.slotFontPoints));
        slot->installEventFilter(this);
        slots_[i] = slot;
    }

    clockFace_ = new ClockGauge(form);
    clockFace_->setObjectName(QStringLiteral("cp1"));
    if (const platform::ControlDefinition *def =
            definition ? definition->control(QStringLiteral("cp1")) : nullptr)
        clockFace_->load(def->properties);
    else
        clockFace_->create();
    clockFace_->setAccessibleName(tr("clock"));
}

QFont TargetAndClock::targetFont() const
{
    return targetDisplay_->font();
}

QFont TargetAndClock::slotFont() const
{
    return slots_[0]->font();
}

void TargetAndClock::place(const Layout &L)
{
    numbersPanel_->setGeometry(PixelGeometry(L.numbersPanel));
    targetPanel_->setGeometry(PixelGeometry(L.targetPanel));
    targetScreen_->setGeometry(PixelGeometry(L.targetScreen));
    targetDisplay_->setGeometry(PixelGeometry(L.targetDisplay));
    QFont target = targetDisplay_->font();
    target.setPointSize(L.targetFontPoints);
    targetDisplay_->setFont(target);

    QFont slot = slots_[0]->font();
    slot.setPointSize(L.slotFontPoints);
    for (int i = 0; i < kSlotCount; ++i) {
        slots_[i]->setGeometry(PixelGeometry(L.numberSlots[i]));
        slots_[i]->setFont(slot);
    }

    // Sized with AutoSize on, so the gauge centres itself in its new size,
    // then fixed with the radius the layout chose. A hidden widget hears of
    // its new size only when shown, so the gauge is told here.
    clockFace_->setAutoSize(true);
    const QSize oldSize = clockFace_->size();
    clockFace_->setGeometry(PixelGeometry(L.clockFace));
    QResizeEvent resized(clockFace_->size(), oldSize);
    QCoreApplication::sendEvent(clockFace_, &resized);
    clockFace_->setAutoSize(false);
    clockFace_->setRadius(L.clockFaceRadius);
    clockFace_->show();
}

void TargetAndClock::show(const GameView &view)
{
    targetDisplay_->setText(view.target ? QString::number(*view.target) : QString());
    if (view.targetRolling)
        SetAccessibleName(targetDisplay_, tr("target: rolling"));
    else if (view.target)
        SetAccessibleName(targetDisplay_, tr("target: %1").arg(*view.target));
    else
        SetAccessibleName(targetDisplay_, tr("target: not rolled yet"));

    // The slots' numbers, their names ("number 1: 100", "number 1: empty")
    // and, while an answer is entered, which are used in it.
    const std::array<bool, kSlotCount> &usedSlots = view.slotsUsed;
    for (int i = 0; i < kSlotCount; ++i) {
        QLabel *slot = slots_[i];
        const int32_t n = view.slotNumbers[i];
        clickable_[i] = view.answerShown && n && !usedSlots[i];
        const QString number = n ? QString::number(n) : QString();
        slot->setText(number);
        const bool chosen = view.answerShown && view.working.chosen == i;
        QString name;
        if (!n)
            //: What a screen reader says of an empty slot; %1: its place, 1 to 6
            name = tr("number %1: empty").arg(i + 1);
        else if (usedSlots[i])
            //: What a screen reader says of a slot whose number is in the answer; %1: its place, %2: its
            //: number
            name = tr("number %1: %2, used").arg(i + 1).arg(number);
        else if (chosen)
            //: What a screen reader says of a slot chosen for the working's next step; %1: its place, %2: its
            //: number
            name = tr("number %1: %2, chosen").arg(i + 1).arg(number);
        else
            //: What a screen reader says of a slot; %1: its place, 1 to 6, %2: its number
            name = tr("number %1: %2").arg(i + 1).arg(number);
        SetAccessibleName(slot, name);
        SetColours(slot,
                   usedSlots[i] ? kUsedSlotColour
                   : chosen     ? kChosenSlotColour
                                : kSlotColour,
                   usedSlots[i] ? kUsedSlotText : Qt::white);
        slot->setCursor(clickable_[i] ? Qt::PointingHandCursor : Qt::ArrowCursor);
        // A number to use is reached by the keyboard too, while it may be.
        slot->setFocusPolicy(clickable_[i] ? Qt::TabFocus : Qt::NoFocus);
    }

    if (clockFace_->ShowValue() != view.showSeconds)
        clockFace_->setShowValue(view.showSeconds);
    if (clockFace_->Value() != view.clockFace)
        clockFace_->setValue(view.clockFace);
    // "12 of 30 seconds" as the clock's description; once the clock has run
    // out, its name says so.
    SetAccessibleName(clockFace_, view.timeUp ? tr("clock: time is up") : tr("clock"));
    //: The clock's description for a screen reader: %1 seconds have gone of the time allowed
    const QString value = tr("%1 of %n seconds", nullptr, view.timeAllowed)
                              .arg(view.timeUp ? view.timeAllowed : view.clockFace);
    if (clockFace_->accessibleDescription() != value)
        clockFace_->setAccessibleDescription(value);
}

bool TargetAndClock::eventFilter(QObject *watched, QEvent *event)
{
    const auto slotOf = [this](QObject *o) {
        for (int i = 0; i < kSlotCount; ++i)
            if (o == slots_[i])
                return i;
        return -1;
    };
    const int i = slotOf(watched);
    if (i < 0)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (clickable_[i])
            emit slotClicked(i);
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        // Space or Return chooses the number; an operator key the operator
        // for the step that follows it.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & Qt::ControlModifier)
            return QObject::eventFilter(watched, event);
        if ((key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            clickable_[i]) {
            emit slotClicked(i);
            return true;
        }
        if (const char op = OperatorOfKey(*key)) {
            emit operatorKey(op);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
