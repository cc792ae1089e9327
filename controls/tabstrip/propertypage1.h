#pragma once

// PropertyPage1, the design-time page of LightTab: ActiveTab, NumberOfTabs
// and one caption at a time, the caption's index chosen with HScroll1. The
// designer that hosts the page supplies the selection, shows the changed
// mark (it enables the designer's apply command) and applies the page. The
// page reads and writes the first selected control through its public
// properties only.

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class LightTab;
class QLabel;
class QLineEdit;
class QScrollBar;

class PropertyPage1 : public QWidget
{
    Q_OBJECT

public:
    explicit PropertyPage1(QWidget *parent = nullptr);

    // -- Designer side

    // The designer selected other controls; the first one is the one edited.
    void SelectionChanged(const QList<LightTab *> &selected);
    // Applies the page to the first selected control: ActiveTab, then
    // NumberOfTabs, then caption HScroll1 of it, each through its setter.
    // Every field is checked first; when one is not valid nothing is applied
    // and the reason comes back in *error.
    bool ApplyChanges(QString *error = nullptr);
    bool Changed() const { return changed_; }
    void setChanged(bool changed);

    // -- The page's controls

    QLabel *lblIndex;
    QLineEdit *txtIndex;
    QScrollBar *HScroll1;
    QLabel *lblCaption;
    QLineEdit *txtCaption;
    QLabel *lblNumberOfTabs;
    QLineEdit *txtNumberOfTabs;
    QLabel *lblActiveTab;
    QLineEdit *txtActiveTab;

signals:
    // The changed mark was set or cleared.
    void ChangedMarkSet(bool changed);

private:
    LightTab *firstSelected() const;
    void HScroll1_Change(int value);

    QList<QPointer<LightTab>> selected_;
    bool changed_ = false;
};
