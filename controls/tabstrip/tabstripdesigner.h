// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The least form designer that hosts TabStripPropertyPage: the tab strips of one
// window definition (JSON) laid out as on their window, a selection (the
// list beside them, or a click on a strip; Ctrl adds and removes), the page,
// Apply, and Save, which writes the edited stores back into the same file
// atomically. Every other entry of the file is kept.

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QWidget>

class TabStrip;
class TabStripPropertyPage;
class QLabel;
class QListWidget;
class QPushButton;

class TabStripDesigner : public QWidget
{
    Q_OBJECT

public:
    explicit TabStripDesigner(QWidget *parent = nullptr);

    // Reads a window definition and places its tab strips. False, with the
    // reason in *error, when the file cannot be read, is not a window
    // definition or holds no tab strip.
    bool open(const QString &path, QString *error = nullptr);
    // Writes every tab strip's store back into the file opened; the file is
    // replaced whole or not at all.
    bool save(QString *error = nullptr);

    const QList<TabStrip *> &instances() const { return instances_; }
    // The selection, the first selected control first.
    const QList<TabStrip *> &selection() const { return selection_; }
    // Selects these controls, the first becoming the one the page edits.
    void select(const QList<TabStrip *> &controls);
    // Some store changed since the file was opened or saved.
    bool isModified() const { return modified_; }

    TabStripPropertyPage *page;
    QListWidget *lstControls;
    QPushButton *applyButton;
    QPushButton *saveButton;
    QLabel *statusLabel;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void selectionFromList();
    void apply();
    void setModified(bool modified);
    void updateTitle();

    QString path_;
    QJsonObject document_;
    QWidget *canvas_;
    QList<TabStrip *> instances_;
    QList<int> entries_; // each instance's position in the file's "controls"
    QList<TabStrip *> selection_;
    bool modified_ = false;
};
