// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/tabstrip/tabstripaccessible.h"

#include "controls/tabstrip/tabstrip.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QPointer>

#include <array>

namespace {

// One tab: no widget of its own, so it reads everything from the strip.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    TabAccessible(TabStrip *strip, int index) : strip_(strip), index_(index) {}

    // A client may hold this object after the strip has shrunk or been destroyed, so validity is
    // worked out at every call. The QPointer turns null with the strip, and an index past the
    // count is stale: tab 5 of a strip cut to three tabs is invalid until there are more than five
    // again. A negative index is not tested here because child() refuses it.
    bool isValid() const override { return strip_ && index_ < strip_->NumberOfTabs(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        QAccessibleInterface *p = parent();
        return p ? p->window() : nullptr;
    }

    QAccessibleInterface *parent() const override
    {
        return strip_ ? QAccessible::queryAccessibleInterface(strip_.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && isValid())
            return strip_->Caption(index_);
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid() || !strip_->TabRow())
            return {};
        // A press at x picks tab k when TabLeft(k) < x <= TabLeft(k) + TabWidth(k).
        const QWidget *row = strip_->TabRow();
        // The left bound is exclusive and the right one inclusive, hence the + 1. With TabLeft 40
        // and TabWidth 30 the rectangle covers x from 41 to 70, just the presses that pick this
        // tab.
        const QRect local(strip_->TabLeft(index_) + 1, 0, strip_->TabWidth(index_), row->height());
        // Accessibility rectangles are in screen coordinates, so the corner is mapped and the size
        // carried over. TabStripAccessible::childAt() compares its screen point with this result.
        return QRect(row->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        // A stale or hidden tab reports only that it is invisible, and ActiveTab is not asked.
        if (!isValid() || !strip_->isVisible()) {
            s.invisible = true;
            return s;
        }
        s.selectable = true;
        s.selected = index_ == strip_->ActiveTab();
        if (!strip_->isEnabled())
            s.disabled = true;
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast matters because the result travels as void*: the action interface is the second
        // base, and its address within the object differs from that of the first.
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    QStringList actionNames() const override
    {
        // An empty list means the tab cannot be pressed now, and doAction() relies on it as its
        // own test.
        if (!isValid() || !strip_->isVisible() || !strip_->isEnabled())
            return {};
        return {pressAction()};
    }
    void doAction(const QString &actionName) override
    {
        // The strip may have been disabled, hidden or shortened since the client read the action
        // names, so the conditions are checked again before the pick.
        if (actionName == pressAction() && !actionNames().isEmpty())
            strip_->pickTab(index_);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<TabStrip> strip_;
    int index_;
};

class TabStripAccessible : public QAccessibleWidget
{
public:
    explicit TabStripAccessible(TabStrip *strip) : QAccessibleWidget(strip, QAccessible::PageTabList) {}

    ~TabStripAccessible() override
    {
        // Tab interfaces have no QObject whose destruction would make Qt drop them, so they are
        // deleted by id. The whole array is walked, since ids above the present tab count may
        // still be registered.
        for (QAccessible::Id id : tabs_) {
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
        }
    }

    TabStrip *strip() const { return static_cast<TabStrip *>(widget()); }

    int childCount() const override { return strip()->NumberOfTabs(); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // The tabs are kept and registered, so a client sees the same tab
        // object each time it asks.
        QAccessible::Id &id = tabs_[static_cast<size_t>(index)];
        // Zero marks a tab nobody has asked for yet. An id survives a drop in the tab count, so a
        // tab that comes back gets its former object.
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(new TabAccessible(strip(), index));
        return QAccessible::accessibleInterface(id);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            // Only tabs already created are compared, so a search registers nothing new.
            if (tabs_[static_cast<size_t>(i)] != 0 &&
                QAccessible::accessibleInterface(tabs_[static_cast<size_t>(i)]) == child)
                return i;
        }
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface *tab = child(i);
            if (tab && tab->rect().contains(x, y))
                return tab;
        }
        return nullptr;
    }

private:
    mutable std::array<QAccessible::Id, TabStrip::kMaxTabs> tabs_{};
};

QAccessibleInterface *Factory(const QString &className, QObject *object)
{
    // Qt tries the class names of an object from its own class up through its bases, so a subclass
    // of TabStrip also gets this interface. A null result lets Qt go on looking.
    if (className == QLatin1String("TabStrip") && object && object->isWidgetType())
        return new TabStripAccessible(static_cast<TabStrip *>(object));
    return nullptr;
}

} // namespace

void InstallTabStripAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

void NotifyTabStripSelection(TabStrip *strip, int k)
{
    if (!QAccessible::isActive() || k < 0 || k >= strip->NumberOfTabs())
        return;
    // The event is raised on the strip and names the tab by child number, the same index that
    // child() takes.
    QAccessibleEvent event(strip, QAccessible::Selection);
    event.setChild(k);
    QAccessible::updateAccessibility(&event);
}
