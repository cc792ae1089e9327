// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/button/buttonaccessible.h"

#include "controls/button/buttonex.h"
#include "platform/statetext.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// Presents a ButtonEx to Qt's accessibility layer. InstallButtonAccessibility registers Factory,
// Qt calls Factory with a class name and an object, and the interface it returns asks the button
// again on each query, so no copy can go stale. Role and state both rest on toggles(), which keeps
// them in agreement. The press action goes back through AccessKeyPress and so raises the button's
// own Click signal.
class ButtonExAccessible : public QAccessibleWidget
{
public:
    explicit ButtonExAccessible(ButtonEx *button) : QAccessibleWidget(button, QAccessible::Button) {}

    ButtonEx *button() const { return static_cast<ButtonEx *>(widget()); }
    bool toggles() const { return button()->Style() == 1; }

    QAccessible::Role role() const override
    {
        return toggles() ? QAccessible::CheckBox : QAccessible::Button;
    }

    // The host's name when it gave one, otherwise the caption as shown.
    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && own.isEmpty())
            return platform::ParsePrefixText(button()->Caption()).shown;
        return own;
    }

    // A hidden button is neither shown nor focusable, so it is not read out.
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (!button()->isVisible()) {
            s.invisible = true;
            s.focusable = false;
        }
        if (toggles()) {
            s.checkable = true;
            // Value 0 is the latched-down value, so a toggle reads as checked at 0 and unchecked
            // at the default 1.
            s.checked = button()->Value() == 0;
        }
        return s;
    }

    QStringList actionNames() const override
    {
        if (!button()->isVisible())
            return {};
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction() && button()->isEnabled() && button()->isVisible())
            button()->AccessKeyPress();
        else
            QAccessibleWidget::doAction(actionName);
    }
};

QAccessibleInterface *Factory(const QString &className, QObject *object)
{
    // Qt asks with the class name of the object and then of its base classes, so a subclass of
    // ButtonEx is matched too; null leaves the object to other factories.
    if (className == QLatin1String("ButtonEx") && object && object->isWidgetType())
        return new ButtonExAccessible(static_cast<ButtonEx *>(object));
    return nullptr;
}

} // namespace

void InstallButtonAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}
