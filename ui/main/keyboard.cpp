// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/keyboard.h"

namespace {

// Works out keyboard moves over the tile board from the view's flags and keeps no state of its
// own. Tiles are numbered row by row, so division gives a tile's row and the remainder its place.
int RowOf(int tile)
{
    return tile / kTilesPerRow;
}

int PlaceOf(int tile)
{
    return tile % kTilesPerRow;
}

} // namespace

// Searches outward by distance, the higher number first: with 5 picked and 6 gone, 4 wins even if
// 7 remains.
Focus FocusAfterPick(const GameView &view, int picked, Focus current)
{
    if (view.phase != GamePhase::Picking)
        return Focus{Focus::To::Start};
    if (current.to != Focus::To::Tile || current.tile != picked)
        return current;
    // The next tile on the board in reading order, else the one before.
    for (int d = 1; d < kTileCount; ++d)
        for (int t : {picked + d, picked - d})
            if (t >= 0 && t < kTileCount && view.tileOnBoard[t])
                return Focus{Focus::To::Tile, t};
    return Focus{Focus::To::Start};
}

Focus FocusAfterDialog(const GameView &view, Focus had)
{
    switch (had.to) {
    case Focus::To::Tile:
        if (had.tile >= 0 && had.tile < kTileCount && view.tileOnBoard[had.tile])
            return had;
        // Passing the lost tile as both picked and current gets past the early return there, so
        // the search for a neighbour runs.
        if (view.phase == GamePhase::Picking)
            return FocusAfterPick(view, had.tile, had);
        return view.home;
    case Focus::To::Start:
        return view.startEnabled ? had : view.home;
    case Focus::To::Answer:
        return view.answerShown ? had : view.home;
    case Focus::To::Nothing:
        break;
    }
    return view.home;
}

int TileToward(const GameView &view, int from, Direction direction)
{
    if (from < 0 || from >= kTileCount)
        return -1;
    const int row = RowOf(from), place = PlaceOf(from);
    // Rounds up so that a short last row counts: 24 tiles in rows of 10 give 33 / 10 = 3.
    const int rows = (kTileCount + kTilesPerRow - 1) / kTilesPerRow;
    // The check on p stops a move from running over into a neighbouring row; the one on t covers
    // places missing from a short last row.
    auto onBoard = [&view](int r, int p) {
        const int t = r * kTilesPerRow + p;
        return p >= 0 && p < kTilesPerRow && t < kTileCount && view.tileOnBoard[t] ? t : -1;
    };
    int next = -1;
    switch (direction) {
    case Direction::Left:
        for (int p = place - 1; p >= 0 && next < 0; --p)
            next = onBoard(row, p);
        break;
    case Direction::Right:
        for (int p = place + 1; p < kTilesPerRow && next < 0; ++p)
            next = onBoard(row, p);
        break;
    case Direction::Up:
    case Direction::Down: {
        // The nearest tile to the same place in the next row that has one.
        const int step = direction == Direction::Up ? -1 : 1;
        // Rows without a tile are passed over. On equal distance the left one wins; from place 7
        // to a row holding places 0 to 3, d = 4 finds place 3.
        for (int r = row + step; r >= 0 && r < rows && next < 0; r += step)
            for (int d = 0; d < kTilesPerRow && next < 0; ++d) {
                next = onBoard(r, place - d);
                if (next < 0)
                    next = onBoard(r, place + d);
            }
        break;
    }
    }
    return next;
}
