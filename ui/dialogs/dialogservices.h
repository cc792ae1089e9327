// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the dialogs hand to the desktop: message boxes and links to open.
// The information box and the link opener can be replaced (tests record
// instead of showing a box or starting a mail program); an empty function
// puts the real one back.

#include <functional>

class QMessageBox;
class QString;
class QUrl;
class QWidget;

using InformationBox = std::function<void(QWidget *parent, const QString &text, const QString &title)>;
using UrlOpener = std::function<bool(const QUrl &url)>;

void SetInformationBox(InformationBox box);
void SetUrlOpener(UrlOpener opener);

// A message box with the information icon and an OK button, opened as
// OpenMessage opens one: the caller goes on at once, the box still showing.
void ShowInformation(QWidget *parent, const QString &text, const QString &title);

// Opens a message box window-modal over its parent's window, without an
// event loop of its own, and deletes it once it has closed. When it closes
// the keyboard goes back to that window, to the control that had it there
// (or to another message still open over it): a window manager may
// otherwise give it to another window of the program, as xfwm4 gives it to
// the main window.
void OpenMessage(QMessageBox *box);

// From the call on, whenever the window system activates a window that a
// window-modal dialog or message blocks, the keyboard moves on to the top
// one of those. Window managers activate a blocked window when a message
// over a dialog closes (xfwm4 activates the main window, after the message's
// own hand-back) and on a click on it; blocked, it would take no key.
void KeepKeyboardOnModalWindows();

// Hands the link to the desktop's handler (QDesktopServices::openUrl: no
// shell, no child process of ours). True when the desktop took it.
bool OpenUrl(const QUrl &url);
