// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a player shares of a daily round: the day, the points, how far off
// and how fast, and the round's code, never the answer itself.
// "Tarrowin 2026-12-15: 7 points (3 away) in 24 s — TW-W4WD3Z".

#include "core/game.h"

#include <QString>

QString ShareText(const GameView &view);
