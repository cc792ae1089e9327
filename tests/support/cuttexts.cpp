// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/cuttexts.h"

#include <QAbstractButton>
#include <QCheckBox>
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
        // A button's own size hint holds its text with the style's margins.
        const QSize need = button->sizeHint();
        const bool plain = qobject_cast<const QPushButton *>(button) != nullptr;
        const QSize have = button->size();
        if (need.width() > have.width() || (!plain && need.height() > have.height() + 4))
            cut << Describe(*button, button->text(), have, need);
    }
    return cut;
}
