// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/gauge/clockgaugeaccessible.h"

#include "controls/gauge/clockgauge.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace {

// Presents a ClockGauge to Qt accessibility as a progress bar with a numeric value. Factory, once
// registered, builds the adapter when Qt asks for an interface to a gauge. The adapter keeps no
// figures of its own; value, minimum and maximum are read from the live gauge on each query.
class ClockGaugeAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit ClockGaugeAccessible(ClockGauge *gauge) : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}

    ClockGauge *gauge() const { return static_cast<ClockGauge *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast matters: the value interface is a second base, so its address within the object
        // can differ from this, and the caller gets only a void pointer.
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        // Without a description from the host, the value reads as a number.
        if (t == QAccessible::Value)
            return QString::number(gauge()->Value());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return gauge()->Value(); }
    // The gauge shows the time; a listener cannot move it.
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return gauge()->Max(); }
    QVariant minimumValue() const override { return gauge()->Min(); }
    QVariant minimumStepSize() const override { return 0; }
};

QAccessibleInterface *Factory(const QString &className, QObject *object)
{
    // The static_cast below relies on this name test; Qt also offers base class names, so
    // subclasses of ClockGauge match too.
    if (className == QLatin1String("ClockGauge") && object && object->isWidgetType())
        return new ClockGaugeAccessible(static_cast<ClockGauge *>(object));
    return nullptr;
}

} // namespace

void InstallClockGaugeAccessibility()
{
    // A function-local static runs its initialiser once, even with concurrent first calls.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

void NotifyClockGaugeValue(ClockGauge *gauge)
{
    // The event copies Value here, so call this after the new value is stored.
    QAccessibleValueChangeEvent event(gauge, gauge->Value());
    QAccessible::updateAccessibility(&event);
}
