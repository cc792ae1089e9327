// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's proportional layout, worked out from the size of the
// area it fills alone: every control gets a rectangle in twips, the same
// proportions on any size. A control inside a panel is placed relative to
// that panel:
// the target panel and the slots inside the numbers panel, the target screen
// inside the target panel, the target display inside the screen; the rest
// relative to the window's client area.
//
// The proportions were drawn for a window covering a whole screen. Where a
// size leaves too little room for them (a window much wider than high, a
// small window), three things give way, and only then: the numbers panel
// gets lower so that a row of tiles keeps minTileRowHeight; the instructions
// get higher when their text wraps to more lines than their designed height
// holds; the status line gets narrower so that it ends before the clock
// face. Every width and height is at least 1 twip.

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

// Twips to pixels: each edge divided by the twips per pixel and rounded to
// the nearest pixel (halves to even), so that rectangles that meet in twips
// meet in pixels too; sizes are at least 1 pixel.
PixelRect ToPixels(const TwipsRect &r, double twipsPerPixelX, double twipsPerPixelY);

// The sizes the layout keeps as designed.
struct DesignSizes
{
    double targetPanelWidth = 4500;
    double instructionsHeight = 600;
    double answerButtonWidth = 2295;
    double answerButtonHeight = 495;
    double statusWidth = 4800;
    double statusHeight = 615;     // two lines of the report
    double minTileRowHeight = 900; // a row of tiles, when the panel above must give way
    int targetFontPoints = 96;
    int slotFontPoints = 48;
    int answerFontPoints = 12;  // the answer entry and its buttons
    int resultFontPoints = 10;  // the result and best-possible lines
    int smallestTextPoints = 9; // no text a player reads is smaller (the menu's size)
};

struct LayoutInput
{
    // The area the layout fills, as if it were a screen the window covers:
    // the window's client area with the menu bar's height added (the menu
    // bar itself sits above the client area).
    int32_t screenWidthPx = 0, screenHeightPx = 0;
    double twipsPerPixelX = 15, twipsPerPixelY = 15;
    int32_t captionHeightPx = 0; // the title bar's button width
    int32_t menuHeightPx = 0;    // a one-line menu bar
    DesignSizes design;
    // Height in twips of `text` in the target's font (Arial, bold) and in
    // the slots' font at the given size in points.
    std::function<double(std::string_view text, int points)> targetTextHeight;
    std::function<double(std::string_view text, int points)> slotTextHeight;
    // Height in twips of the instructions wrapped at `width` twips, in their
    // font; unset: they fit their designed height.
    std::function<double(double width)> instructionsTextHeight;
};

struct Layout
{
    int32_t screenWidthTwips = 0, screenHeightTwips = 0;
    int32_t captionHeightTwips = 0, menuHeightTwips = 0;
    TwipsRect numbersPanel, targetPanel, targetScreen, targetDisplay;
    std::array<TwipsRect, 6> numberSlots;
    TwipsRect instructions, answerButton, statusLabel;
    std::array<TwipsRect, 24> tiles;
    TwipsRect startButton, clockFace, answerList;
    int targetFontPoints = 0;    // the target display's fitted size
    int slotFontPoints = 0;      // the slots' fitted size
    int32_t clockFaceRadius = 0; // pixels

    // The player's answer, shown from the clock's start, where the tiles
    // were: the columns left of START, from below the answer button to
    // START's bottom; the answer list takes the columns above START. From
    // the top: the entry and its Check button; the operator buttons (+ - x
    // /) with Undo and Clear; the player's working step by step (beside the
    // best possible's steps once the clock has stopped), the result line and
    // the best-possible line, which wrap and share the room between them as
    // they need (resultLine and bestLine are where they start); the button
    // that shares a daily round's result (the lines take its room when it is
    // not shown). The round's game code goes below, in the margin under the
    // board.
    TwipsRect answerArea;
    TwipsRect answerEdit, checkButton;
    std::array<TwipsRect, 6> operatorButtons; // + - x / Undo Clear
    TwipsRect resultLine, bestLine;
    TwipsRect codeLine, shareButton;
    int answerFontPoints = 0;   // fitted to the entry's height
    int resultFontPoints = 0;   // the result, best-possible and code lines
    int smallestTextPoints = 0; // no text a player reads gets smaller
};

Layout PositionControls(const LayoutInput &input);

// The largest size from `designed` down to 1 point at which `text` is no
// higher than `height`; 1 when even that is too high.
int FitFontPoints(int designed, double height, std::string_view text,
                  const std::function<double(std::string_view, int)> &textHeight);
