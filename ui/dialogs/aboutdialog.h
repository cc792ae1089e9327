// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// AboutDialog: the program's title, version and notice, a mail link to the
// author and a link to the maker's web page. Each link lights up while the
// mouse is over it and goes back to its resting colour when the mouse
// crosses the dialog's background.

#include <QDialog>

class ButtonEx;
class QLabel;

class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);

    void Label4_Click();
    void Label6_Click();

    // -- Controls, named as in the window's design.
    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr; // mail link
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr; // web link
    ButtonEx *ButtonEx1 = nullptr;

protected:
    void mouseMoveEvent(QMouseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
};

// Shows the About box modally; it is destroyed when it closes.
void ShowAboutDialog(QWidget *parent = nullptr);
