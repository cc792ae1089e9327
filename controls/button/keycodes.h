// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The 16-bit key codes of KeyDown and KeyUp, numbered by the keys of a
// keyboard rather than by what they type: letters "A" to "Z" are 65 to 90
// whatever the case, digits 48 to 57, the keypad's digits 96 to 105, F1 to
// F24 112 to 135. Shifted punctuation reports the key that carries it on a
// US layout.

#include <Qt>

#include <cstdint>

namespace buttonex {

// The key code of a Qt key, or 0 for a key these codes have no number for.
int16_t KeyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers);

// The Shift argument of the key and mouse events: 1 shift, 2 control, 4 alt.
int16_t ShiftOf(Qt::KeyboardModifiers modifiers);

} // namespace buttonex
