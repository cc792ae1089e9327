// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/layout.h"

#include <algorithm>
#include <cmath>

namespace {

// Nearest whole number, halves to even (the default rounding mode).
int32_t Round(double x)
{
    return static_cast<int32_t>(std::nearbyint(x));
}

double AtLeastOne(double size)
{
    return std::max(size, 1.0);
}

TwipsRect Rect(double left, double top, double width, double height)
{
    return TwipsRect{left, top, AtLeastOne(width), AtLeastOne(height)};
}

} // namespace

PixelRect ToPixels(const TwipsRect &r, double twipsPerPixelX, double twipsPerPixelY)
{
    const int32_t left = Round(r.left / twipsPerPixelX), top = Round(r.top / twipsPerPixelY);
    return PixelRect{left, top, std::max(Round(r.right() / twipsPerPixelX) - left, 1),
                     std::max(Round(r.bottom() / twipsPerPixelY) - top, 1)};
}

int FitFontPoints(int designed, double height, std::string_view text,
                  const std::function<double(std::string_view, int)> &textHeight)
{
    int points = std::max(designed, 1);
    while (points > 1 && textHeight(text, points) > height)
        --points;
    return points;
}

namespace {

// The answer entry in the columns left of START, from the answer list's
// top to START's bottom. Its rows of controls are as high as their text
// needs (at least the smallest text's line, at most a fifth of the area);
// the result and best-possible lines get what is left but the code's line.
void placeAnswerEntry(Layout &L, const LayoutInput &in)
{
    constexpr double kGap = 30;
    const DesignSizes &d = in.design;
    const double pixel = in.twipsPerPixelY;
    const TwipsRect &first = L.tiles[20];
    const double top = L.answerList.top;
    L.answerArea =
        Rect(first.left, top, L.startButton.left - kGap - first.left, L.startButton.bottom() - top);
    const TwipsRect &a = L.answerArea;

    auto lineHeight = [&](int points) {
        return in.slotTextHeight ? in.slotTextHeight("(Ag)", points) : points * 23.0;
    };
    const double frame = 8 * pixel; // an edit's or a button's frame round its text
    // As high as a third of a row of tiles, at least as the text needs, at
    // most a fifth of the area (unless the smallest text needs more).
    const double smallestLine = lineHeight(d.smallestTextPoints);
    const double needed = std::max(lineHeight(d.answerFontPoints), smallestLine) + frame;
    const int buttons = int(L.operatorButtons.size());
    const double operatorWidth = (a.width - (buttons - 1) * kGap) / buttons;
    const double rowHeight = std::min(std::max(needed, std::min(first.height / 3, operatorWidth)),
                                      std::max(0.2 * a.height, smallestLine + frame));
    L.answerFontPoints =
        std::max(FitFontPoints(d.answerFontPoints, rowHeight - frame, "(Ag)", in.slotTextHeight),
                 d.smallestTextPoints);
    L.resultFontPoints = std::max(d.resultFontPoints, d.smallestTextPoints);
    L.smallestTextPoints = d.smallestTextPoints;

    const double checkWidth = 0.25 * a.width;
    L.answerEdit = Rect(a.left, a.top, a.width - checkWidth - kGap, rowHeight);
    L.checkButton = Rect(L.answerEdit.right() + kGap, a.top, checkWidth, rowHeight);

    const double operatorTop = L.answerEdit.bottom() + kGap;
    for (int i = 0; i < buttons; ++i)
        L.operatorButtons[i] =
            Rect(a.left + i * (operatorWidth + kGap), operatorTop, operatorWidth, rowHeight);

    // The share button along the area's bottom; the game code below the
    // area, in the margin under START, as wide as the board.
    const double shareHeight = lineHeight(L.resultFontPoints) + frame;
    L.shareButton = Rect(a.left, a.bottom() - shareHeight, a.width, shareHeight);
    const double codeTop = L.startButton.bottom() + 30;
    const double clientBottom = L.screenHeightTwips - L.menuHeightTwips;
    L.codeLine = Rect(a.left, codeTop, L.startButton.right() - a.left, clientBottom - 30 - codeTop);

    const double linesTop = operatorTop + rowHeight + kGap;
    const double lines = AtLeastOne(L.shareButton.top - kGap - linesTop);
    L.resultLine = Rect(a.left, linesTop, a.width, 0.4 * lines);
    L.bestLine =
        Rect(a.left, L.resultLine.bottom() + kGap, a.width, AtLeastOne(lines - L.resultLine.height - kGap));
}

} // namespace

Layout PositionControls(const LayoutInput &in)
{
    const DesignSizes &d = in.design;
    Layout L;
    const double W = Round(in.screenWidthPx * in.twipsPerPixelX);
    const double H = Round(in.screenHeightPx * in.twipsPerPixelY);
    L.screenWidthTwips = static_cast<int32_t>(W);
    L.screenHeightTwips = static_cast<int32_t>(H);
    L.captionHeightTwips = Round(in.captionHeightPx * in.twipsPerPixelY);
    L.menuHeightTwips = Round(in.menuHeightPx * in.twipsPerPixelY);

    // The instructions' width is fixed by W; their height follows their text
    // where it needs more lines than designed.
    const double instructionsWidth = 0.67 * W;
    const double instructionsHeight = std::max(
        d.instructionsHeight, in.instructionsTextHeight ? in.instructionsTextHeight(instructionsWidth) : 0.0);

    // The rows of tiles end this far down; the panel gives up height where
    // its proportional 0.3 x W would leave a row less than its minimum.
    const double rowsEnd = H - L.captionHeightTwips - L.menuHeightTwips - 120;
    const double panelTop = 0.01 * W;
    const double roomForPanel = rowsEnd - panelTop - 60 - instructionsHeight - 3 * d.minTileRowHeight;
    const double panelHeight = std::min(0.3 * W, std::max(roomForPanel, 1.0));

    L.numbersPanel = Rect(0.01 * H, panelTop, W - 0.02 * W, panelHeight);
    const TwipsRect &numbers = L.numbersPanel;

    const double targetPanelHeight = AtLeastOne(0.7 * numbers.height);
    const double targetPanelWidth = AtLeastOne(d.targetPanelWidth);
    L.targetPanel =
        Rect((numbers.width - targetPanelWidth) / 2, numbers.top / 2, targetPanelWidth, targetPanelHeight);

    L.targetScreen = Rect(150, 150, L.targetPanel.width - 300, L.targetPanel.height - 300);
    L.targetDisplay = Rect(30, 30, L.targetScreen.width - 60, L.targetScreen.height - 60);
    L.targetFontPoints =
        FitFontPoints(d.targetFontPoints, L.targetDisplay.height, "999", in.targetTextHeight);

    const double slotHeight = AtLeastOne(numbers.height - L.targetPanel.height - 30);
    const double slotWidth = AtLeastOne((numbers.width - 230) / 6);
    L.numberSlots[0] = Rect(30, numbers.height - slotHeight - 60, slotWidth, slotHeight);
    L.slotFontPoints = FitFontPoints(d.slotFontPoints, slotHeight, "100", in.slotTextHeight);
    for (int i = 1; i < 6; ++i)
        L.numberSlots[i] =
            Rect(L.numberSlots[i - 1].left + slotWidth + 30, L.numberSlots[0].top, slotWidth, slotHeight);

    L.instructions = Rect(numbers.left, numbers.bottom() + 60, instructionsWidth, instructionsHeight);
    L.answerButton = Rect(L.instructions.left, L.instructions.top, d.answerButtonWidth, d.answerButtonHeight);
    L.statusLabel = Rect(L.answerButton.right() + 60,
                         L.answerButton.top + (L.answerButton.height - AtLeastOne(d.statusHeight)) / 2,
                         d.statusWidth, d.statusHeight);

    const double tileTop = L.instructions.bottom();
    const double tileHeight = AtLeastOne((rowsEnd - tileTop) / 3);
    const double tileWidth = AtLeastOne((0.67 * W + 30) / 10);
    L.tiles[0] = Rect(numbers.left, tileTop, tileWidth, tileHeight);
    for (int i = 1; i < 24; ++i) {
        TwipsRect &t = L.tiles[i];
        if (i < 10)
            t = Rect(L.tiles[i - 1].right() + 30, tileTop, tileWidth, tileHeight);
        else if (i < 20)
            t = Rect(L.tiles[i - 10].left, tileTop + tileHeight + 30, tileWidth, tileHeight);
        else
            t = Rect(L.tiles[i - 10].left, L.tiles[i - 10].top + tileHeight + 30, tileWidth, tileHeight);
    }

    const TwipsRect &last = L.tiles[23];
    const double commandLeft = last.right() + 30;
    L.startButton = Rect(commandLeft, last.top, L.tiles[19].right() - commandLeft, last.height);

    const double clockTop = numbers.bottom();
    L.clockFace =
        Rect(0, clockTop, numbers.right() - L.startButton.right(), L.startButton.bottom() - clockTop);
    const double smaller =
        std::min(Round(L.clockFace.width / in.twipsPerPixelX), Round(L.clockFace.height / in.twipsPerPixelY));
    L.clockFaceRadius = std::max(Round((smaller - 20) / 2), 1);
    // Right-aligned with the panel, which puts its left edge on START's
    // right one (the same number, so the two meet in pixels too).
    L.clockFace.left = L.startButton.right();
    // A narrow window: the status line ends before the clock face.
    L.statusLabel.width =
        AtLeastOne(std::min(L.statusLabel.width, L.clockFace.left - 60 - L.statusLabel.left));

    // The answer list over the columns above START; the answer entry takes
    // those left of it.
    const double listTop = L.answerButton.bottom() + 100;
    L.answerList = Rect(L.startButton.left, listTop, L.clockFace.left - L.startButton.left - 200,
                        L.startButton.top - listTop - 50);
    placeAnswerEntry(L, in);
    return L;
}
