// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/cuttexts.h"

#include "controls/button/buttonex.h"
#include "controls/tabstrip/tabstrip.h"
#include "platform/twips.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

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

} // namespace

QStringList CutTexts(const QWidget &window)
{
    QStringList cut;
    for (const QLabel *label : window.findChildren<QLabel *>()) {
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
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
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
    for (const QGroupBox *box : window.findChildren<QGroupBox *>()) {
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
    for (const ButtonEx *button : window.findChildren<ButtonEx *>()) {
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
    for (const TabStrip *strip : window.findChildren<TabStrip *>()) {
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
    return cut;
}
