// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/tabstrip/tabstrip.h"

#include "controls/surfacescale.h"
#include "controls/tabstrip/tabstripaccessible.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <functional>

using platform::ColorValue;
using platform::Surface;

namespace {

constexpr int kStripLeft = 3;
constexpr int kStripTop = 2;
// The strip ends at y 19, which is where DrawPanelFrame draws the top of the outer frame.
constexpr int kStripHeight = 17;

// Outer light, inner light, outer dark, inner dark.
constexpr std::array<ColorValue, 4> kTabColors = {0x00FFFFFF, 0x00E0E0E0, 0x00000000,
                                                  platform::SysColorRef(12)};

int16_t ClampNumberOfTabs(int v)
{
    return static_cast<int16_t>(std::clamp(v, 1, TabStrip::kMaxTabs));
}

int16_t ClampActiveTab(int v)
{
    // Bounded by the array size and not by the number of tabs shown, so the result may lie past
    // the last tab.
    return static_cast<int16_t>(std::clamp(v, 0, TabStrip::kMaxTabs - 1));
}

// A child window that shows a surface; presses go to `onPress` (x in its own
// pixels) and stop there.
class SurfaceView : public QWidget
{
public:
    // The surface is kept by reference, so a repaint shows whatever was last drawn on it. The
    // owner must call update() on the view after drawing.
    SurfaceView(QWidget *parent, const Surface &surface, std::function<void(int)> onPress)
        : QWidget(parent), surface_(surface), onPress_(std::move(onPress))
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, surface_.image());
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        event->accept();
        if (onPress_)
            onPress_(event->position().toPoint().x());
    }

private:
    const Surface &surface_;
    std::function<void(int)> onPress_;
};

} // namespace

TabStrip::TabStrip(QWidget *parent) : QWidget(parent)
{
    InstallTabStripAccessibility();
    // The strip and the raised tab draw in the windows' usual font, fixed so
    // that the tabs measure the same on every desktop.
    strip_.setFont(platform::FontDesc{});
    highlight_.setFont(platform::FontDesc{});
    stripView_ = new SurfaceView(this, strip_, [this](int x) { TabStripMouseDown(x); });
    // The raised tab swallows presses: a press on it picks nothing.
    highlightView_ = new SurfaceView(this, highlight_, nullptr);
    highlightView_->hide();
    tabColors_ = kTabColors;
    // The layout never writes entry 0; the left edges of the other tabs build on it.
    layout_.TabLeft[0] = 2;
}

// ---------------------------------------------------------------- properties

const TabStrip::Table &TabStrip::properties()
{
    using F = Fields;
    // A default-built Fields supplies the defaults, so a changed initial value in the header
    // carries over to the table.
    const Fields d;
    // In the order a window definition stores them.
    // clang-format off
    static const Table table(&TabStrip::m_, {&TabStrip::LayoutTabs, &TabStrip::handleResize, &TabStrip::propertyChanged}, {
        // store name     getter                   kept in                      default
        {"Caption",       &TabStrip::CaptionText,  &F::Caption,                 d.Caption},
        {"NumberOfTabs",  &TabStrip::NumberOfTabs, &TabStrip::keepNumberOfTabs, d.NumberOfTabs},
        {"ActiveTab",     &TabStrip::ActiveTab,    &TabStrip::keepActiveTab,    d.ActiveTab},
    });
    // clang-format on
    return table;
}

// Stores only: unlike setNumberOfTabs it neither draws nor compares the count with the active tab.
void TabStrip::keepNumberOfTabs(int16_t value)
{
    m_.NumberOfTabs = ClampNumberOfTabs(value);
}

void TabStrip::keepActiveTab(int16_t value)
{
    m_.ActiveTab = ClampActiveTab(value);
}

void TabStrip::create()
{
    properties().reset(*this);
}

void TabStrip::load(const platform::PropertyBag &bag)
{
    properties().load(*this, bag);
}

void TabStrip::save(platform::PropertyBag &bag) const
{
    properties().save(*this, bag);
}

bool TabStrip::setCaption(int index, const QString &value)
{
    if (!SetTabCaption(index, value))
        return false;
    // All tabs are laid out again because a new caption width shifts every tab to its right.
    LayoutTabs();
    properties().report(*this, &TabStrip::CaptionText);
    return true;
}

void TabStrip::setNumberOfTabs(int16_t value)
{
    // Clamped first, so that the comparison uses the count that is stored. With tab 3 active, a
    // count of 3 makes tab 0 active; a count of 4 keeps tab 3. AfterTabChange is not raised for
    // this, as LayoutTabs selects without raising.
    value = ClampNumberOfTabs(value);
    if (value <= m_.ActiveTab)
        m_.ActiveTab = 0;
    m_.NumberOfTabs = value;
    properties().report(*this, &TabStrip::NumberOfTabs);
    LayoutTabs();
}

void TabStrip::setActiveTab(int16_t value)
{
    keepActiveTab(value);
    properties().report(*this, &TabStrip::ActiveTab);
    // Passes the stored index and not the argument: a value of 12 selects and reports 9.
    SelectTab(m_.ActiveTab, true);
}

// ---------------------------------------------------------------- drawing

void TabStrip::resizeEvent(QResizeEvent *)
{
    handleResize();
}

bool TabStrip::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // The scale is compared after the base class has handled the event, and a move between screens
    // of equal scale rebuilds nothing.
    if (controls::MayChangeScale(*event) && surface_.scale() != controls::SurfaceScale(*this))
        handleResize();
    return handled;
}

// Rebuilds everything in order of need: scales, then sizes and the first left edge, then the
// frame, then the tabs, which are measured on the strip. The raised tab's surface gets only its
// scale here, since SelectTab sizes it to the active tab.
void TabStrip::handleResize()
{
    const double scale = controls::SurfaceScale(*this);
    for (Surface *s : {&surface_, &strip_, &highlight_})
        s->setScale(scale);
    surface_.resize(size());
    layout_.TabLeft[0] = 2;
    stripView_->setGeometry(kStripLeft, kStripTop, surface_.width(), kStripHeight);
    strip_.resize(stripView_->size());
    tabColors_ = kTabColors;
    DrawPanelFrame();
    LayoutTabs();
}

void TabStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, surface_.image());
}

void TabStrip::DrawPanelFrame()
{
    const int w = surface_.width();
    const int h = static_cast<int16_t>(surface_.height());
    surface_.clear();
    // Pass 1 draws the outer frame and pass 2 the inner one, a pixel further in. In a 200 by 100
    // control, pass 1 goes from (1, 99) up to (1, 19) and across to (199, 19) in the light colour,
    // then down and back to the start in the dark one.
    for (int i = 1; i <= 2; ++i) {
        surface_.moveTo(i, h - i);
        surface_.setPenColor(tabColors_[i - 1]);
        surface_.lineTo(i, i + 18);
        surface_.lineTo(w - i, i + 18);
        surface_.setPenColor(tabColors_[i + 1]);
        surface_.lineTo(w - i, h - i);
        surface_.lineTo(i, h - i);
    }
    update();
}

void TabStrip::LayoutTabs()
{
    strip_.clear();
    // Measuring must come before outlining, which reads the edges and widths stored here.
    tabstrip::LayoutTabs(layout_, m_.NumberOfTabs,
                         [this](int k) { return static_cast<double>(strip_.textSize(Caption(k)).width()); });
    for (int k = 0; k < m_.NumberOfTabs; ++k) {
        DrawTabOutline(strip_, false, k);
        strip_.textOut(layout_.TabLeft[k] + 5, 3, Caption(k));
    }
    stripView_->update();
    // The raised tab is a separate drawing, so it is redone whenever the tabs may have moved.
    SelectTab(m_.ActiveTab, false);
}

// A raised tab fills the whole target and ignores k; a flat one takes its edges from the layout.
// The left edge starts `lift` pixels above the bottom, and that is 0 for every tab while tab 0 is
// active.
void TabStrip::DrawTabOutline(Surface &target, bool raised, int k)
{
    const int x0 = raised ? 0 : layout_.TabLeft[k];
    const int r = raised ? target.width() : layout_.TabLeft[k] + layout_.TabWidth[k];
    const int b = target.height();
    int lift = raised ? 2 : 1;
    const int bottomGap = raised ? 1 : 0;
    if (m_.ActiveTab == 0)
        lift = 0;
    // The second pass runs one pixel inside the first. For a flat tab at 2, 45 wide, the first
    // climbs x = 2, cuts the corner to (4, 0), runs to (45, 0) and comes down at x = 46.
    for (int j = 0; j <= 1; ++j) {
        target.moveTo(x0 + j, b - lift);
        target.setPenColor(tabColors_[j]);
        target.lineTo(x0 + j, 2);
        target.lineTo(x0 + 2, j);
        target.lineTo(r - 2, j);
        target.moveTo(r - 2, j + 1);
        target.setPenColor(tabColors_[j + 2]);
        target.lineTo(r - j - 1, 2);
        target.lineTo(r - j - 1, b - bottomGap);
    }
    target.setPenColor(tabColors_[2]);
}

// Does not store k: callers set m_.ActiveTab first, and the outline drawn here depends on it.
void TabStrip::SelectTab(int k, bool raise)
{
    highlightView_->hide();
    highlight_.clear();
    // An active tab past the last tab shown (allowed so that a host can raise
    // the count afterwards) has nothing to raise.
    if (k >= 0 && k < m_.NumberOfTabs) {
        // TabLeft counts from the strip, which starts at 3, but this geometry counts from the
        // control. A tab at 47, 45 wide, covers 50 to 95; its raised form covers 46 to 97. It is
        // 21 high from y 0 and so hides both top lines of the frame beneath it.
        highlightView_->setGeometry(layout_.TabLeft[k] - 1, stripView_->y() - 2, layout_.TabWidth[k] + 6,
                                    stripView_->height() + 4);
        highlight_.resize(highlightView_->size());
        // The clear above ran at the old size; this one covers the new.
        highlight_.clear();
        DrawTabOutline(highlight_, true, 0);
        // With the view's offset this lands at the same x as the flat caption, one pixel higher.
        if (!m_.Caption.isEmpty())
            highlight_.textOut(9, 4, Caption(k));
        highlightView_->raise();
        highlightView_->show();
        highlightView_->update();
    }
    NotifyTabStripSelection(this, k);
    // Emitted last, so a handler that changes the strip again starts from a finished drawing.
    if (raise)
        emit AfterTabChange(static_cast<int16_t>(k));
}

// ---------------------------------------------------------------- captions and mouse

bool TabStrip::SetTabCaption(int k, const QString &value)
{
    return tabstrip::ReplaceCaption(m_.Caption, k, value);
}

void TabStrip::TabStripMouseDown(int x)
{
    // The press is already in strip pixels, as the layout is. A miss comes back as -1, which
    // pickTab ignores.
    pickTab(tabstrip::TabAtX(layout_, m_.NumberOfTabs, x));
}

void TabStrip::pickTab(int k)
{
    // Picking the active tab again raises nothing, unlike setActiveTab.
    if (k < 0 || k >= m_.NumberOfTabs || k == m_.ActiveTab)
        return;
    // Stored before SelectTab, whose outline reads it. The check above keeps k within 16 bits.
    m_.ActiveTab = static_cast<int16_t>(k);
    SelectTab(k, true);
}
