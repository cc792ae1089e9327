// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/button/keycodes.h"

#include <array>
#include <utility>

namespace buttonex {
namespace {

// Turns Qt keys and modifiers into the numbers that the button's key, mouse and drag events carry;
// the key codes follow the Windows virtual-key numbering. KeyCodeOf tries the keypad first, then
// computes letters, digits and function keys from their ranges, and searches a table for the rest.
// ShiftOf packs the modifiers into a bit mask. Both work from their arguments and constant tables
// alone, so calls need no order.
struct KeyCode
{
    // Keep each Qt key once per table, since the search stops at the first match. Codes may
    // repeat: Return and Enter both give 13.
    int qtKey;
    int16_t code;
};

// Keys outside the ranges handled in KeyCodeOf.
constexpr std::array kKeys{
    KeyCode{Qt::Key_Backspace, 8},
    KeyCode{Qt::Key_Tab, 9},
    KeyCode{Qt::Key_Backtab, 9},
    KeyCode{Qt::Key_Clear, 12},
    KeyCode{Qt::Key_Return, 13},
    KeyCode{Qt::Key_Enter, 13},
    KeyCode{Qt::Key_Shift, 16},
    KeyCode{Qt::Key_Control, 17},
    KeyCode{Qt::Key_Alt, 18},
    KeyCode{Qt::Key_AltGr, 18},
    KeyCode{Qt::Key_Pause, 19},
    KeyCode{Qt::Key_CapsLock, 20},
    KeyCode{Qt::Key_Escape, 27},
    KeyCode{Qt::Key_Space, 32},
    KeyCode{Qt::Key_PageUp, 33},
    KeyCode{Qt::Key_PageDown, 34},
    KeyCode{Qt::Key_End, 35},
    KeyCode{Qt::Key_Home, 36},
    KeyCode{Qt::Key_Left, 37},
    KeyCode{Qt::Key_Up, 38},
    KeyCode{Qt::Key_Right, 39},
    KeyCode{Qt::Key_Down, 40},
    KeyCode{Qt::Key_Select, 41},
    KeyCode{Qt::Key_Print, 42},
    KeyCode{Qt::Key_Execute, 43},
    KeyCode{Qt::Key_SysReq, 44},
    KeyCode{Qt::Key_Insert, 45},
    KeyCode{Qt::Key_Delete, 46},
    KeyCode{Qt::Key_Help, 47},
    KeyCode{Qt::Key_Meta, 91},
    KeyCode{Qt::Key_Menu, 93},
    KeyCode{Qt::Key_Sleep, 95},
    KeyCode{Qt::Key_NumLock, 144},
    KeyCode{Qt::Key_ScrollLock, 145},
    // Punctuation by its key; shifted symbols by the key they share.
    KeyCode{Qt::Key_Semicolon, 186},
    KeyCode{Qt::Key_Colon, 186},
    KeyCode{Qt::Key_Equal, 187},
    KeyCode{Qt::Key_Plus, 187},
    KeyCode{Qt::Key_Comma, 188},
    KeyCode{Qt::Key_Less, 188},
    KeyCode{Qt::Key_Minus, 189},
    KeyCode{Qt::Key_Underscore, 189},
    KeyCode{Qt::Key_Period, 190},
    KeyCode{Qt::Key_Greater, 190},
    KeyCode{Qt::Key_Slash, 191},
    KeyCode{Qt::Key_Question, 191},
    KeyCode{Qt::Key_QuoteLeft, 192},
    KeyCode{Qt::Key_AsciiTilde, 192},
    KeyCode{Qt::Key_BracketLeft, 219},
    KeyCode{Qt::Key_BraceLeft, 219},
    KeyCode{Qt::Key_Backslash, 220},
    KeyCode{Qt::Key_Bar, 220},
    KeyCode{Qt::Key_BracketRight, 221},
    KeyCode{Qt::Key_BraceRight, 221},
    KeyCode{Qt::Key_Apostrophe, 222},
    KeyCode{Qt::Key_QuoteDbl, 222},
    KeyCode{Qt::Key_Exclam, 49},
    KeyCode{Qt::Key_At, 50},
    KeyCode{Qt::Key_NumberSign, 51},
    KeyCode{Qt::Key_Dollar, 52},
    KeyCode{Qt::Key_Percent, 53},
    KeyCode{Qt::Key_AsciiCircum, 54},
    KeyCode{Qt::Key_Ampersand, 55},
    KeyCode{Qt::Key_Asterisk, 56},
    KeyCode{Qt::Key_ParenLeft, 57},
    KeyCode{Qt::Key_ParenRight, 48},
};

// The keypad's own codes for the keys it shares with the main keyboard.
constexpr std::array kKeypad{
    KeyCode{Qt::Key_Asterisk, 106}, KeyCode{Qt::Key_Plus, 107},  KeyCode{Qt::Key_Minus, 109},
    KeyCode{Qt::Key_Period, 110},   KeyCode{Qt::Key_Comma, 110}, KeyCode{Qt::Key_Slash, 111},
};

} // namespace

int16_t KeyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // Must come before the general rules, which would give keypad 5 the main keyboard's 53 instead
    // of 96 + 5 = 101, and keypad plus 187 instead of 107.
    if (modifiers & Qt::KeypadModifier) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return static_cast<int16_t>(96 + (qtKey - Qt::Key_0));
        // Keypad keys without an entry here fall through to the rules below, so keypad Enter still
        // gives 13 and a keypad Left arrow 37.
        for (const KeyCode &k : kKeypad)
            if (k.qtKey == qtKey)
                return k.code;
    }
    // Qt numbers these keys by their ASCII characters, so A gives 65 whether or not Shift is held.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return static_cast<int16_t>(qtKey);
    // Qt's function keys are consecutive, so F5 gives 112 + 4 = 116 and F24 gives 135.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return static_cast<int16_t>(112 + (qtKey - Qt::Key_F1));
    for (const KeyCode &k : kKeys)
        if (k.qtKey == qtKey)
            return k.code;
    // Zero means no code; the key handlers then raise no KeyDown or KeyUp, though typed text can
    // still raise KeyPress.
    return 0;
}

// Adds 1 for Shift, 2 for Control and 4 for Alt, so Control with Shift gives 3. Other modifiers,
// such as the keypad flag, leave the result unchanged.
int16_t ShiftOf(Qt::KeyboardModifiers modifiers)
{
    int16_t shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= 1;
    if (modifiers & Qt::ControlModifier)
        shift |= 2;
    if (modifiers & Qt::AltModifier)
        shift |= 4;
    return shift;
}

} // namespace buttonex
