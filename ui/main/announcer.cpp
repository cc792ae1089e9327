// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// Makes a screen reader present a text by showing a hidden notification anew. announce() stores
// the text and shows the widget; the accessible interface, which Factory makes when Qt asks for
// one, reads that text back as its name.
class AnnouncerAccessible : public QAccessibleWidget
{
public:
    explicit AnnouncerAccessible(Announcer *announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const Announcer *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *Factory(const QString &className, QObject *object)
{
    // The name is checked before the cast; null leaves other objects to other factories.
    if (className == QLatin1String("Announcer") && object && object->isWidgetType())
        return new AnnouncerAccessible(static_cast<Announcer *>(object));
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget *parent) : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Shown, so that showing it again is news, but one pixel in a corner
    // that paints nothing.
    setGeometry(0, 0, 1, 1);
    hide();
}

void Announcer::announce(const QString &text)
{
    if (text.isEmpty())
        return;
    text_ = text;
    // Showing a visible widget does nothing, so without this a second text would go unnoticed.
    hide();
    // Sent after text_ is set, as the name is read from there.
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    show();
}
