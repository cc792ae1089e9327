// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// TabStripPropertyPage, the design-time page of TabStrip: ActiveTab, NumberOfTabs
// and one caption at a time, the caption chosen by its index. The
// designer that hosts the page supplies the selection, shows the changed
// mark (it enables the designer's apply command) and applies the page. The
// page reads and writes the first selected control through its public
// properties only.

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class TabStrip;
class QLabel;
class QLineEdit;
class QScrollBar;

class TabStripPropertyPage : public QWidget
{
    Q_OBJECT

public:
    explicit TabStripPropertyPage(QWidget *parent = nullptr);

    // -- Designer side

    // The designer selected other controls; the first one is the one edited.
    void SelectionChanged(const QList<TabStrip *> &selected);
    // Applies the page to the first selected control: ActiveTab, then
    // NumberOfTabs, then the caption at the scroll bar's index, each through its setter.
    // Every field is checked first; when one is not valid nothing is applied
    // and the reason comes back in *error.
    bool ApplyChanges(QString *error = nullptr);
    bool Changed() const { return changed_; }
    void setChanged(bool changed);

    // -- The page's controls

    QLabel *indexLabel;
    QLineEdit *indexEdit;
    QScrollBar *indexScroll;
    QLabel *captionLabel;
    QLineEdit *captionEdit;
    QLabel *tabCountLabel;
    QLineEdit *tabCountEdit;
    QLabel *activeTabLabel;
    QLineEdit *activeTabEdit;

signals:
    // The changed mark was set or cleared.
    void ChangedMarkSet(bool changed);

private:
    TabStrip *firstSelected() const;
    void showCaptionAt(int value);

    QList<QPointer<TabStrip>> selected_;
    bool changed_ = false;
};
