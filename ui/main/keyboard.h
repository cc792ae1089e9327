// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the main window's keyboard goes, from the game's view alone: after
// a pick, along and between the rows of tiles with the arrow keys, and back
// after a dialog. Plain C++; the game itself only says where the keyboard
// belongs when a phase begins (GameView::home).

#include "core/game.h"

// Where the keyboard goes after tile `picked` was picked while it was at
// `current`: on to the next tile on the board if the picked one had it.
Focus FocusAfterPick(const GameView &view, int picked, Focus current);

// Where the keyboard goes back to after a dialog, `had` having had it: the
// same control where it is still offered, else the nearest tile or the
// phase's home.
Focus FocusAfterDialog(const GameView &view, Focus had);

// The tile an arrow key moves to from `from`: left and right along its row,
// up and down to the nearest tile of the next row that has one; -1 when
// there is none.
enum class Direction { Left, Right, Up, Down };
int TileToward(const GameView &view, int from, Direction direction);
