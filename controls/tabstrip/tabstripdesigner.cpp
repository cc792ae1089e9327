// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/tabstrip/tabstripdesigner.h"

#include "controls/tabstrip/tabstrip.h"
#include "controls/tabstrip/tabstrippropertypage.h"
#include "platform/formdefinition.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QVBoxLayout>

#include <functional>

namespace {

// Space in pixels around the strips, wide enough for the selection frames. It shifts them on the
// canvas only, as save() writes no geometry.
constexpr int kMargin = 8;

bool Fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

// The window being designed: the strips at their places, each selected one
// framed (the first in a solid line, the others dashed).
class FormCanvas : public QWidget
{
public:
    explicit FormCanvas(std::function<const QList<TabStrip *> &()> selection)
        : selection_(std::move(selection))
    {
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QList<TabStrip *> &selected = selection_();
        for (qsizetype i = 0; i < selected.size(); ++i) {
            painter.setPen(QPen(QColor(0, 0, 128), 2, i == 0 ? Qt::SolidLine : Qt::DashLine));
            // The frame lies outside the strip, because a child widget paints over its parent and
            // would cover anything drawn beneath it. The geometry needs no mapping, the strips
            // being direct children of the canvas.
            painter.drawRect(selected[i]->geometry().adjusted(-3, -3, 2, 2));
        }
    }

private:
    std::function<const QList<TabStrip *> &()> selection_;
};

QString InstanceName(const platform::ControlDefinition &def)
{
    // A negative index means the control belongs to no array. Name "Tabs" with index 2 gives
    // "Tabs(2)", with index -1 just "Tabs".
    return def.index < 0 ? def.name : QStringLiteral("%1(%2)").arg(def.name).arg(def.index);
}

} // namespace

TabStripDesigner::TabStripDesigner(QWidget *parent) : QWidget(parent)
{
    // The return type has to be spelled out: a deduced one would copy the list, and the canvas
    // would be left with a reference to a dead temporary. Through the reference each paint sees
    // the present selection.
    canvas_ = new FormCanvas([this]() -> const QList<TabStrip *> & { return selection_; });
    page = new TabStripPropertyPage;
    lstControls = new QListWidget;
    lstControls->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstControls->setMaximumHeight(90);
    applyButton = new QPushButton(QStringLiteral("&Apply"));
    applyButton->setEnabled(false);
    saveButton = new QPushButton(QStringLiteral("&Save"));
    saveButton->setEnabled(false);
    statusLabel = new QLabel;
    statusLabel->setWordWrap(true);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(applyButton);
    buttons->addWidget(saveButton);
    auto *side = new QVBoxLayout;
    side->addWidget(new QLabel(QStringLiteral("Tab strips:")));
    side->addWidget(lstControls);
    side->addWidget(page);
    side->addLayout(buttons);
    side->addWidget(statusLabel);
    side->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(canvas_, 0, Qt::AlignTop);
    layout->addLayout(side);

    // Keyboard order: the list, the page in its own order, then the buttons.
    const QList<QWidget *> order = {lstControls,         page->captionEdit, page->tabCountEdit,
                                    page->activeTabEdit, page->indexEdit,   page->indexScroll,
                                    applyButton,         saveButton};
    // This must follow the layouts, which give the widgets their common window; setTabOrder()
    // needs both widgets in the same one.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    lstControls->setFocus();

    connect(lstControls, &QListWidget::itemSelectionChanged, this, &TabStripDesigner::selectionFromList);
    connect(page, &TabStripPropertyPage::ChangedMarkSet, this,
            [this](bool changed) { applyButton->setEnabled(changed && !selection_.isEmpty()); });
    connect(applyButton, &QPushButton::clicked, this, &TabStripDesigner::apply);
    connect(saveButton, &QPushButton::clicked, this, [this] {
        QString error;
        statusLabel->setText(save(&error) ? QStringLiteral("Saved %1.").arg(QFileInfo(path_).fileName())
                                          : error);
    });
    updateTitle();
}

bool TabStripDesigner::open(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
    const QByteArray json = file.readAll();
    QString reason;
    const std::optional<platform::FormDefinition> form = platform::FormDefinition::fromJson(json, &reason);
    if (!form)
        return Fail(error, QStringLiteral("%1: %2").arg(path, reason));

    // Reading and parsing are done by now, so a file that fails either leaves the open form as it
    // was. From here on the old strips are gone.
    qDeleteAll(instances_);
    instances_.clear();
    entries_.clear();
    selection_.clear();
    // Clearing the list can report a changed selection, which ends in select() with no controls.
    // The lists of strips were emptied first, so no deleted strip is reached through them.
    lstControls->clear();

    const double tppX = platform::TwipsPerPixelX();
    const double tppY = platform::TwipsPerPixelY();
    QRect extent;
    QStringList problems;
    for (size_t i = 0; i < form->controls.size(); ++i) {
        const platform::ControlDefinition &def = form->controls[i];
        if (def.type != QLatin1String(TabStrip::kIdentifier))
            continue;
        auto *tab = new TabStrip(canvas_);
        // Loading comes before propertyChanged is connected, so the values read from the file do
        // not count as edits.
        tab->load(def.properties);
        problems << def.properties.errors();
        tab->setGeometry(def.pixelGeometry(tppX, tppY).translated(kMargin, kMargin));
        // Uniting with the initial null rectangle yields the first strip's own geometry, so the
        // extent does not stretch to the origin.
        extent |= tab->geometry();
        // A click on a strip selects it instead of picking a tab.
        tab->installEventFilter(this);
        // A mouse press goes to the innermost widget under the pointer, so the strip's descendants
        // need the filter as well. Only those that exist after load() are covered.
        for (QWidget *child : tab->findChildren<QWidget *>())
            child->installEventFilter(this);
        connect(tab, &TabStrip::propertyChanged, this, [this] { setModified(true); });
        instances_.append(tab);
        // The position counts all controls, not just strips: for a label, a strip, a button and a
        // strip the entries are 1 and 3. save() uses it to find the right object in the array.
        entries_.append(static_cast<int>(i));
        lstControls->addItem(InstanceName(def));
    }
    if (instances_.isEmpty())
        return Fail(error, QStringLiteral("%1 holds no tab strip (%2).").arg(path, TabStrip::kIdentifier));

    path_ = path;
    // The raw JSON is kept beside the parsed form so that save() can change the strips' properties
    // and carry everything else through.
    document_ = QJsonDocument::fromJson(json).object();
    // QRect::right() is the last pixel inside, hence the + 1. A strip at x 8 and 200 wide ends at
    // 207, which makes the canvas 216 wide.
    canvas_->setFixedSize(extent.right() + 1 + kMargin, extent.bottom() + 1 + kMargin);
    // Children added to a parent that is already visible stay hidden until shown, as happens when
    // a second file is opened.
    for (TabStrip *tab : instances_)
        tab->show();
    setModified(false);
    statusLabel->setText(problems.isEmpty() ? QString() : problems.join(QLatin1Char('\n')));
    // Selecting comes last because select() looks up the strip in instances_ and its row in the
    // list, which run in step.
    select({instances_.first()});
    return true;
}

bool TabStripDesigner::save(QString *error)
{
    if (path_.isEmpty())
        return Fail(error, QStringLiteral("No window definition is open."));
    QJsonArray controls = document_.value(QStringLiteral("controls")).toArray();
    for (qsizetype i = 0; i < instances_.size(); ++i) {
        platform::PropertyBag bag;
        instances_[i]->save(bag);
        QJsonObject entry = controls.at(entries_[i]).toObject();
        // A strip with nothing to store loses the key altogether instead of keeping an outdated or
        // empty object.
        if (bag.isEmpty())
            entry.remove(QStringLiteral("properties"));
        else
            entry.insert(QStringLiteral("properties"), bag.toJson());
        // toObject() returned a copy, so the changed entry has to be put back into the array.
        controls.replace(entries_[i], entry);
    }
    QJsonObject document = document_;
    document.insert(QStringLiteral("controls"), controls);

    // QSaveFile writes to a temporary file and puts it in place at commit(), so a failure in
    // between leaves the old file intact. document_ and the modified mark change only after that,
    // and a failed save can be tried again.
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(document).toJson()) < 0 ||
        !file.commit())
        return Fail(error, QStringLiteral("Cannot save %1: %2").arg(path_, file.errorString()));
    document_ = document;
    setModified(false);
    return true;
}

void TabStripDesigner::select(const QList<TabStrip *> &controls)
{
    // The list reports each step; the last one leaves the order asked for.
    QSignalBlocker block(lstControls);
    // With the list's signals blocked, these steps do not come back through selectionFromList()
    // and rebuild selection_ halfway through the loop.
    lstControls->clearSelection();
    // The argument must be a list other than selection_ itself, which is emptied here before the
    // argument is read. The callers in this class pass lists of their own.
    selection_.clear();
    for (TabStrip *c : controls) {
        const qsizetype row = instances_.indexOf(c);
        // Strips that are not in this form and repeats are dropped: B, B and a foreign strip leave
        // just B.
        if (row < 0 || selection_.contains(c))
            continue;
        lstControls->item(static_cast<int>(row))->setSelected(true);
        selection_.append(c);
    }
    page->SelectionChanged(selection_);
    // The page signals its mark only when it flips. If it was set already, or the selection is now
    // empty, no signal comes, so the button is set directly.
    applyButton->setEnabled(page->Changed() && !selection_.isEmpty());
    canvas_->update();
}

void TabStripDesigner::selectionFromList()
{
    // Keep the order in which controls were selected: the first stays first
    // while others are added.
    QList<TabStrip *> now;
    for (int row = 0; row < lstControls->count(); ++row)
        if (lstControls->item(row)->isSelected())
            now.append(instances_[row]);
    // With C, A selected and B added, the rows read A, B, C but the result is C, A, B, and the
    // page stays on C. If C is then deselected, A moves to the front and becomes the one edited.
    QList<TabStrip *> ordered;
    for (TabStrip *c : selection_)
        if (now.contains(c))
            ordered.append(c);
    for (TabStrip *c : now)
        if (!ordered.contains(c))
            ordered.append(c);
    select(ordered);
}

bool TabStripDesigner::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return QWidget::eventFilter(watched, event);
    QObject *o = watched;
    // The cast gives null for anything but a strip, and null is not in instances_, so the climb
    // goes on until it meets a strip of this form or runs out of parents.
    while (o && !instances_.contains(qobject_cast<TabStrip *>(o)))
        o = o->parent();
    if (!o)
        return QWidget::eventFilter(watched, event);
    auto *tab = static_cast<TabStrip *>(o);
    QList<TabStrip *> next;
    // Ctrl toggles the strip, and a double click arrives as a press followed by a double-click
    // event. Ctrl with a double click therefore toggles twice and restores the membership, though
    // the strip may move to the end of the order.
    if (static_cast<QMouseEvent *>(event)->modifiers() & Qt::ControlModifier) {
        next = selection_;
        if (!next.removeOne(tab))
            next.append(tab);
    } else {
        next = {tab};
    }
    select(next);
    // Returning true keeps the press from the strip, so its active tab does not change.
    return true;
}

void TabStripDesigner::apply()
{
    QString error;
    if (page->ApplyChanges(&error)) {
        // Clearing the mark disables Apply through ChangedMarkSet. The Save button follows another
        // path: the strip's propertyChanged leads to setModified().
        page->setChanged(false);
        statusLabel->setText(QStringLiteral("Applied to %1.")
                                 .arg(lstControls->item(instances_.indexOf(selection_.first()))->text()));
    } else {
        statusLabel->setText(error);
    }
}

void TabStripDesigner::setModified(bool modified)
{
    modified_ = modified;
    saveButton->setEnabled(modified);
    updateTitle();
}

void TabStripDesigner::updateTitle()
{
    const QString file = path_.isEmpty() ? QString() : QFileInfo(path_).fileName();
    // Both parts are filled in by one arg() call, so a file name that contains "%2" is not itself
    // expanded. An edited form.json gives "Tab strip designer - form.json *".
    setWindowTitle(
        QStringLiteral("Tab strip designer%1%2")
            .arg(file.isEmpty() ? QString() : " - " + file, modified_ ? QStringLiteral(" *") : QString()));
}

void TabStripDesigner::closeEvent(QCloseEvent *event)
{
    if (!modified_)
        return event->accept();
    const auto answer =
        QMessageBox::question(this, windowTitle(), QStringLiteral("Save the changes to %1?").arg(path_),
                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel)
        return event->ignore();
    if (answer == QMessageBox::Save) {
        QString error;
        // A failed save keeps the window open, so the edits are not lost. Discard skips this block
        // and closes.
        if (!save(&error)) {
            QMessageBox::information(this, windowTitle(), error);
            return event->ignore();
        }
    }
    event->accept();
}
