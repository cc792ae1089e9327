// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tarrowin-preview/previews.h"

#include "controls/button/buttonex.h"
#include "platform/formdefinition.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QMouseEvent>

#include <optional>

namespace preview {
namespace {

// Draws one button of a window definition in a requested state. The window, instance and state
// names are parsed first, then the definition is loaded and the button built on a window of its
// own. Focus is settled before pointer events are sent, and disabling comes last, so the grabbed
// picture shows the result of those steps in that order. Bad names lead to the usage, later
// problems to a failure message.
enum class State { Rest, Hover, Pressed, Focused, Disabled, PressedFocused };

std::optional<State> StateOf(const QString &text)
{
    // Names match exactly, case included: "Hover" gives nullopt and so the usage.
    static const struct
    {
        const char *name;
        State state;
    } states[] = {{"rest", State::Rest},         {"hover", State::Hover},
                  {"pressed", State::Pressed},   {"focused", State::Focused},
                  {"disabled", State::Disabled}, {"pressed-focused", State::PressedFocused}};
    for (const auto &s : states)
        if (text == QLatin1String(s.name))
            return s.state;
    return std::nullopt;
}

void Send(QWidget &to, QEvent &event)
{
    QApplication::sendEvent(&to, &event);
}

void MoveOver(ButtonEx &b, QPoint p)
{
    QMouseEvent move(QEvent::MouseMove, p, b.mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    Send(b, move);
}

// Waits (a little) for the window system to make the window active.
bool Activate(QWidget &window)
{
    window.activateWindow();
    QElapsedTimer waited;
    waited.start();
    // Activation arrives through events, so they are processed here until the window is active or
    // about two seconds have passed. The return value tells the two apart.
    while (!window.isActiveWindow() && waited.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return window.isActiveWindow();
}

} // namespace

Rendered RenderButton(const QStringList &args)
{
    const std::optional<QString> formPath = ProgramForm(args.at(0));
    const std::optional<ControlName> instance = ParseControlName(args.at(1));
    const std::optional<State> state = StateOf(args.at(2));
    if (!formPath || !instance || !state)
        return Rendered::usage();

    QString error;
    const std::optional<platform::FormDefinition> definition = LoadForm(*formPath, &error);
    if (!definition)
        return Rendered::failure(error);
    const platform::ControlDefinition *def = definition->control(instance->name, instance->index);
    // The null test comes first, as the type can be read only from a control that was found.
    if (!def || def->type != QLatin1String(ButtonEx::kIdentifier))
        return Rendered::failure(QStringLiteral("%1 is not a button of %2").arg(args.at(1), *formPath));

    // The button alone on a window of its size. Another window is active
    // unless the state asks for the focus, so that a press does not focus
    // the button as it does in an active window.
    QWidget window;
    QWidget elsewhere;
    const QSize size = def->pixelGeometry(kTwipsPerPixel, kTwipsPerPixel).size();
    window.resize(size);
    // Declared after window, so it is destroyed first and detaches from its parent; otherwise
    // window would try to delete an object on the stack.
    ButtonEx button(&window);
    button.setGeometry(QRect(QPoint(0, 0), size));
    button.load(def->properties);
    // Asked after load, since reading the properties is what records the errors.
    if (const QString errors = PropertyErrors(*def); !errors.isEmpty())
        return Rendered::failure(errors);
    window.show();
    QApplication::processEvents();

    // Integer division: a button 41 by 20 gives (20, 10).
    const QPoint centre(size.width() / 2, size.height() / 2);
    // The pointer stays over the button, so its leave check finds it there.
    button.setCursorSource([&button, centre] { return button.mapToGlobal(centre); });
    // Both focused states take the first branch; the others, disabled included, move activation to
    // the second window.
    const bool focus = *state == State::Focused || *state == State::PressedFocused;
    if (focus) {
        if (!Activate(window))
            return Rendered::failure(QStringLiteral("the window did not become active"));
        button.setFocus(Qt::TabFocusReason);
        if (!button.hasFocus())
            return Rendered::failure(QStringLiteral("the button did not take the focus"));
    } else {
        elsewhere.resize(10, 10);
        elsewhere.show();
        if (!Activate(elsewhere) || button.HasFocusOrDefault())
            return Rendered::failure(QStringLiteral("the focus did not leave the button"));
    }
    // A press is preceded by the same moves as a hover, as with a real pointer.
    if (*state == State::Hover || *state == State::Pressed || *state == State::PressedFocused) {
        // The first move starts the leave check, the next one hovers.
        MoveOver(button, centre);
        MoveOver(button, centre + QPoint(1, 0));
    }
    if (*state == State::Pressed || *state == State::PressedFocused) {
        // No release follows, so the button is still held down when it is grabbed.
        QMouseEvent press(QEvent::MouseButtonPress, centre, button.mapToGlobal(centre), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        Send(button, press);
    }
    if (*state == State::Disabled)
        button.setEnabled(false);
    return Rendered::picture(button.grab().toImage());
}

} // namespace preview
