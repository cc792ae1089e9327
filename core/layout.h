#pragma once

// The main window's proportional layout, worked out from the screen's size
// alone: every control gets a rectangle in twips, the same proportions on any
// screen. A control inside a panel is placed relative to that panel:
// Picture3 and the slots inside Picture4, Picture2 inside Picture3, lbTarget
// inside Picture2; the rest relative to the window's client area.
//
// Every width and height is at least 1 twip: on a screen much wider than high
// the proportions would otherwise give negative sizes.

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

struct TwipsRect
{
    double left = 0, top = 0, width = 0, height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

struct PixelRect
{
    int32_t left = 0, top = 0, width = 0, height = 0;
    bool operator==(const PixelRect &) const = default;
};

// Twips to pixels: each value divided by the twips per pixel and rounded to
// the nearest pixel (halves to even); sizes are at least 1 pixel.
PixelRect ToPixels(const TwipsRect &r, double twipsPerPixelX, double twipsPerPixelY);

// The sizes the layout keeps as designed.
struct DesignSizes
{
    double picture3Width = 4500;
    double lbinstHeight = 600;
    double cmdAnswerWidth = 2295;
    double cmdAnswerHeight = 495;
    double lbaWidth = 4800;
    double lbaHeight = 615; // two lines of the report
    int targetFontPoints = 96;
    int slotFontPoints = 48;
};

struct LayoutInput
{
    int32_t screenWidthPx = 0, screenHeightPx = 0;
    double twipsPerPixelX = 15, twipsPerPixelY = 15;
    int32_t captionHeightPx = 0; // the title bar's button width
    int32_t menuHeightPx = 0;    // a one-line menu bar
    DesignSizes design;
    // Height in twips of `text` in the target's font (Arial, bold) and in
    // the slots' font at the given size in points.
    std::function<double(std::string_view text, int points)> targetTextHeight;
    std::function<double(std::string_view text, int points)> slotTextHeight;
};

struct Layout
{
    int32_t screenWidthTwips = 0, screenHeightTwips = 0;
    int32_t captionHeightTwips = 0, menuHeightTwips = 0;
    TwipsRect picture4, picture3, picture2, lbTarget;
    std::array<TwipsRect, 6> label2;
    TwipsRect lbinst, cmdAnswer, lba;
    std::array<TwipsRect, 24> btnPick;
    TwipsRect command1, cp1, list1;
    int targetFontPoints = 0; // lbTarget's fitted size
    int slotFontPoints = 0;   // the slots' fitted size
    int32_t cp1Radius = 0;    // pixels
};

Layout PositionControls(const LayoutInput &input);

// The largest size from `designed` down to 1 point at which `text` is no
// higher than `height`; 1 when even that is too high.
int FitFontPoints(int designed, double height, std::string_view text,
                  const std::function<double(std::string_view, int)> &textHeight);
