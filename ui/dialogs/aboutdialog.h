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

protected:
    void mouseMoveEvent(QMouseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void mailLinkClicked();
    void webLinkClicked();

    // The controls carry the names of the dialog's window definition,
    // "Image1", "Label1" to "Label6" and "ButtonEx1", from which the OK
    // button is placed.
    QLabel *logo_ = nullptr;
    QLabel *titleLabel_ = nullptr;
    QLabel *versionLabel_ = nullptr;
    QLabel *noticeLabel_ = nullptr;
    QLabel *mailLink_ = nullptr;
    QLabel *webCaption_ = nullptr;
    QLabel *webLink_ = nullptr;
    ButtonEx *okButton_ = nullptr;
};
