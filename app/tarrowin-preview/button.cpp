#include "app/tarrowin-preview/previews.h"

#include "controls/button/buttonex.h"
#include "platform/formdefinition.h"
#include "platform/twips.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QRegularExpression>

#include <optional>

namespace preview {
namespace {

struct Form
{
    const char *name;
    const char *path;
};

constexpr Form kForms[] = {
    {"twfrm", ":/forms/twfrm.json"},
    {"settingfrm", ":/forms/settingfrm.json"},
    {"aboutfrm", ":/forms/aboutfrm.json"},
    {"eulafrm", ":/forms/eulafrm.json"},
};

enum class State { Rest, Hover, Pressed, Focused, Disabled, PressedFocused };

std::optional<State> StateOf(const QString &text)
{
    static const struct
    {
        const char *name;
        State state;
    } states[] = {{"rest", State::Rest},       {"hover", State::Hover},       {"pressed", State::Pressed},
                  {"focused", State::Focused}, {"disabled", State::Disabled}, {"pressed-focused", State::PressedFocused}};
    for (const auto &s : states)
        if (text == QLatin1String(s.name))
            return s.state;
    return std::nullopt;
}

// "btnPick(0)" is member 0 of the array btnPick; "cmd1" a single control.
bool ParseInstance(const QString &text, QString &name, int &index)
{
    static const QRegularExpression pattern(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)(?:\\((\\d+)\\))?$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return false;
    name = m.captured(1);
    index = m.captured(2).isEmpty() ? -1 : m.captured(2).toInt();
    return true;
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
    while (!window.isActiveWindow() && waited.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return window.isActiveWindow();
}

} // namespace

Rendered RenderButton(const QStringList &args)
{
    const Form *form = nullptr;
    for (const Form &f : kForms)
        if (args.at(0).compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0)
            form = &f;
    QString name;
    int index = -1;
    const std::optional<State> state = StateOf(args.at(2));
    if (!form || !ParseInstance(args.at(1), name, index) || !state)
        return Rendered::usage();

    platform::FixTwipsPerPixel(15, 15);
    QString error;
    const std::optional<platform::FormDefinition> definition =
        platform::FormDefinition::load(QString::fromLatin1(form->path), &error);
    if (!definition)
        return Rendered::failure(error);
    const platform::ControlDefinition *def = definition->control(name, index);
    if (!def || def->type != QLatin1String(ButtonEx::kIdentifier))
        return Rendered::failure(QStringLiteral("%1 is not a button of %2").arg(args.at(1), form->path));

    // The button alone on a window of its size. Another window is active
    // unless the state asks for the focus, so that a press does not focus
    // the button as it does in an active window.
    QWidget window;
    QWidget elsewhere;
    const QSize size = def->pixelGeometry(15, 15).size();
    window.resize(size);
    ButtonEx button(&window);
    button.setGeometry(QRect(QPoint(0, 0), size));
    button.load(def->properties);
    if (!def->properties.errors().isEmpty())
        return Rendered::failure(def->properties.errors().join(QStringLiteral("; ")));
    window.show();
    QApplication::processEvents();

    const QPoint centre(size.width() / 2, size.height() / 2);
    // The pointer stays over the button, so its leave check finds it there.
    button.setCursorSource([&button, centre] { return button.mapToGlobal(centre); });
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
    if (*state == State::Hover || *state == State::Pressed || *state == State::PressedFocused) {
        // The first move starts the leave check, the next one hovers.
        MoveOver(button, centre);
        MoveOver(button, centre + QPoint(1, 0));
    }
    if (*state == State::Pressed || *state == State::PressedFocused) {
        QMouseEvent press(QEvent::MouseButtonPress, centre, button.mapToGlobal(centre), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        Send(button, press);
    }
    if (*state == State::Disabled)
        button.setEnabled(false);
    return {button.grab().toImage(), false, QString()};
}

} // namespace preview
