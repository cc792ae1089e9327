// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/settingsdialog.h"

#include "controls/button/buttonex.h"
#include "controls/gauge/clockgauge.h"
#include "controls/tabstrip/tabstrip.h"
#include "ui/dialogs/dialogservices.h"
#include "ui/dialogs/fittext.h"
#include "ui/dialogs/formcontrols.h"
#include "ui/dialogs/settingsvalues.h"
#include "ui/screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace {

// Page indexes of the tab strip.
constexpr int kDifficultyPage = 0;
constexpr int kTimingPage = 1;
constexpr int kPages = 3;

QString FromView(std::string_view s)
{
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

SettingsDialog::SettingsDialog(QWidget *parent, const GameSettings &inForce)
    : QDialog(parent), settings_(inForce)
{
    setWindowTitle(QStringLiteral(" "));
    setFixedSize(340, 362);

    const std::optional<platform::FormDefinition> form = LoadFormDefinition("settingfrm.json");

    tabs = new TabStrip(this);
    if (!PlaceControl(*tabs, form, "LightTab1", -1, QRect(3, 4, 328, 316)))
        tabs->setNumberOfTabs(2);

    for (int i = 0; i < kPages; ++i) {
        pages[i] = new QFrame(this);
        // The page area inside the tab strip's frame, which starts 21 pixels
        // down (below the strip) and is two pixels thick.
        pages[i]->setGeometry(tabs->x() + 6, tabs->y() + 26, tabs->width() - 12, tabs->height() - 32);
        pages[i]->setFrameShape(i == 0 ? QFrame::Box : QFrame::NoFrame);
        pages[i]->setVisible(i == 0);
    }
    buildDifficultyPage();
    buildTimingPage();

    clockPreview = new ClockGauge(pages[kTimingPage]);
    PlaceControl(*clockPreview, form, "cptest", -1, QRect(12, 18, 104, 92));
    // A translation longer than the time's label takes room towards the
    // preview, its text kept against the time list.
    if (const int wanted = timeLabel->sizeHint().width(); wanted > timeLabel->width()) {
        const QRect place = timeLabel->geometry();
        const int left = std::max(clockPreview->geometry().right() + 7, place.right() + 1 - wanted);
        timeLabel->setGeometry(left, place.y(), place.right() + 1 - left, place.height());
        timeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    // The window definition's captions, or these where it has none.
    static const char *const kCaptions[] = {"Cancel", "OK", "Apply"};
    for (int k = 0; k < 3; ++k) {
        buttons[k] = new ButtonEx(this);
        if (!PlaceControl(*buttons[k], form, "ButtonEx1", k, QRect(8 + 112 * k, 326, 100, 27)))
            buttons[k]->setCaption(FormText(QString::fromLatin1(kCaptions[k])));
        connect(buttons[k], &ButtonEx::Click, this, [this, k] { buttonClicked(k); });
    }

    connect(tabs, &TabStrip::AfterTabChange, this, [this](int16_t index) { tabChanged(index); });
    connect(showSecondsBox, &QCheckBox::toggled, this,
            [this](bool ticked) { clockPreview->setShowValue(ticked); });
    connect(timeList, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            lastTimeIndex_ = index;
        timeChosen();
    });
    connect(tickSlider, &QScrollBar::valueChanged, this,
            [this](int value) { tickValueLabel->setText(QString::number(value)); });

    // Load: centre, captions, the time list, then the stored values.
    FitWrappedLabels(*this);
    // The tab strip frames the pages, however high their texts made them.
    int pagesBottom = 0;
    for (QFrame *page : pages)
        pagesBottom = std::max(pagesBottom, page->y() + page->height());
    tabs->resize(tabs->width(), pagesBottom + 6 - tabs->y());
    CentreForm(*this);
    // The window definition's captions of the tabs.
    static const char *const kTabCaptions[] = {" Difficulty ", " Timing ", " General "};
    for (int i = 0; i < kPages; ++i)
        tabs->setCaption(i, FormText(QString::fromLatin1(kTabCaptions[i])));
    for (int i = 0; i < kTimeChoices; ++i)
        timeList->addItem(QString::number(SecondsOfTimeIndex(i)));
    loadSettings();
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::buildDifficultyPage()
{
    QFrame *page = pages[kDifficultyPage];
    targetGroup = new QGroupBox(tr("Target Number Properties:"), page);
    targetGroup->setGeometry(12, 12, 292, 104);
    static const char *const kLabels[] = {QT_TR_NOOP("Lowest Value:"), QT_TR_NOOP("Highest Value:")};
    static const std::string_view kDefaults[] = {kDefaultLowest, kDefaultHighest};
    for (int i = 0; i < 2; ++i) {
        targetLabels[i] = new QLabel(tr(kLabels[i]), targetGroup);
        targetLabels[i]->setGeometry(20, 30 + 36 * i, 120, 22);
        targetEdits[i] = new QLineEdit(FromView(kDefaults[i]), targetGroup);
        targetEdits[i]->setGeometry(150, 30 + 36 * i, 56, 24);
        targetEdits[i]->setAlignment(Qt::AlignCenter);
        targetEdits[i]->setMaxLength(kTargetDigits);
        // Digits only, whether typed, pasted or dropped.
        targetEdits[i]->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), targetEdits[i]));
        targetEdits[i]->installEventFilter(this);
    }

    reachableOnlyBox = new QCheckBox(tr("Only targets that can be reached"), page);
    reachableOnlyBox->setGeometry(20, 128, 284, 22);
    //: Goes on from "Only targets that can be reached", the box above it
    foundOnlyBox = new QCheckBox(tr("\u2026"
                                    "by the game's own search"),
                                 page);
    foundOnlyBox->setGeometry(40, 154, 264, 22);
    foundOnlyBox->setEnabled(false);
    // Disabled, its text would be drawn nearly in the page's own grey.
    QPalette palette = foundOnlyBox->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, ToQColor(platform::GetSysColor(platform::kColorGrayText)));
    foundOnlyBox->setPalette(palette);
    connect(reachableOnlyBox, &QCheckBox::toggled, foundOnlyBox, &QWidget::setEnabled);
    switches_.push_back({reachableOnlyBox, &GameSettings::reachableTargetsOnly});
    switches_.push_back({foundOnlyBox, &GameSettings::foundTargetsOnly});
}

void SettingsDialog::buildTimingPage()
{
    QFrame *page = pages[kTimingPage];
    timeLabel = new QLabel(tr("Time allowed:"), page);
    timeLabel->setGeometry(132, 16, 90, 22);
    timeList = new QComboBox(page);
    timeList->setGeometry(224, 16, 70, 24);
    timeList->setEditable(true);
    timeList->setInsertPolicy(QComboBox::NoInsert);

    //: The seconds on the clock face. The text stands left of its box
    showSecondsBox = new QCheckBox(tr("Show Tarrowin Seconds "), page);
    //: The text stands left of its box
    noSoundsBox = new QCheckBox(tr("Turn off sounds:"), page);
    showSecondsBox->setGeometry(122, 50, 182, 22);
    noSoundsBox->setGeometry(122, 78, 182, 22);
    for (QCheckBox *box : {showSecondsBox, noSoundsBox})
        box->setLayoutDirection(Qt::RightToLeft); // the text on the left of the box
    switches_.push_back({showSecondsBox, &GameSettings::showSeconds});
    switches_.push_back({noSoundsBox, &GameSettings::noSounds});

    musicNoteLabel =
        new QLabel(tr("Please note that the Tarrowin music will only be audible during the last 30 "
                      "seconds of the Tarrowin."),
                   page);
    musicNoteLabel->setGeometry(12, 120, 292, 36);
    musicNoteLabel->setWordWrap(true);

    tickHintLabel =
        new QLabel(tr("Adjust the clock to synchronize with the music. Use the slider to slow down "
                      "or quicken the clock."),
                   page);
    tickHintLabel->setGeometry(12, 168, 292, 36);
    tickHintLabel->setWordWrap(true);

    tickSlider = new QScrollBar(Qt::Horizontal, page);
    tickSlider->setGeometry(12, 220, 236, 18);
    tickSlider->setRange(kTickSliderMin, kTickSliderMax);
    tickSlider->setSingleStep(kTickSliderStep);
    tickSlider->setPageStep(kTickSliderPage);
    tickSlider->setValue(kTickSliderMin);
    tickValueLabel = new QLabel(QString::number(kTickSliderMin), page);
    tickValueLabel->setGeometry(256, 218, 48, 22);
}

void SettingsDialog::loadSettings()
{
    // The dialog shows what is stored; nothing is put in force until OK or
    // Apply.
    const GameSettings s = Settings().load();
    for (const auto &[box, field] : switches_)
        box->setChecked(s.*field);
    const int timeIndex = TimeIndexOfSeconds(s.timeAllowed);
    timeList->setCurrentIndex(timeIndex);
    clockPreview->setValue(SecondsOfTimeIndex(timeIndex));
    tickSlider->setValue(s.timerInterval);
    tickValueLabel->setText(QString::number(tickSlider->value()));
    targetEdits[0]->setText(QString::number(s.lowestTarget));
    targetEdits[1]->setText(QString::number(s.highestTarget));
    foundOnlyBox->setEnabled(s.reachableTargetsOnly);
}

bool SettingsDialog::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate)
        shownOnce = true;
    return QDialog::event(e);
}

void SettingsDialog::showEvent(QShowEvent *e)
{
    // Without a window manager no activation may ever arrive; being shown
    // is enough for the time list to move the preview.
    shownOnce = true;
    QDialog::showEvent(e);
}

void SettingsDialog::tabChanged(int index)
{
    if (index < 0 || index > kPages - 1)
        return;
    for (int i = 0; i < kPages; ++i) {
        if (i == index)
            continue;
        pages[i]->hide();
        pages[i]->setFrameShape(QFrame::NoFrame);
    }
    pages[index]->setFrameShape(QFrame::Box);
    pages[index]->show();
    pages[index]->raise();
}

void SettingsDialog::timeChosen()
{
    if (!shownOnce)
        return;
    const int index = timeList->currentIndex();
    if (index >= 0)
        clockPreview->setValue(timeList->itemText(index).toInt());
}

bool SettingsDialog::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(e)->reason();
        // Only a move to another control of this window is checked: a message
        // box or another window taking the focus is not.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            for (int i = 0; i < 2; ++i)
                if (watched == targetEdits[i])
                    // After the focus has moved, so that a message box does
                    // not open in the middle of the click that moved it.
                    QTimer::singleShot(0, this, [this, i] { validateTargetEdit(i); });
        }
    }
    return QDialog::eventFilter(watched, e);
}

void SettingsDialog::validateTargetEdit(int index)
{
    if (!isVisible())
        return;
    QLineEdit *box = targetEdits[index];
    const std::string_view fallback = index == 0 ? kDefaultLowest : kDefaultHighest;
    if (TargetNumber(box->text().toStdString()) == 0) {
        box->setText(FromView(fallback));
        box->setFocus();
        return;
    }
    if (index == 1 && !TargetRangeValid(TargetNumber(targetEdits[0]->text().toStdString()),
                                        TargetNumber(targetEdits[1]->text().toStdString()))) {
        showRangeMessage();
        box->setText(FromView(kDefaultHighest));
        box->setFocus();
    }
}

bool SettingsDialog::checkTargetRange()
{
    targetEdits[0]->setText(
        QString::fromStdString(RefilledTarget(targetEdits[0]->text().toStdString(), kDefaultLowest)));
    targetEdits[1]->setText(
        QString::fromStdString(RefilledTarget(targetEdits[1]->text().toStdString(), kDefaultHighest)));
    if (TargetRangeValid(TargetNumber(targetEdits[0]->text().toStdString()),
                         TargetNumber(targetEdits[1]->text().toStdString())))
        return true;
    showRangeMessage();
    targetEdits[1]->setText(FromView(kDefaultHighest));
    targetEdits[1]->setFocus();
    return false;
}

void SettingsDialog::showRangeMessage()
{
    ShowInformation(this, tr("The Lowest value must be less than the Highest value."), tr("Invalid values."));
}

bool SettingsDialog::apply()
{
    // The boxes' own checks run only when the focus leaves them, so OK or
    // Apply may come while a box still holds an empty, 0 or inverted value:
    // then nothing is stored.
    if (!checkTargetRange())
        return false;
    // Text typed into the list's edit field that names no entry is not a
    // time: the entry last chosen stands, and the field shows it again.
    const int index = selectedTimeIndex();
    timeList->setCurrentIndex(index);
    timeList->setEditText(timeList->itemText(index));

    for (const auto &[box, field] : switches_)
        settings_.*field = box->isChecked();
    settings_.timeAllowed = static_cast<int16_t>(SecondsOfTimeIndex(index));
    settings_.timerInterval = static_cast<int16_t>(tickSlider->value());
    settings_.lowestTarget = static_cast<int16_t>(TargetNumber(targetEdits[0]->text().toStdString()));
    settings_.highestTarget = static_cast<int16_t>(TargetNumber(targetEdits[1]->text().toStdString()));
    Settings().store(settings_);
    return true;
}

int SettingsDialog::selectedTimeIndex() const
{
    const int index = timeList->currentIndex();
    return index >= 0 ? index : lastTimeIndex_;
}

void SettingsDialog::buttonClicked(int index)
{
    if (index == 0) {
        reject();
        return;
    }
    // Both pages are stored, whichever is showing: a change made on one page
    // and confirmed from the other is not lost.
    if (!apply())
        return; // the message was shown; the dialog stays open with nothing stored
    emit applied(settings_);
    if (index == 1)
        accept();
}
