// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The licence agreement shown on the first run, a plain-language summary of
// the GNU General Public License the program is under, in the player's
// language (English without an application object): eight paragraphs, lines
// broken with carriage return + line feed. An empty line separates the
// paragraphs, except that the fourth is followed by a single line break;
// nothing follows the last. Within a paragraph there is no line break (the
// text box wraps it).
std::string AgreementText();
