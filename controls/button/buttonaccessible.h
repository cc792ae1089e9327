// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What assistive technology learns about a ButtonEx: a push button, or a
// check button when it toggles (checked while latched down), named by its
// caption as shown (without the access-key "&") unless the host gives it a
// name of its own (setAccessibleName), with a press action that clicks it.
// A hidden button is reported invisible and offers no action.

// Registers the interface with Qt's accessibility; once per process, further
// calls do nothing.
void InstallButtonAccessibility();
