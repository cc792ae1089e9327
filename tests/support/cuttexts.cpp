// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/cuttexts.h"

#include "controls/button/buttonex.h"
#include "controls/tabstrip/tabstrip.h"
#include "platform/twips.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>

namespace {

QString Describe(const QWidget &w, const QString &text, QSize have, QSize need)
{
    return QStringLiteral("%1 \"%2\": %3x%4, needs %5x%6")
        .arg(QString::fromLatin1(w.metaObject()->className()), text)
        .arg(have.width())
        .arg(have.height())
        .arg(need.width())
        .arg(need.height());
}

// Whether the control is laid out where it shows: not hidden itself, and
// not on a page of a stack (the pages of a tab widget) other than the one
// showing, which is laid out only when it is shown.
bool LaidOut(const QWidget &w, const QWidget &window)
{
    if (w.isHidden())
        return false;
    for (const QWidget *at = &w; at && at != &window; at = at->parentWidget()) {
        const auto *stack = qobject_cast<const QStackedWidget *>(at->parentWidget());
        if (stack && stack->currentWidget() != at)
            return false;
    }
    return true;
}

template <typename T> QList<T *> Controls(const QWidget &window)
{
    QList<T *> shown;
    for (T *w : window.findChildren<T *>())
        if (LaidOut(*w, window))
            shown.append(w);
    return shown;
}

// The tabs of a tab bar (a tab widget's), each as wide as its text wants;
// the last inside the bar, with no arrows to scroll to it.
void CheckTabBar(const QTabBar &bar, QStringList &cut)
{
    for (int k = 0; k < bar.count(); ++k) {
        const QRect place = bar.tabRect(k);
        const QSize need(bar.fontMetrics().size(Qt::TextShowMnemonic, bar.tabText(k)).width() +
                             bar.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &bar),
                         place.height());
        if (place.width() < need.width() || place.right() >= bar.width())
            cut << Describe(bar, bar.tabText(k), place.size(), need);
    }
}

// The sections of a table's header, and the cells of the rows in view,
// each as wide as its text.
void CheckItemView(const QAbstractItemView &view, QStringList &cut)
{
    const QAbstractItemModel *model = view.model();
    if (!model)
        return;
    for (const QHeaderView *header : view.findChildren<QHeaderView *>()) {
        if (header->isHidden() || header->orientation() != Qt::Horizontal)
            continue;
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section))
                continue;
            const QString text = model->headerData(section, Qt::Horizontal).toString();
            QStyleOptionHeader option;
            option.initFrom(header);
            option.text = text;
            option.section = section;
            const QSize need = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option,
                                                                 header->fontMetrics().size(0, text), header);
            if (header->sectionSize(section) < need.width())
                cut << Describe(*header, text, QSize(header->sectionSize(section), header->height()), need);
        }
    }
    const QRect shown = view.viewport()->rect();
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            const QRect place = view.visualRect(index);
            if (place.isEmpty() || !place.intersects(shown))
                continue;
            const QSize need = view.sizeHintForIndex(index);
            if (place.width() < need.width())
                cut << Describe(view, index.data().toString(), place.size(), need);
        }
    }
}

} // namespace

QStringList CutTexts(const QWidget &window)
{
    QStringList cut;
    for (const QLabel *label : Controls<QLabel>(window)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText || !label->pixmap().isNull())
            continue;
        QSize need;
        if (label->wordWrap())
            need = QSize(label->width(), label->heightForWidth(label->width()));
        else
            need = label->fontMetrics().size(Qt::TextShowMnemonic, label->text()) +
                   QSize(2 * label->margin(), 2 * label->margin());
        const QSize have = label->contentsRect().size();
        if (need.width() > have.width() || need.height() > have.height())
            cut << Describe(*label, label->text(), have, need);
    }
    for (const QAbstractButton *button : Controls<QAbstractButton>(window)) {
        if (button->text().isEmpty())
            continue;
        if (const auto *push = qobject_cast<const QPushButton *>(button)) {
            // A push button's text stands in the middle of its contents,
            // which reach up to the frame: the text needs the margin the
            // style gives it besides, or it touches the frame. (The size
            // hint asks for a width of its own even for a short text.)
            QStyleOptionButton option;
            option.initFrom(push);
            option.text = push->text();
            const QSize have =
                push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push).size();
            const QSize need = push->fontMetrics().size(Qt::TextShowMnemonic, push->text()) +
                               QSize(push->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, push), 0);
            if (need.width() > have.width())
                cut << Describe(*push, push->text(), have, need);
            continue;
        }
        // A check box's or radio button's own size hint holds its box and
        // its text with the style's margins.
        const QSize need = button->sizeHint();
        const QSize have = button->size();
        if (need.width() > have.width() || need.height() > have.height() + 4)
            cut << Describe(*button, button->text(), have, need);
    }
    for (const QGroupBox *box : Controls<QGroupBox>(window)) {
        if (box->title().isEmpty())
            continue;
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect label =
            box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        const QSize need(label.x() + box->fontMetrics().horizontalAdvance(box->title()), label.height());
        if (need.width() > box->width())
            cut << Describe(*box, box->title(), box->size(), need);
    }
    // A skinnable button centres its caption, drawn in the caption's own
    // font, inside its frame of two pixels a side.
    for (const ButtonEx *button : Controls<ButtonEx>(window)) {
        QString caption = button->Caption();
        caption.remove(caption.indexOf(QLatin1Char('&')), caption.contains(QLatin1Char('&')) ? 1 : 0);
        if (caption.isEmpty())
            continue;
        const QFontMetrics metrics(button->Font().toQFont(platform::TwipsPerPixelY()));
        const QSize need(metrics.horizontalAdvance(caption) + 4, metrics.height());
        if (need.width() > button->width() || need.height() > button->height())
            cut << Describe(*button, caption, button->size(), need);
    }
    // A tab strip lays its tabs out by their captions, one after the other:
    // the last must end inside the strip.
    for (const TabStrip *strip : Controls<TabStrip>(window)) {
        const int last = strip->NumberOfTabs() - 1;
        const int end = strip->TabLeft(last) + strip->TabWidth(last);
        if (end > strip->TabRow()->width()) {
            QStringList captions;
            for (int k = 0; k <= last; ++k)
                captions << strip->Caption(k);
            cut << Describe(*strip, captions.join(QLatin1Char('|')), strip->TabRow()->size(),
                            QSize(end, strip->TabRow()->height()));
        }
    }
    for (const QTabBar *bar : Controls<QTabBar>(window))
        CheckTabBar(*bar, cut);
    for (const QAbstractItemView *view : Controls<QAbstractItemView>(window))
        CheckItemView(*view, cut);
    // A list to choose from is as wide as its widest entry needs.
    for (const QComboBox *list : Controls<QComboBox>(window)) {
        const QSize need = list->sizeHint();
        if (list->width() < need.width())
            cut << Describe(*list, list->currentText(), list->size(), need);
    }
    return cut;
}
