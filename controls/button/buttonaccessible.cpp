#include "controls/button/buttonaccessible.h"

#include "controls/button/buttonex.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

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

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (toggles()) {
            s.checkable = true;
            s.checked = button()->Value() == 0;
        }
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction() && button()->isEnabled())
            button()->AccessKeyPress();
        else
            QAccessibleWidget::doAction(actionName);
    }
};

QAccessibleInterface *Factory(const QString &className, QObject *object)
{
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
