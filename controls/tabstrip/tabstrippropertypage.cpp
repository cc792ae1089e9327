// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/tabstrip/tabstrippropertypage.h"

#include "controls/tabstrip/tabstrip.h"
#include "platform/fontdesc.h"
#include "platform/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include <limits>
#include <optional>

namespace {

// Places a control at a rectangle given in twips.
template <class W> W *Place(W *widget, int left, int top, int width, int height)
{
    // Twips are turned into pixels separately for each axis, and each of the four values is
    // rounded by itself. At 15 twips per pixel, left 960 and width 495 become 64 and 33.
    const double tppX = platform::TwipsPerPixelX();
    const double tppY = platform::TwipsPerPixelY();
    widget->setGeometry(platform::RoundHalfEven(left / tppX), platform::RoundHalfEven(top / tppY),
                        platform::RoundHalfEven(width / tppX), platform::RoundHalfEven(height / tppY));
    return widget;
}

// A 16-bit whole number from the text of a box, or the reason it is none.
std::optional<int16_t> ParseInt16(const QString &field, const QString &text, QString *error)
{
    bool ok = false;
    // Parsing into 64 bits lets a number such as 70000 reach the range check and get the fitting
    // message. An empty box, "3.5" or a number too long even for 64 bits fails here.
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (!ok) {
        if (error)
            *error = QStringLiteral("%1: \"%2\" is not a whole number.").arg(field, text);
        return std::nullopt;
    }
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max()) {
        if (error)
            *error = QStringLiteral("%1: %2 is beyond -32768 to 32767.").arg(field).arg(value);
        return std::nullopt;
    }
    return static_cast<int16_t>(value);
}

} // namespace

TabStripPropertyPage::TabStripPropertyPage(QWidget *parent) : QWidget(parent)
{
    const double tppX = platform::TwipsPerPixelX();
    const double tppY = platform::TwipsPerPixelY();
    setFixedSize(platform::RoundHalfEven(5925 / tppX), platform::RoundHalfEven(3495 / tppY));
    // The page's boxes are sized for the windows' usual 8-point font; a
    // desktop's larger default would cut its labels short.
    QFont font = platform::FontDesc{}.toQFont(tppY);
    font.setStyleStrategy(QFont::PreferDefault);
    setFont(font);

    indexLabel = Place(new QLabel(QStringLiteral("Index"), this), 120, 600, 495, 255);
    indexEdit = Place(new QLineEdit(QStringLiteral("0"), this), 960, 570, 495, 300);
    // The index follows the scroll bar; typing into it would pick nothing.
    indexEdit->setReadOnly(true);
    indexScroll = Place(new QScrollBar(Qt::Horizontal, this), 1560, 570, 495, 300);
    // The range covers every index a strip can have, not the captions of the selected one;
    // ApplyChanges() checks the index against those.
    indexScroll->setRange(0, TabStrip::kMaxTabs - 1);
    indexScroll->setPageStep(1);                  // a click on the track moves one tab, as the arrows do
    indexScroll->setFocusPolicy(Qt::StrongFocus); // it is in the page's tab order
    captionLabel = Place(new QLabel(QStringLiteral("Caption:"), this), 120, 990, 660, 240);
    captionEdit = Place(new QLineEdit(this), 960, 960, 2700, 300);
    tabCountLabel = Place(new QLabel(QStringLiteral("Tabs:"), this), 120, 1440, 540, 240);
    tabCountEdit = Place(new QLineEdit(this), 960, 1340, 780, 300);
    activeTabLabel = Place(new QLabel(QStringLiteral("ActiveTab:"), this), 120, 1800, 780, 240);
    activeTabEdit = Place(new QLineEdit(this), 960, 1720, 780, 300);

    captionLabel->setBuddy(captionEdit);
    tabCountLabel->setBuddy(tabCountEdit);
    activeTabLabel->setBuddy(activeTabEdit);
    setTabOrder(captionEdit, tabCountEdit);
    setTabOrder(tabCountEdit, activeTabEdit);
    setTabOrder(activeTabEdit, indexEdit);
    setTabOrder(indexEdit, indexScroll);

    // The signal comes only when the value changes, which is why the index box is created with the
    // text "0" to match the bar's first position.
    connect(indexScroll, &QScrollBar::valueChanged, this, &TabStripPropertyPage::showCaptionAt);
    // textChanged also fires for text set by code, so choosing another caption with the scroll bar
    // marks the page changed when the text differs.
    for (QLineEdit *box : {activeTabEdit, tabCountEdit, captionEdit})
        connect(box, &QLineEdit::textChanged, this, [this] { setChanged(true); });
}

TabStrip *TabStripPropertyPage::firstSelected() const
{
    // Null either when nothing is selected or when the first strip has since been destroyed. The
    // page does not move on to the second one.
    return selected_.isEmpty() ? nullptr : selected_.first().data();
}

void TabStripPropertyPage::setChanged(bool changed)
{
    // Only a real flip is signalled, so a host that depends on more than the mark must also ask
    // Changed(), as the designer does after each selection.
    if (changed_ == changed)
        return;
    changed_ = changed;
    emit ChangedMarkSet(changed);
}

void TabStripPropertyPage::SelectionChanged(const QList<TabStrip *> &selected)
{
    selected_.clear();
    for (TabStrip *c : selected)
        selected_.append(c);
    TabStrip *c = firstSelected();
    // With nothing selected the boxes and the mark stay as they are, and ApplyChanges() then
    // refuses for want of a strip.
    if (!c)
        return;
    activeTabEdit->setText(QString::number(c->ActiveTab()));
    tabCountEdit->setText(QString::number(c->NumberOfTabs()));
    // The scroll bar keeps its position from one strip to the next, so the caption shown is the
    // new strip's at the same index.
    captionEdit->setText(c->Caption(indexScroll->value()));
    // Filling the boxes counts as a change, even when a box already held the
    // same text.
    setChanged(true);
}

void TabStripPropertyPage::showCaptionAt(int value)
{
    indexEdit->setText(QString::number(value));
    // The stored caption replaces whatever the box held, so text typed for the former index is
    // kept only if it was applied before the bar moved.
    if (TabStrip *c = firstSelected())
        captionEdit->setText(c->Caption(value));
}

bool TabStripPropertyPage::ApplyChanges(QString *error)
{
    TabStrip *c = firstSelected();
    if (!c) {
        if (error)
            *error = QStringLiteral("No tab strip is selected.");
        return false;
    }
    // The checks run in a fixed order and stop at the first failure, so with several bad fields
    // only the first is reported.
    const std::optional<int16_t> activeTab =
        ParseInt16(QStringLiteral("ActiveTab"), activeTabEdit->text(), error);
    if (!activeTab)
        return false;
    const std::optional<int16_t> numberOfTabs =
        ParseInt16(QStringLiteral("Tabs"), tabCountEdit->text(), error);
    if (!numberOfTabs)
        return false;
    const int index = indexScroll->value();
    const QString caption = captionEdit->text();
    // The count is taken before the setters run, so the caption must exist already; a larger
    // number in the Tabs box of the same apply does not help.
    if (index >= c->CaptionCount()) {
        if (error)
            *error = QStringLiteral("Caption: the tab strip holds no caption %1.").arg(index);
        return false;
    }
    // This is refused before the first setter runs, so a bad caption cannot leave the two numbers
    // applied without it.
    if (caption.contains(u'|')) {
        if (error)
            *error = QStringLiteral("Caption: a caption cannot contain \"|\".");
        return false;
    }

    // The active tab is set while the strip still has its old number of tabs. Typing 5 here and
    // raising Tabs from 3 to 6 calls this setter on a strip of three tabs. Swapping the two calls
    // would change what it sees.
    c->setActiveTab(*activeTab);
    c->setNumberOfTabs(*numberOfTabs);
    c->setCaption(index, caption);
    return true;
}
