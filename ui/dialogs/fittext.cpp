// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/fittext.h"

#include <QLabel>
#include <QWidget>

#include <algorithm>

namespace {

QList<QWidget *> ChildWidgets(QWidget &parent)
{
    return parent.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
}

// The lowest bottom edge among the children, or 0.
int ChildrenBottom(QWidget &parent)
{
    int bottom = 0;
    for (QWidget *child : ChildWidgets(parent))
        bottom = std::max(bottom, child->y() + child->height());
    return bottom;
}

void SetHeight(QWidget &w, int height)
{
    if (w.minimumHeight() == w.maximumHeight())
        w.setFixedHeight(height); // a window of fixed size stays fixed, at its new height
    else
        w.resize(w.width(), height);
}

bool SideBySide(const QWidget &a, const QWidget &b)
{
    return a.x() < b.x() + b.width() && b.x() < a.x() + a.width();
}

// Gives `w` the new height `height` (growing only): the siblings under it
// that it would now reach move down just enough to stay clear of it (by at
// most their old gap, kept up to a few pixels), and so on below them; the
// parent grows to keep its bottom margin under its children.
void GrowTo(QWidget &w, int height)
{
    constexpr int kGap = 6;
    const int oldBottom = w.y() + w.height();
    QWidget *parent = w.isWindow() ? nullptr : w.parentWidget();
    const int parentMargin = parent ? std::max(parent->height() - ChildrenBottom(*parent), 0) : 0;
    SetHeight(w, height);
    if (!parent)
        return;
    QList<QWidget *> below;
    for (QWidget *sibling : ChildWidgets(*parent))
        if (sibling != &w && sibling->y() >= oldBottom && SideBySide(*sibling, w))
            below.append(sibling);
    std::sort(below.begin(), below.end(), [](QWidget *a, QWidget *b) { return a->y() < b->y(); });
    const int newBottom = w.y() + w.height();
    for (QWidget *sibling : below) {
        const int gap = std::min(sibling->y() - oldBottom, kGap);
        const int shift = newBottom + gap - sibling->y();
        if (shift > 0) {
            // Moving down is growing the space above it by `shift`.
            const int siblingOldBottom = sibling->y() + sibling->height();
            sibling->move(sibling->x(), sibling->y() + shift);
            // What lay under the moved sibling is pushed in turn.
            for (QWidget *next : below)
                if (next != sibling && next->y() >= siblingOldBottom && SideBySide(*next, *sibling)) {
                    const int nextShift = sibling->y() + sibling->height() +
                                          std::min(next->y() - siblingOldBottom, kGap) - next->y();
                    if (nextShift > 0)
                        next->move(next->x(), next->y() + nextShift);
                }
        }
    }
    const int needed = ChildrenBottom(*parent) + parentMargin;
    if (needed > parent->height())
        GrowTo(*parent, needed);
}

} // namespace

void FitWrappedLabels(QWidget &window)
{
    for (QLabel *label : window.findChildren<QLabel *>()) {
        if (!label->wordWrap() || label->text().isEmpty())
            continue;
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height())
            GrowTo(*label, needed);
    }
}
