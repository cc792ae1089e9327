// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/manualnumberaccessible.h"

#include "ui/dialogs/manualsetupdialog.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// Presents a number label to assistive technology as a check box. Once registered, Factory builds
// this interface when Qt asks for one for such a label. The interface keeps no copy of the
// selection but reads it from the label at each query. Its actions go through the label's click(),
// so they follow the same path as the mouse, and NotifyManualNumberSelection reports the outcome.
class ManualNumberAccessible : public QAccessibleWidget
{
public:
    explicit ManualNumberAccessible(ManualNumberLabel *label)
        : QAccessibleWidget(label, QAccessible::CheckBox)
    {
    }

    // The cast relies on the constructor accepting nothing but a ManualNumberLabel.
    ManualNumberLabel *label() const { return static_cast<ManualNumberLabel *>(widget()); }

    // The host's name when it gave one, otherwise the number (not the
    // group box's title, which a widget inside a group box is named by).
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return label()->accessibleName().isEmpty() ? label()->text() : label()->accessibleName();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = label()->isSelected();
        s.selectable = true;
        s.selected = label()->isSelected();
        return s;
    }

    QStringList actionNames() const override
    {
        // The same condition guards doAction, so the two actions are offered only while they would
        // work.
        if (!label()->isVisible() || !label()->isEnabled())
            return QAccessibleWidget::actionNames();
        return QStringList{pressAction(), toggleAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        if ((actionName == pressAction() || actionName == toggleAction()) && label()->isVisible() &&
            label()->isEnabled())
            label()->click();
        else
            QAccessibleWidget::doAction(actionName);
    }
};

QAccessibleInterface *Factory(const QString &className, QObject *object)
{
    // Returning nullptr lets Qt go on to other factories and to the base classes' names.
    if (className == QLatin1String("ManualNumberLabel") && object && object->isWidgetType())
        return new ManualNumberAccessible(static_cast<ManualNumberLabel *>(object));
    return nullptr;
}

} // namespace

void InstallManualNumberAccessibility()
{
    // The static's initialiser runs on the first call only, so each label's constructor can call
    // this.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

void NotifyManualNumberSelection(ManualNumberLabel *label)
{
    // In this event a set bit means "this state changed", not its new value, so both are true for
    // a deselection as well.
    QAccessible::State changed;
    changed.checked = true;
    changed.selected = true;
    QAccessibleStateChangeEvent event(label, changed);
    QAccessible::updateAccessibility(&event);
}
