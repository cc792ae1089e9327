// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Tells a screen reader a short text at once, wherever the keyboard is: a
// new step of the player's working, a step refused. The accessibility bus
// of the Qt the game builds on carries no announcement, but a screen reader
// presents a notification as it is shown, so the announcer is one: a
// notification, named by its text, shown anew for every text. It draws
// nothing and takes neither the mouse nor the keyboard.

#include <QString>
#include <QWidget>

class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent);

    void announce(const QString &text);
    // The last text announced.
    QString text() const { return text_; }

private:
    QString text_;
};
