// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The About box's mail and web links.

#include <string>
#include <string_view>

class QWidget;

// "The Tarrowin Kelvaro: " and the program's major.minor version.
std::string MailSubject();

// "mailto:" + address + "?subject=" + subject + "%20" + "&body=" + body, with
// nothing encoded: the subject's spaces pass as they are and only the one
// added space is written "%20".
std::string MailLinkText(std::string_view address, std::string_view subject, std::string_view body);

// Opens a new mail message in the user's mail program. Only a mailto: link
// is handed on; anything that does not read as one is refused. True when the
// desktop took the link.
bool OpenMailLink(QWidget *window, std::string_view address, std::string_view subject, std::string_view body);

// Opens a web page in the user's browser; only http and https addresses with
// a host are handed on.
bool OpenWebLink(QWidget *window, std::string_view address);
