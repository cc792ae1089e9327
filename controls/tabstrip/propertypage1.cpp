/*
 * Fills a page of text boxes from the first selected tab strip and writes them back when the host
 * asks. SelectionChanged loads the boxes and marks the page changed, the scroll bar picks which
 * caption is shown, and ApplyChanges checks the boxes before it calls a setter. Edits stay in the
 * boxes until then; the strip itself is read again on a new selection or a scroll. The selection
 * is held through guarded pointers, so a deleted strip counts as none selected.
 */
#include "controls/tabstrip/propertypage1.h"

#include "controls/tabstrip/lighttab.h"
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
    // Position and size are rounded separately, each from its own twip value. At 15 twips per
    // pixel a width of 495 becomes 33 pixels. The widget is returned so that it can be made,
    // placed and stored in one expression.
    const double tppX = platform::TwipsPerPixelX();
    const double tppY = platform::TwipsPerPixelY();
    widget->setGeometry(platform::RoundHalfEven(left / tppX), platform::RoundHalfEven(top / tppY),
                        platform::RoundHalfEven(width / tppX), platform::RoundHalfEven(height / tppY));
    return widget;
}

// A 16-bit whole number from the text of a box, or the reason it is none.
std::optional<int16_t> ParseInt16(const QString &field, const QString &text, QString *error)
{
    // Parsing in 64 bits keeps the two errors apart: "40000" parses and then fails the range
    // check, while "abc" or an empty box fails here. Spaces around the number are dropped.
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (!ok) {
        // Both texts go into one arg call, so a "%1" typed into the box is shown as typed and not
        // filled in.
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

PropertyPage1::PropertyPage1(QWidget *parent) : QWidget(parent)
{
    const double tppX = platform::TwipsPerPixelX();
    const double tppY = platform::TwipsPerPixelY();
    setFixedSize(platform::RoundHalfEven(5925 / tppX), platform::RoundHalfEven(3495 / tppY));
    // The page's boxes are sized for the windows' usual 8-point font; a
    // desktop's larger default would cut its labels short.
    QFont font = platform::FontDesc{}.toQFont(tppY);
    font.setStyleStrategy(QFont::PreferDefault);
    // Set before the children are made; they inherit the page's font.
    setFont(font);

    lblIndex = Place(new QLabel(QStringLiteral("Index"), this), 120, 600, 495, 255);
    txtIndex = Place(new QLineEdit(QStringLiteral("0"), this), 960, 570, 495, 300);
    // The index follows the scroll bar; typing into it would pick nothing.
    txtIndex->setReadOnly(true);
    HScroll1 = Place(new QScrollBar(Qt::Horizontal, this), 1560, 570, 495, 300);
    // The bar starts at 0, which matches the "0" already in txtIndex.
    HScroll1->setRange(0, LightTab::kMaxTabs - 1);
    HScroll1->setPageStep(1);                  // a click on the track moves one tab, as the arrows do
    HScroll1->setFocusPolicy(Qt::StrongFocus); // it is in the page's tab order
    lblCaption = Place(new QLabel(QStringLiteral("Caption:"), this), 120, 990, 660, 240);
    txtCaption = Place(new QLineEdit(this), 960, 960, 2700, 300);
    lblNumberOfTabs = Place(new QLabel(QStringLiteral("Tabs:"), this), 120, 1440, 540, 240);
    txtNumberOfTabs = Place(new QLineEdit(this), 960, 1340, 780, 300);
    lblActiveTab = Place(new QLabel(QStringLiteral("ActiveTab:"), this), 120, 1800, 780, 240);
    txtActiveTab = Place(new QLineEdit(this), 960, 1720, 780, 300);

    lblCaption->setBuddy(txtCaption);
    lblNumberOfTabs->setBuddy(txtNumberOfTabs);
    lblActiveTab->setBuddy(txtActiveTab);
    // Each call puts its second widget right after its first, so the four calls must stay in this
    // order to form one chain. Without them the focus would follow creation order and start at the
    // index box.
    setTabOrder(txtCaption, txtNumberOfTabs);
    setTabOrder(txtNumberOfTabs, txtActiveTab);
    setTabOrder(txtActiveTab, txtIndex);
    setTabOrder(txtIndex, HScroll1);

    // Connected last, so that building the page neither runs the handler nor marks the page
    // changed.
    connect(HScroll1, &QScrollBar::valueChanged, this, &PropertyPage1::HScroll1_Change);
    for (QLineEdit *box : {txtActiveTab, txtNumberOfTabs, txtCaption})
        connect(box, &QLineEdit::textChanged, this, [this] { setChanged(true); });
}

// Null when nothing is selected and also when the first control has since been deleted, even if
// later ones still exist. Callers must test the result.
LightTab *PropertyPage1::firstSelected() const
{
    return selected_.isEmpty() ? nullptr : selected_.first().data();
}

// Emits only when the mark flips, so a run of keystrokes sends one signal.
void PropertyPage1::setChanged(bool changed)
{
    if (changed_ == changed)
        return;
    changed_ = changed;
    emit ChangedMarkSet(changed);
}

// With no usable first control the boxes and the mark stay as they were; ApplyChanges then refuses
// for lack of a strip.
void PropertyPage1::SelectionChanged(const QList<LightTab *> &selected)
{
    selected_.clear();
    for (LightTab *c : selected)
        selected_.append(c);
    LightTab *c = firstSelected();
    if (!c)
        return;
    txtActiveTab->setText(QString::number(c->ActiveTab()));
    txtNumberOfTabs->setText(QString::number(c->NumberOfTabs()));
    txtCaption->setText(c->Caption(HScroll1->value()));
    // Filling the boxes counts as a change, even when a box already held the
    // same text.
    setChanged(true);
}

// Shows the stored caption of the new index, which replaces text typed for the previous index and
// not yet applied. A caption that differs from the box also marks the page changed, through
// textChanged.
void PropertyPage1::HScroll1_Change(int value)
{
    txtIndex->setText(QString::number(value));
    if (LightTab *c = firstSelected())
        txtCaption->setText(c->Caption(value));
}

bool PropertyPage1::ApplyChanges(QString *error)
{
    LightTab *c = firstSelected();
    if (!c) {
        if (error)
            *error = QStringLiteral("No tab strip is selected.");
        return false;
    }
    const std::optional<int16_t> activeTab =
        ParseInt16(QStringLiteral("ActiveTab"), txtActiveTab->text(), error);
    if (!activeTab)
        return false;
    const std::optional<int16_t> numberOfTabs =
        ParseInt16(QStringLiteral("Tabs"), txtNumberOfTabs->text(), error);
    if (!numberOfTabs)
        return false;
    const int index = HScroll1->value();
    const QString caption = txtCaption->text();
    // The bar's range is fixed, while the strip may hold fewer captions. This check and the next
    // run before the setters because the result of setCaption is not looked at below.
    if (index >= c->CaptionCount()) {
        if (error)
            *error = QStringLiteral("Caption: the tab strip holds no caption %1.").arg(index);
        return false;
    }
    if (caption.contains(u'|')) {
        if (error)
            *error = QStringLiteral("Caption: a caption cannot contain \"|\".");
        return false;
    }

    // The order matters. With setters like TabStrip's, ActiveTab 6 and Tabs 4 end with tab 0
    // active, since the count setter drops an active tab not below the count; the other way round,
    // 6 would stay.
    c->setActiveTab(*activeTab);
    c->setNumberOfTabs(*numberOfTabs);
    c->setCaption(index, caption);
    return true;
}
