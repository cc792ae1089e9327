#pragma once

#include <QWidget>

// The main window, captioned "The Kelvaro". It exists once: created on first
// use, reachable from every part of the program until it is closed.
class TWfrm : public QWidget
{
    Q_OBJECT

public:
    TWfrm();
    ~TWfrm() override;
};

// The main window, created on first use.
TWfrm &MainForm();

// The main window if it exists (it is gone once it has been closed).
TWfrm *ExistingMainForm();
