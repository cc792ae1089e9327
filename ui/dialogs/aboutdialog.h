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

    void mailLinkClicked();
    void webLinkClicked();

    // -- Controls. The OK button is placed from the window definition's
    // "ButtonEx1" entry.
    QLabel *logo = nullptr;
    QLabel *titleLabel = nullptr;
    QLabel *versionLabel = nullptr;
    QLabel *noticeLabel = nullptr;
    QLabel *mailLink = nullptr;
    QLabel *webCaption = nullptr;
    QLabel *webLink = nullptr;
    ButtonEx *okButton = nullptr;

protected:
    void mouseMoveEvent(QMouseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
};
