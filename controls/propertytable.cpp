// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/propertytable.h"

namespace controls::detail {

double TwipsPerPixel(Unit unit)
{
    return unit == Unit::TwipsY ? platform::TwipsPerPixelY() : platform::TwipsPerPixelX();
}

void BadTable(const std::string &what)
{
    // A table is fixed at compile time; a bad one is a programming error
    // met on the control's first use.
    throw std::logic_error("property table: " + what);
}

} // namespace controls::detail
