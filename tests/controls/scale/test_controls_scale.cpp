// SPDX-License-Identifier: GPL-3.0-or-later
// The clock gauge, the button and the tab strip on screens of 1, 1.5 and 2
// device pixels per pixel: drawn at their screen's ratio, the same drawing
// on finer device pixels, redrawn when they move to a screen of another
// ratio, and read back (pointer, masks) in pixels.

#include "controls/button/buttonex.h"
#include "controls/gauge/clockgauge.h"
#include "controls/tabstrip/tabstrip.h"
#include "platform/formdefinition.h"
#include "platform/surface.h"
#include "platform/twips.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

using platform::ColorValue;
using platform::Surface;

namespace {

QScreen *ScreenNamed(const char *name)
{
    for (QScreen *s : QGuiApplication::screens())
        if (s->name() == QLatin1String(name))
            return s;
    throw std::runtime_error(std::string("no screen ") + name);
}

double RatioOf(const char *screen)
{
    return ScreenNamed(screen)->devicePixelRatio();
}

// Puts the window on the named screen; a shown window is waited for until
// it is there.
bool MoveTo(QWidget &window, const char *name)
{
    QScreen *screen = ScreenNamed(name);
    window.move(screen->geometry().topLeft() + QPoint(40, 40));
    QElapsedTimer waited;
    waited.start();
    while (window.isVisible() && window.screen() != screen && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return !window.isVisible() || window.screen() == screen;
}

enum class Kind { Gauge, Button, TabStrip };

struct ControlOf
{
    const char *title;
    Kind kind;
    const char *form;
    const char *name;
    int index;
};

const ControlOf kControls[] = {
    {"clock gauge cp1", Kind::Gauge, ":/forms/twfrm.json", "cp1", -1},
    {"settings clock gauge cptest", Kind::Gauge, ":/forms/settingfrm.json", "cptest", -1},
    {"tile btnPick(0)", Kind::Button, ":/forms/twfrm.json", "btnPick", 0},
    {"About OK button", Kind::Button, ":/forms/aboutfrm.json", "ButtonEx1", -1},
    {"settings tab strip", Kind::TabStrip, ":/forms/settingfrm.json", "LightTab1", -1},
};

// One of the program's controls at the size its window definition gives
// it, alone on a window of its own on a named screen, with the surfaces it
// draws on.
struct Placed
{
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QWidget *control = nullptr;
    std::vector<const Surface *> surfaces;
};

std::unique_ptr<Placed> Place(const ControlOf &c, const char *screen)
{
    platform::FixTwipsPerPixel(15, 15);
    QString error;
    const auto form = platform::FormDefinition::load(QString::fromLatin1(c.form), &error);
    const platform::ControlDefinition *def =
        form ? form->control(QString::fromLatin1(c.name), c.index) : nullptr;
    if (!def)
        throw std::runtime_error(std::string(c.title) + " is missing: " + error.toStdString());
    auto p = std::make_unique<Placed>();
    switch (c.kind) {
    case Kind::Gauge: {
        auto *gauge = new ClockGauge(p->window.get());
        gauge->load(def->properties);
        p->control = gauge;
        p->surfaces = {&gauge->surface()};
        break;
    }
    case Kind::Button: {
        auto *button = new ButtonEx(p->window.get());
        button->load(def->properties);
        // Whichever window is active, no button shows the focus here.
        button->setFocusPolicy(Qt::NoFocus);
        if (button->Caption().isEmpty())
            button->setCaption(QStringLiteral("100")); // a tile's number, as the game deals it
        p->control = button;
        p->surfaces = {&button->surface()};
        break;
    }
    case Kind::TabStrip: {
        auto *strip = new TabStrip(p->window.get());
        strip->load(def->properties);
        p->control = strip;
        p->surfaces = {&strip->surface(), &strip->TabRowSurface(), &strip->HighlightTabSurface()};
        break;
    }
    }
    const QSize size = def->pixelGeometry(15, 15).size();
    p->control->setGeometry(QRect(QPoint(0, 0), size));
    p->window->resize(size);
    if (!MoveTo(*p->window, screen))
        throw std::runtime_error("cannot place a window on " + std::string(screen));
    p->window->show();
    if (!QTest::qWaitForWindowExposed(p->window.get()) || p->window->screen() != ScreenNamed(screen))
        throw std::runtime_error(std::string(c.title) + " did not show on " + screen);
    return p;
}

ColorValue DevicePixel(const Surface &s, int x, int y)
{
    return platform::FromImagePixel(s.image().pixel(x, y));
}

// The pixel whose square holds device pixel i: the one whose square holds
// its centre, the last pixel also taking the device pixels beyond its square.
int PixelOfDevice(int i, double scale, int extent)
{
    return std::min(static_cast<int>(std::floor((i + 0.5) / scale)), extent - 1);
}

// Compares a drawing at a scale with the same drawing at scale 1. Where a
// pixel and its eight neighbours are all of one colour at scale 1, its
// device pixels must all be of that colour: the drawing is in the same
// place, only its edges may differ. With `neighbourColoursOnly`, every
// device pixel must also take a colour of its pixel or of a neighbour at
// scale 1: no colour from elsewhere, such as an unpainted seam. Text, drawn
// in a font of its own at each scale, is left out. Empty when both hold,
// else where the first device pixel that breaks them lies.
std::string NotTheSameDrawing(const Surface &scaled, const Surface &one, bool neighbourColoursOnly,
                              const QRegion &text)
{
    if (scaled.size() != one.size())
        return "sizes differ";
    const double scale = scaled.scale();
    for (int y = 0; y < scaled.image().height(); ++y) {
        for (int x = 0; x < scaled.image().width(); ++x) {
            const int px = PixelOfDevice(x, scale, one.width()), py = PixelOfDevice(y, scale, one.height());
            if (text.contains(QPoint(px, py)))
                continue;
            std::set<ColorValue> around;
            bool inside = true;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const ColorValue c = one.pixel(px + dx, py + dy);
                    inside = inside && c != platform::kInvalidColor;
                    if (c != platform::kInvalidColor)
                        around.insert(c);
                }
            }
            const ColorValue c = DevicePixel(scaled, x, y);
            if ((inside && around.size() == 1 && c != *around.begin()) ||
                (neighbourColoursOnly && !around.count(c))) {
                std::ostringstream where;
                where << "device pixel " << x << "," << y << " of pixel " << px << "," << py << " is "
                      << std::hex << c;
                return where.str();
            }
        }
    }
    return {};
}

// Where a control's surface holds text, with a margin.
QRegion TextOn(const ControlOf &c, const Placed &p, size_t surface)
{
    const auto box = [](QPoint at, QSize size) { return QRegion(QRect(at, size).adjusted(-2, -2, 2, 2)); };
    const Surface &s = *p.surfaces[surface];
    switch (c.kind) {
    case Kind::Gauge:
        return {}; // the gauges show no value here
    case Kind::Button: {
        // Centred in the button.
        const auto &button = *static_cast<const ButtonEx *>(p.control);
        const QSize size = s.textSize(QString(button.Caption()).remove(QLatin1Char('&')));
        return box(QPoint(s.width() / 2 - size.width() / 2, s.height() / 2 - size.height() / 2), size);
    }
    case Kind::TabStrip: {
        const auto &strip = *static_cast<const TabStrip *>(p.control);
        QRegion text;
        if (surface == 1)
            for (int k = 0; k < strip.NumberOfTabs(); ++k)
                text += box(QPoint(strip.TabLeft(k) + 5, 3), s.textSize(strip.Caption(k)));
        if (surface == 2)
            text += box(QPoint(9, 4), s.textSize(strip.Caption(strip.ActiveTab())));
        return text;
    }
    }
    return {};
}

// How many pixels have device pixels of more than one colour: edges drawn
// finer than a pixel.
int MixedSquares(const Surface &scaled)
{
    std::vector<std::set<ColorValue>> colours(static_cast<size_t>(scaled.width() * scaled.height()));
    for (int y = 0; y < scaled.image().height(); ++y)
        for (int x = 0; x < scaled.image().width(); ++x)
            colours[PixelOfDevice(y, scaled.scale(), scaled.height()) * scaled.width() +
                    PixelOfDevice(x, scaled.scale(), scaled.width())]
                .insert(DevicePixel(scaled, x, y));
    return static_cast<int>(
        std::count_if(colours.begin(), colours.end(), [](const auto &c) { return c.size() > 1; }));
}

std::vector<QImage> ImagesOf(const Placed &p)
{
    std::vector<QImage> images;
    for (const Surface *s : p.surfaces)
        images.push_back(s->image().copy());
    return images;
}

std::string Differences(const std::vector<QImage> &a, const std::vector<QImage> &b)
{
    if (a.size() != b.size())
        return "surfaces differ";
    for (size_t k = 0; k < a.size(); ++k) {
        if (a[k].size() != b[k].size())
            return "surface " + std::to_string(k) + ": sizes differ";
        for (int y = 0; y < a[k].height(); ++y)
            for (int x = 0; x < a[k].width(); ++x)
                if (a[k].pixel(x, y) != b[k].pixel(x, y))
                    return "surface " + std::to_string(k) + ": first difference at " + std::to_string(x) +
                           "," + std::to_string(y);
    }
    return {};
}

// What the window system gets from the control: the control rendered at its
// screen's ratio.
QImage Shown(QWidget &control)
{
    return control.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(ControlsScale, EachControlIsItsPixelDrawingOnFinerDevicePixels)
{
    for (const ControlOf &c : kControls) {
        const auto one = Place(c, "one");
        for (const char *screen : {"two", "oneandhalf"}) {
            const double ratio = RatioOf(screen);
            const auto scaled = Place(c, screen);
            const std::string where = std::string(c.title) + " on " + screen;
            for (size_t k = 0; k < scaled->surfaces.size(); ++k) {
                const Surface &s = *scaled->surfaces[k];
                const Surface &reference = *one->surfaces[k];
                EXPECT_EQ(s.scale(), ratio) << where;
                EXPECT_EQ(s.size(), reference.size()) << where;
                EXPECT_EQ(s.image().size(), QSize(static_cast<int>(std::ceil(s.width() * ratio)),
                                                  static_cast<int>(std::ceil(s.height() * ratio))))
                    << where;
                EXPECT_EQ(s.image().devicePixelRatio(), ratio) << where;
                // The gauge's sector is many overlapping lines of close
                // colours: which of them shows in a device pixel is not
                // which shows in its pixel.
                EXPECT_EQ(NotTheSameDrawing(s, reference, c.kind != Kind::Gauge, TextOn(c, *one, k)), "")
                    << where << " surface " << k;
            }
            // Captions, curves and slants come out finer than a pixel.
            const Surface &detailed = *scaled->surfaces[c.kind == Kind::TabStrip ? 1 : 0];
            EXPECT_GT(MixedSquares(detailed), 20) << where;
        }
    }
}

TEST(ControlsScale, AtRatioTwoTheWindowSystemGetsTheSurfacesDevicePixels)
{
    for (const ControlOf &c : kControls) {
        const auto placed = Place(c, "two");
        QImage expected(placed->control->size() * 2, QImage::Format_RGB32);
        expected.setDevicePixelRatio(2);
        {
            QPainter painter(&expected);
            painter.drawImage(0, 0, placed->surfaces[0]->image());
            if (c.kind == Kind::TabStrip) {
                auto *strip = static_cast<TabStrip *>(placed->control);
                painter.drawImage(strip->TabRow()->pos(), placed->surfaces[1]->image());
                ASSERT_TRUE(strip->HighlightTab()->isVisible());
                painter.drawImage(strip->HighlightTab()->pos(), placed->surfaces[2]->image());
            }
        }
        const QImage shown = Shown(*placed->control);
        ASSERT_EQ(shown.size(), expected.size()) << c.title;
        EXPECT_EQ(Differences({shown}, {expected}), "") << c.title;
    }
}

TEST(ControlsScale, TheGaugesCircleAtRatioTwoIsItsGeometryDoubledAtRatioOne)
{
    // A pixel's centre p lies at 2p + 0.5 in device pixels; a ratio-1
    // drawing with the doubled pen (even, so half a pixel up and left)
    // reaches it from 2p + 1 when the gauge's pen is odd, from 2p when even.
    for (const int16_t borderWidth : {1, 2, 3, 4}) {
        platform::FixTwipsPerPixel(15, 15);
        QWidget window;
        auto *gauge = new ClockGauge(&window);
        gauge->resize(61, 57);
        ASSERT_TRUE(MoveTo(window, "two"));
        window.show(); // places the circle, so that the border width fits it
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        gauge->setBackColor(0x00FFC0C0);
        gauge->setCircleColor(0x00FFFFFF);
        gauge->setBorderColor(0x00404040);
        gauge->setBorderWidth(borderWidth);
        gauge->setValue(gauge->Min()); // no sector, no needle, no ticks, no text
        ASSERT_EQ(gauge->BorderWidth(), borderWidth);
        ASSERT_EQ(gauge->surface().scale(), 2.0);

        const int odd = borderWidth % 2;
        const int left = 2 * (gauge->XCenter() - gauge->Radius()) + odd;
        const int top = 2 * (gauge->YCenter() - gauge->Radius()) + odd;
        const int right = 2 * (gauge->XCenter() + gauge->Radius() + 1) - 1 + odd;
        const int bottom = 2 * (gauge->YCenter() + gauge->Radius() + 1) - 1 + odd;
        Surface doubled(QSize(122, 114));
        doubled.setBackColor(gauge->BackColor());
        doubled.clear();
        doubled.setPenColor(gauge->BorderColor());
        doubled.setPenWidth(2 * borderWidth);
        doubled.setFillColor(gauge->CircleColor());
        doubled.setFillStyle(platform::FillStyle::Solid);
        doubled.ellipse(left, top, right, bottom);
        EXPECT_EQ(Differences({gauge->surface().image()}, {doubled.image()}), "") << "border " << borderWidth;
    }
}

TEST(ControlsScale, MovingToAScreenOfAnotherRatioRedrawsThere)
{
    for (const ControlOf &c : kControls) {
        const auto atTwo = Place(c, "two");
        const auto atOneAndHalf = Place(c, "oneandhalf");
        const auto moving = Place(c, "one");
        const std::vector<QImage> atOne = ImagesOf(*moving);
        ASSERT_TRUE(MoveTo(*moving->window, "two")) << c.title;
        EXPECT_EQ(moving->surfaces[0]->scale(), 2.0) << c.title;
        EXPECT_EQ(Differences(ImagesOf(*moving), ImagesOf(*atTwo)), "") << c.title << " moved to two";
        ASSERT_TRUE(MoveTo(*moving->window, "oneandhalf")) << c.title;
        EXPECT_EQ(Differences(ImagesOf(*moving), ImagesOf(*atOneAndHalf)), "") << c.title << " moved on";
        ASSERT_TRUE(MoveTo(*moving->window, "one")) << c.title;
        EXPECT_EQ(moving->surfaces[0]->scale(), 1.0) << c.title;
        EXPECT_EQ(Differences(ImagesOf(*moving), atOne), "") << c.title << " moved back";
    }

    // Taken into a window on another screen, a control redraws too.
    const auto gauge = Place(kControls[0], "one");
    QWidget elsewhere;
    elsewhere.resize(gauge->control->size());
    ASSERT_TRUE(MoveTo(elsewhere, "two"));
    elsewhere.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&elsewhere));
    gauge->control->setParent(&elsewhere);
    gauge->control->show();
    EXPECT_EQ(gauge->surfaces[0]->scale(), 2.0);
    EXPECT_EQ(Differences(ImagesOf(*gauge), ImagesOf(*Place(kControls[0], "two"))), "");
}

TEST(ControlsScale, ThePointerIsTrackedInPixels)
{
    // The edges count as inside, one pixel further is outside: at ratio 2
    // too, where the surface holds twice as many device pixels.
    const auto placed = Place(kControls[2], "two");
    auto &button = *static_cast<ButtonEx *>(placed->control);
    QPoint pointer(-1000, -1000);
    button.setCursorSource([&pointer] { return pointer; });
    QStringList events;
    QObject::connect(&button, &ButtonEx::MouseMove, [&] { events << "MouseMove"; });
    QObject::connect(&button, &ButtonEx::MouseExit, [&] { events << "MouseExit"; });
    const auto moveTo = [&](QPoint p) {
        pointer = button.mapToGlobal(p);
        QMouseEvent move(QEvent::MouseMove, p, pointer, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&button, &move);
    };
    moveTo({10, 5}); // starts watching for the pointer to leave
    moveTo({button.width(), button.height()});
    EXPECT_EQ(button.CurrentState(), 2); // hovered
    QTest::qWait(50);
    EXPECT_EQ(button.CurrentState(), 2);
    EXPECT_FALSE(events.contains("MouseExit"));
    pointer = button.mapToGlobal(QPoint(button.width() + 1, 3));
    QTest::qWait(50);
    EXPECT_EQ(button.CurrentState(), 1);
    EXPECT_TRUE(events.contains("MouseExit"));
}

TEST(ControlsScale, WindowMasksStayInPixels)
{
    // A skin's see-through colour: the mask is the picture's, whatever the
    // ratio, and the skin is magnified.
    QImage skin(30, 20, QImage::Format_RGB32);
    skin.fill(qRgb(255, 0, 0));
    for (int x = 0; x < 30; ++x)
        skin.setPixel(x, x % 20, qRgb(0, 0, 255));
    std::vector<QRegion> skinMasks;
    // AutoMask: what stays in the background colour is see-through.
    std::vector<QRegion> autoMasks;
    for (const char *screen : {"one", "two", "oneandhalf"}) {
        auto button = Place(kControls[2], screen);
        auto &b = *static_cast<ButtonEx *>(button->control);
        b.setAppearance(2);
        b.setTransparentColor(0x00FF0000);
        b.setSkinUp(platform::Picture(skin));
        ASSERT_EQ(b.size(), QSize(30, 20)) << screen;
        EXPECT_EQ(b.surface().pixel(7, 3), 0x000000FFu) << screen;
        skinMasks.push_back(b.mask());

        QWidget window;
        auto *gauge = new ClockGauge(&window);
        gauge->resize(61, 57);
        gauge->setCircleColor(0x00FFFFFF);
        gauge->setAutoMask(true);
        ASSERT_TRUE(MoveTo(window, screen));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(gauge->surface().scale(), RatioOf(screen));
        autoMasks.push_back(gauge->mask());
    }
    EXPECT_EQ(
        skinMasks[0], QRegion(0, 0, 30, 20) - [&] {
            QRegion holes;
            for (int x = 0; x < 30; ++x)
                holes += QRect(x, x % 20, 1, 1);
            return holes;
        }());
    for (size_t k = 1; k < skinMasks.size(); ++k)
        EXPECT_EQ(skinMasks[k], skinMasks[0]) << k;
    // Each ratio draws the circle's edge at its own grain: a pixel is
    // visible when any of its device pixels shows the circle. So a finer
    // mask holds the coarse one and at most a pixel more around it.
    const QRegion coarse = autoMasks[0];
    ASSERT_FALSE(coarse.isEmpty());
    const QRegion grown = coarse + coarse.translated(1, 0) + coarse.translated(-1, 0) +
                          coarse.translated(0, 1) + coarse.translated(0, -1);
    for (size_t k = 1; k < autoMasks.size(); ++k) {
        EXPECT_EQ(autoMasks[k] & coarse, coarse) << k;
        EXPECT_EQ(autoMasks[k] - grown, QRegion()) << k;
        EXPECT_EQ(autoMasks[k].boundingRect(), coarse.boundingRect()) << k;
    }
}

TEST(ControlsScale, TheGaugesInsetBorderIsAsThickAsAPixel)
{
    std::vector<QImage> shown;
    for (const char *screen : {"one", "two"}) {
        QWidget window;
        auto *gauge = new ClockGauge(&window);
        gauge->resize(41, 37);
        ASSERT_TRUE(MoveTo(window, screen));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        gauge->setInset(true);
        shown.push_back(Shown(*gauge));
    }
    ASSERT_EQ(shown[1].size(), QSize(82, 74));
    // Along the border the device pixels are those of the pixels magnified.
    for (int y = 0; y < 74; ++y) {
        for (int x = 0; x < 82; ++x) {
            if (x < 2 || y < 2 || x >= 78 || y >= 70) {
                ASSERT_EQ(shown[1].pixel(x, y), shown[0].pixel(x / 2, y / 2)) << x << "," << y;
            }
        }
    }
}
