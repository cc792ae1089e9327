// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two things the dialogs hand to the desktop: an information message box
// and a link to open. Both can be replaced (tests record instead of blocking
// on a modal box or starting a mail program); an empty function puts the
// real one back.

#include <functional>

class QString;
class QUrl;
class QWidget;

using InformationBox = std::function<void(QWidget *parent, const QString &text, const QString &title)>;
using UrlOpener = std::function<bool(const QUrl &url)>;

void SetInformationBox(InformationBox box);
void SetUrlOpener(UrlOpener opener);

// A modal message box with the information icon and an OK button.
void ShowInformation(QWidget *parent, const QString &text, const QString &title);

// Hands the link to the desktop's handler (QDesktopServices::openUrl: no
// shell, no child process of ours). True when the desktop took it.
bool OpenUrl(const QUrl &url);
