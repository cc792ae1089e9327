// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/returnpress.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QObject>

namespace {

// An event filter that turns Return or Enter on a button into click(). Each button gets its own
// filter as a child, so the two are deleted together.
class ReturnPress : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto *key = static_cast<QKeyEvent *>(event);
        auto *button = static_cast<QAbstractButton *>(watched);
        // Keypad Enter carries KeypadModifier, so that bit is ignored; Ctrl+Return passes through.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && button->isEnabled()) {
            // A held key clicks once; its repeats are swallowed.
            if (!key->isAutoRepeat())
                button->click();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void PressedByReturn(QAbstractButton *button)
{
    button->installEventFilter(new ReturnPress(button));
}
