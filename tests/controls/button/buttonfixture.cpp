// SPDX-License-Identifier: GPL-3.0-or-later
#include "buttonfixture.h"

#include "platform/formdefinition.h"
#include "platform/twips.h"

#include <QTest>

#include <stdexcept>

namespace {

// The result refers into `form`, so the form must outlive it. An unknown name or index throws,
// which fails the test with the control's name instead of reading through null.
const platform::ControlDefinition &Definition(const platform::FormDefinition &form, const char *name,
                                              int index)
{
    const platform::ControlDefinition *c = form.control(QString::fromLatin1(name), index);
    if (!c)
        throw std::runtime_error(std::string("no control ") + name);
    return *c;
}

platform::FormDefinition Form(const char *formPath)
{
    QString error;
    std::optional<platform::FormDefinition> form =
        platform::FormDefinition::load(QString::fromLatin1(formPath), &error);
    if (!form)
        throw std::runtime_error(error.toStdString());
    return *form;
}

// Common path of LoadButton, NewButton and StoredButton. `setUp` sizes and fills the button while
// the window is still hidden, so the first paint already meets its final state. The window is the
// button's parent and deletes it, so `button` is valid only as long as `window` lives.
HostedButton Host(bool show, const std::function<void(ButtonEx &)> &setUp)
{
    // Set before the button exists, so that it starts out with this scale; LoadButton converts its
    // geometry with the same 15.
    platform::FixTwipsPerPixel(15, 15);
    HostedButton h;
    h.window = std::make_unique<QWidget>();
    h.window->resize(400, 300);
    h.button = new ButtonEx(h.window.get());
    setUp(*h.button);
    if (show) {
        h.window->show();
        if (!QTest::qWaitForWindowExposed(h.window.get()))
            throw std::runtime_error("window not exposed");
    }
    return h;
}

} // namespace

platform::PropertyBag StoreOf(const char *formPath, const char *name, int index)
{
    // The temporary form lives until the end of this statement, long enough for the properties to
    // be copied into the result.
    return Definition(Form(formPath), name, index).properties;
}

HostedButton LoadButton(const char *formPath, const char *name, int index, bool show)
{
    // Kept in a named local because `c` refers into it and the lambda reads `c` while Host runs.
    const platform::FormDefinition form = Form(formPath);
    const platform::ControlDefinition &c = Definition(form, name, index);
    return Host(show, [&](ButtonEx &b) {
        b.setGeometry(c.pixelGeometry(15, 15));
        b.load(c.properties);
    });
}

HostedButton NewButton(int width, int height, bool show)
{
    return Host(show, [&](ButtonEx &b) {
        b.resize(width, height);
        b.create();
    });
}

HostedButton StoredButton(int width, int height, const platform::PropertyBag &bag, bool show)
{
    return Host(show, [&](ButtonEx &b) {
        b.resize(width, height);
        b.load(bag);
    });
}

// The handlers keep `this`, so the log must stay at its address, neither copied nor moved away,
// for as long as the button can raise events.
EventLog::EventLog(ButtonEx &b)
{
    const auto add = [this](QString text) { events << text; };
    // Builds one handler per event name for the three mouse signals that share a signature. Whole
    // coordinates print without decimals: 150.0 becomes "150".
    const auto mouse = [add](const char *name) {
        return [add, name](int16_t button, int16_t shift, float x, float y) {
            add(QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(QLatin1String(name))
                    .arg(button)
                    .arg(shift)
                    .arg(x)
                    .arg(y));
        };
    };
    QObject::connect(&b, &ButtonEx::Click, [add] { add("Click"); });
    QObject::connect(&b, &ButtonEx::KeyDown,
                     [add](int16_t k, int16_t s) { add(QStringLiteral("KeyDown %1 %2").arg(k).arg(s)); });
    QObject::connect(&b, &ButtonEx::KeyPress,
                     [add](int16_t k) { add(QStringLiteral("KeyPress %1").arg(k)); });
    QObject::connect(&b, &ButtonEx::KeyUp,
                     [add](int16_t k, int16_t s) { add(QStringLiteral("KeyUp %1 %2").arg(k).arg(s)); });
    QObject::connect(&b, &ButtonEx::MouseDown, mouse("MouseDown"));
    QObject::connect(&b, &ButtonEx::MouseMove, mouse("MouseMove"));
    QObject::connect(&b, &ButtonEx::MouseUp, mouse("MouseUp"));
    QObject::connect(&b, &ButtonEx::MouseEnter, [add] { add("MouseEnter"); });
    QObject::connect(&b, &ButtonEx::MouseExit, [add] { add("MouseExit"); });
    QObject::connect(&b, &ButtonEx::Resize, [add] { add("Resize"); });
    QObject::connect(&b, &ButtonEx::OLEDragOver,
                     [add](const QMimeData *, int32_t &, int16_t, int16_t, float, float, int16_t state) {
                         add(QStringLiteral("OLEDragOver %1").arg(state));
                     });
    QObject::connect(
        &b, &ButtonEx::OLEDragDrop,
        [add](const QMimeData *, int32_t &, int16_t, int16_t, float, float) { add("OLEDragDrop"); });
    QObject::connect(&b, &ButtonEx::propertyChanged,
                     [add](const QString &name) { add("propertyChanged " + name); });
}

QStringList EventLog::take()
{
    QStringList out;
    // Swapping empties the log, so the next take() returns only what was raised after this one.
    out.swap(events);
    return out;
}

std::string FrameOf(const platform::Surface &s)
{
    const int W = s.width(), H = s.height();
    const platform::ColorValue outerTL = s.pixel(0, 0), outerBR = s.pixel(W - 1, H - 1);
    const platform::ColorValue innerTL = s.pixel(1, 1), innerBR = s.pixel(W - 2, H - 2);
    // Row 2 is the first below a frame two pixels thick. A caption or picture covering this point
    // would be taken for the background.
    const platform::ColorValue bg = s.pixel(W / 2, 2);
    constexpr platform::ColorValue white = 0xFFFFFF, light = 0xDFDFDF, black = 0, grey = 0x808080;
    struct Kind
    {
        const char *name;
        platform::ColorValue oTL, oBR, iTL, iBR;
    };
    // The first match wins, which is why the background must differ from the bevel colours: on a
    // 0x808080 face a grey outline would match "none" before "grey" is tried.
    const Kind kinds[] = {
        {"none", bg, bg, bg, bg},
        {"raised", light, black, white, grey},
        {"sunken", grey, white, black, light},
        {"bump", light, black, black, light},
        {"etched", grey, white, white, grey},
        {"thin raised", white, grey, bg, bg},
        {"thin sunken", grey, white, bg, bg},
        {"grey", grey, grey, bg, bg},
    };
    for (const Kind &k : kinds)
        if (k.oTL == outerTL && k.oBR == outerBR && k.iTL == innerTL && k.iBR == innerBR)
            return k.name;
    return "?";
}

std::string Art(const platform::Surface &s, platform::ColorValue bg)
{
    std::string out;
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x) {
            const platform::ColorValue c = s.pixel(x, y);
            // The order decides where colours coincide. bg comes first, so on a black face black
            // prints as '.'; the inverse comes last, so on a white face black prints as '#', not
            // 'i'. On 0x00FF00 the inverse is 0xFF00FF, which has no other letter and prints as
            // 'i'.
            out += c == bg                ? '.'
                   : c == 0               ? '#'
                   : c == 0xFFFFFF        ? 'W'
                   : c == 0x808080        ? 's'
                   : c == 0xDFDFDF        ? 'l'
                   : c == 0x0000FF        ? 'o'
                   : c == 0xFF0000        ? 'b'
                   : c == 0x00FF00        ? 'g'
                   : c == (bg ^ 0xFFFFFF) ? 'i'
                                          : '?';
        }
        out += '\n';
    }
    return out;
}
