// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// TabStrip, a row of tabs above a framed page area. It draws no page
// content: the host shows and hides its own controls when AfterTabChange
// reports the tab the user picked. Known to window definitions as
// "Tarrowin.LightTab".
//
// Three drawing surfaces: the control's own, with the double frame of the
// page; TabStrip, a strip 17 pixels high at (3, 2) on which every tab is
// outlined and captioned; and HighlightTab, laid over the strip, which shows
// the active tab raised. All captions live in one text, each caption
// followed by "|".
//
// The host creates an instance fresh (the constructor applies the creation
// defaults) or from a window definition (load()); nothing is drawn until the
// first resize, which rebuilds everything.
//
// Bounds the control keeps whatever it is given: NumberOfTabs stays in
// 1..10, ActiveTab in 0..9 (an active tab past the last tab shown has no
// raised tab), and a caption is only replaced when the text holds it.

#include "controls/propertytable.h"
#include "controls/tabstrip/tablayout.h"
#include "platform/colors.h"
#include "platform/propertybag.h"
#include "platform/surface.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>

class TabStrip : public QWidget
{
    Q_OBJECT

public:
    static constexpr const char *kIdentifier = "Tarrowin.LightTab";
    static constexpr int kMaxTabs = tabstrip::kMaxTabs;

    explicit TabStrip(QWidget *parent = nullptr);

    // -- Host entry points

    // The creation defaults of a newly placed strip; no drawing, no reports.
    void create();
    // Reads the persisted store straight into the fields; the next resize draws.
    void load(const platform::PropertyBag &bag);
    // Writes every property with its default, so defaults store nothing.
    void save(platform::PropertyBag &bag) const;

    // -- Properties

    // Caption `index`; empty text for an index outside the captions.
    QString Caption(int index) const { return tabstrip::CaptionField(m_.Caption, index); }
    // Replaces caption `index`, re-lays out the tabs and reports "Caption".
    // False, with nothing changed, drawn or reported, when the text does not
    // hold that caption or the value contains "|".
    bool setCaption(int index, const QString &value);
    // The whole caption text, each caption followed by "|".
    const QString &CaptionText() const { return m_.Caption; }
    // How many captions the caption text holds.
    int CaptionCount() const { return tabstrip::CaptionsHeld(m_.Caption); }

    int16_t NumberOfTabs() const { return m_.NumberOfTabs; }
    // Taken into 1..10; an ActiveTab not below the new count becomes 0.
    void setNumberOfTabs(int16_t value);

    int16_t ActiveTab() const { return m_.ActiveTab; }
    // Taken into 0..9; raises AfterTabChange even when unchanged.
    void setActiveTab(int16_t value);

    // -- Methods

    // Shows tab k raised; raises AfterTabChange(k) when `raise` is set.
    void SelectTab(int k, bool raise);
    // As a click on tab k: makes a shown tab other than the active one
    // active and raises AfterTabChange; anything else does nothing.
    void pickTab(int k);
    // Replaces caption k inside the caption text, nothing else; see setCaption.
    bool SetTabCaption(int k, const QString &value);

    // -- What is drawn, for hosts and tests

    int16_t TabLeft(int k) const { return inRange(k) ? layout_.TabLeft[k] : int16_t{0}; }
    int16_t TabWidth(int k) const { return inRange(k) ? layout_.TabWidth[k] : int16_t{0}; }
    platform::ColorValue TabColors(int i) const { return i >= 0 && i < 4 ? tabColors_[i] : 0; }
    const platform::Surface &surface() const { return surface_; }
    const platform::Surface &TabRowSurface() const { return strip_; }
    const platform::Surface &HighlightTabSurface() const { return highlight_; }
    QWidget *TabRow() const { return stripView_; }
    QWidget *HighlightTab() const { return highlightView_; }

signals:
    // The active tab changed, by the user or through ActiveTab; raised after
    // the raised tab has been redrawn.
    void AfterTabChange(int16_t index);
    // A property changed; name is its store key.
    void propertyChanged(const QString &name);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The strip's persisted state; the initial values are the store defaults.
    struct Fields
    {
        QString Caption = QStringLiteral("Tab0|Tab1|Tab2|Tab3|Tab4|Tab5|Tab6|Tab7|Tab8|Tab9|");
        int16_t NumberOfTabs = 4;
        int16_t ActiveTab = 0;
    };
    using Table = controls::PropertyTable<TabStrip, Fields>;
    static const Table &properties();
    // What load and reset store: a count or an index the arrays can hold.
    void keepNumberOfTabs(int16_t value);
    void keepActiveTab(int16_t value);

    static bool inRange(int k) { return k >= 0 && k < kMaxTabs; }
    void handleResize();

    void DrawPanelFrame();
    void LayoutTabs();
    void DrawTabOutline(platform::Surface &target, bool raised, int k);
    void TabStripMouseDown(int x);

    Fields m_;
    tabstrip::TabLayout layout_;
    std::array<platform::ColorValue, 4> tabColors_{};

    platform::Surface surface_;
    platform::Surface strip_;
    platform::Surface highlight_;
    QWidget *stripView_ = nullptr;
    QWidget *highlightView_ = nullptr;
};
