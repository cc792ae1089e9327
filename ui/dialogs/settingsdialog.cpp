// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/settingsdialog.h"

#include "controls/button/buttonex.h"
#include "controls/gauge/clockgauge.h"
#include "controls/tabstrip/tabstrip.h"
#include "ui/dialogs/dialogservices.h"
#include "ui/dialogs/fittext.h"
#include "ui/dialogs/formcontrols.h"
#include "ui/dialogs/settingsvalues.h"
#include "ui/difficulty.h"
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
#include <memory>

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

    tabs_ = new TabStrip(this);
    if (!PlaceControl(*tabs_, form, "LightTab1", -1, QRect(3, 4, 328, 316)))
        tabs_->setNumberOfTabs(2);

    for (int i = 0; i < kPages; ++i) {
        pages_[i] = new QFrame(this);
        pages_[i]->setObjectName(DefinitionName("Frame1", i));
        // The page area inside the tab strip's frame, which starts 21 pixels
        // down (below the strip) and is two pixels thick.
        pages_[i]->setGeometry(tabs_->x() + 6, tabs_->y() + 26, tabs_->width() - 12, tabs_->height() - 32);
        pages_[i]->setFrameShape(i == 0 ? QFrame::Box : QFrame::NoFrame);
        pages_[i]->setVisible(i == 0);
    }
    buildDifficultyPage();
    buildTimingPage();

    clockPreview_ = new ClockGauge(pages_[kTimingPage]);
    PlaceControl(*clockPreview_, form, "cptest", -1, QRect(12, 18, 104, 92));
    // A translation longer than the time's label takes room towards the
    // preview, its text kept against the time list.
    if (const int wanted = timeLabel_->sizeHint().width(); wanted > timeLabel_->width()) {
        const QRect place = timeLabel_->geometry();
        const int left = std::max(clockPreview_->geometry().right() + 7, place.right() + 1 - wanted);
        timeLabel_->setGeometry(left, place.y(), place.right() + 1 - left, place.height());
        timeLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    // The window definition's captions, or these where it has none.
    static const char *const kCaptions[] = {"Cancel", "OK", "Apply"};
    for (int k = 0; k < 3; ++k) {
        buttons_[k] = new ButtonEx(this);
        if (!PlaceControl(*buttons_[k], form, "ButtonEx1", k, QRect(8 + 112 * k, 326, 100, 27)))
            buttons_[k]->setCaption(FormText(QString::fromLatin1(kCaptions[k])));
        connect(buttons_[k], &ButtonEx::Click, this, [this, k] { buttonClicked(k); });
    }

    connect(tabs_, &TabStrip::AfterTabChange, this, [this](int16_t index) { tabChanged(index); });
    connect(showSecondsBox_, &QCheckBox::toggled, this,
            [this](bool ticked) { clockPreview_->setShowValue(ticked); });
    connect(timeList_, &QComboBox::currentIndexChanged, this, &SettingsDialog::timeChosen);
    connect(tickSlider_, &QScrollBar::valueChanged, this,
            [this](int value) { tickValueLabel_->setText(QString::number(value)); });

    // Load: centre, captions, the time list, then the stored values.
    FitWrappedLabels(*this);
    // The tab strip frames the pages, however high their texts made them.
    int pagesBottom = 0;
    for (QFrame *page : pages_)
        pagesBottom = std::max(pagesBottom, page->y() + page->height());
    tabs_->resize(tabs_->width(), pagesBottom + 6 - tabs_->y());
    CentreForm(*this);
    // The window definition's captions of the tabs.
    static const char *const kTabCaptions[] = {" Difficulty ", " Timing ", " General "};
    for (int i = 0; i < kPages; ++i)
        tabs_->setCaption(i, FormText(QString::fromLatin1(kTabCaptions[i])));
    for (int i = 0; i < kTimeChoices; ++i)
        timeList_->addItem(QString::number(SecondsOfTimeIndex(i)));
    loadSettings();
}

SettingsDialog::~SettingsDialog() = default;

SettingsDialog::Binding SettingsDialog::bind(QCheckBox *box, bool GameSettings::*on)
{
    return {[box, on](const GameSettings &s) { box->setChecked(s.*on); },
            [box, on](GameSettings &s) { s.*on = box->isChecked(); }};
}

SettingsDialog::Binding SettingsDialog::bind(QComboBox *list, int16_t GameSettings::*seconds)
{
    // Text typed into the list's field that names no entry is not a time:
    // the entry last chosen stands, and the field shows it again.
    auto lastChosen = std::make_shared<int>(0);
    connect(list, &QComboBox::currentIndexChanged, list, [lastChosen](int index) {
        if (index >= 0)
            *lastChosen = index;
    });
    return {[list, seconds](const GameSettings &s) { list->setCurrentIndex(TimeIndexOfSeconds(s.*seconds)); },
            [list, seconds, lastChosen](GameSettings &s) {
                const int index = list->currentIndex() >= 0 ? list->currentIndex() : *lastChosen;
                list->setCurrentIndex(index);
                list->setEditText(list->itemText(index));
                s.*seconds = static_cast<int16_t>(SecondsOfTimeIndex(index));
            }};
}

SettingsDialog::Binding SettingsDialog::bind(QScrollBar *slider, int16_t GameSettings::*milliseconds)
{
    return {
        [slider, milliseconds](const GameSettings &s) { slider->setValue(s.*milliseconds); },
        [slider, milliseconds](GameSettings &s) { s.*milliseconds = static_cast<int16_t>(slider->value()); }};
}

SettingsDialog::Binding SettingsDialog::bind(QLineEdit *box, int16_t GameSettings::*target)
{
    return {[box, target](const GameSettings &s) { box->setText(QString::number(s.*target)); },
            [box, target](GameSettings &s) {
                s.*target = static_cast<int16_t>(TargetNumber(box->text().toStdString()));
            }};
}

SettingsDialog::Binding SettingsDialog::bind(QComboBox *list,
                                             std::optional<solver::Difficulty> GameSettings::*difficulty)
{
    return {[list, difficulty](const GameSettings &s) {
                list->setCurrentIndex(s.*difficulty ? static_cast<int>(*(s.*difficulty)) : 0);
            },
            [list, difficulty](GameSettings &s) {
                const int index = list->currentIndex();
                s.*difficulty = index >= 1 && index <= solver::kDifficultySteps
                                    ? std::optional(static_cast<solver::Difficulty>(index))
                                    : std::nullopt;
            }};
}

void SettingsDialog::buildDifficultyPage()
{
    QFrame *page = pages_[kDifficultyPage];
    targetGroup_ = new QGroupBox(tr("Target Number Properties:"), page);
    targetGroup_->setObjectName(DefinitionName("Frame2"));
    targetGroup_->setGeometry(12, 12, 292, 104);
    static const char *const kLabels[] = {QT_TR_NOOP("Lowest Value:"), QT_TR_NOOP("Highest Value:")};
    static const std::string_view kDefaults[] = {kDefaultLowest, kDefaultHighest};
    for (int i = 0; i < 2; ++i) {
        targetLabels_[i] = new QLabel(tr(kLabels[i]), targetGroup_);
        targetLabels_[i]->setObjectName(DefinitionName("Label3", i));
        targetLabels_[i]->setGeometry(20, 30 + 36 * i, 120, 22);
        targetEdits_[i] = new QLineEdit(FromView(kDefaults[i]), targetGroup_);
        targetEdits_[i]->setObjectName(DefinitionName("Text1", i));
        targetEdits_[i]->setGeometry(150, 30 + 36 * i, 56, 24);
        targetEdits_[i]->setAlignment(Qt::AlignCenter);
        targetEdits_[i]->setMaxLength(kTargetDigits);
        // Digits only, whether typed, pasted or dropped.
        targetEdits_[i]->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), targetEdits_[i]));
        targetEdits_[i]->installEventFilter(this);
    }
    bindings_.push_back(bind(targetEdits_[0], &GameSettings::lowestTarget));
    bindings_.push_back(bind(targetEdits_[1], &GameSettings::highestTarget));

    reachableOnlyBox_ = new QCheckBox(tr("Only targets that can be reached"), page);
    reachableOnlyBox_->setObjectName(QStringLiteral("reachableOnlyBox"));
    reachableOnlyBox_->setGeometry(20, 128, 284, 22);
    //: Goes on from "Only targets that can be reached", the box above it
    foundOnlyBox_ = new QCheckBox(tr("\u2026"
                                     "by the game's own search"),
                                  page);
    foundOnlyBox_->setObjectName(QStringLiteral("foundOnlyBox"));
    foundOnlyBox_->setGeometry(40, 154, 264, 22);
    foundOnlyBox_->setEnabled(false);
    // Disabled, its text would be drawn nearly in the page's own grey.
    QPalette palette = foundOnlyBox_->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, ToQColor(platform::GetSysColor(platform::kColorGrayText)));
    foundOnlyBox_->setPalette(palette);
    connect(reachableOnlyBox_, &QCheckBox::toggled, foundOnlyBox_, &QWidget::setEnabled);
    bindings_.push_back(bind(reachableOnlyBox_, &GameSettings::reachableTargetsOnly));
    bindings_.push_back(bind(foundOnlyBox_, &GameSettings::foundTargetsOnly));

    difficultyLabel_ = new QLabel(tr("Difficulty of the targets:"), page);
    difficultyLabel_->setObjectName(QStringLiteral("difficultyLabel"));
    difficultyLabel_->setGeometry(20, 188, 284, 22);
    difficultyLabel_->setWordWrap(true);
    difficultyList_ = new QComboBox(page);
    difficultyList_->setObjectName(QStringLiteral("difficultyList"));
    difficultyList_->setGeometry(40, 212, 180, 24);
    //: The first entry of the list of difficulties: the roll ends on any target
    difficultyList_->addItem(tr("Any difficulty"));
    for (int step = 1; step <= solver::kDifficultySteps; ++step)
        difficultyList_->addItem(DifficultyText(step));
    // As wide as its longest entry needs, within the page.
    difficultyList_->resize(std::clamp(difficultyList_->sizeHint().width(), 160, 264), 24);
    difficultyLabel_->setBuddy(difficultyList_);
    bindings_.push_back(bind(difficultyList_, &GameSettings::targetDifficulty));
}

void SettingsDialog::buildTimingPage()
{
    QFrame *page = pages_[kTimingPage];
    timeLabel_ = new QLabel(tr("Time allowed:"), page);
    timeLabel_->setObjectName(DefinitionName("Label1"));
    timeLabel_->setGeometry(132, 16, 90, 22);
    timeList_ = new QComboBox(page);
    timeList_->setObjectName(DefinitionName("Combo1"));
    timeList_->setGeometry(224, 16, 70, 24);
    timeList_->setEditable(true);
    timeList_->setInsertPolicy(QComboBox::NoInsert);
    bindings_.push_back(bind(timeList_, &GameSettings::timeAllowed));

    //: The seconds on the clock face. The text stands left of its box
    showSecondsBox_ = new QCheckBox(tr("Show Tarrowin Seconds "), page);
    showSecondsBox_->setObjectName(DefinitionName("Check1"));
    //: The text stands left of its box
    noSoundsBox_ = new QCheckBox(tr("Turn off sounds:"), page);
    noSoundsBox_->setObjectName(DefinitionName("Check2"));
    showSecondsBox_->setGeometry(122, 50, 182, 22);
    noSoundsBox_->setGeometry(122, 78, 182, 22);
    for (QCheckBox *box : {showSecondsBox_, noSoundsBox_})
        box->setLayoutDirection(Qt::RightToLeft); // the text on the left of the box
    bindings_.push_back(bind(showSecondsBox_, &GameSettings::showSeconds));
    bindings_.push_back(bind(noSoundsBox_, &GameSettings::noSounds));

    musicNoteLabel_ =
        new QLabel(tr("Please note that the Tarrowin music will only be audible during the last 30 "
                      "seconds of the Tarrowin."),
                   page);
    musicNoteLabel_->setObjectName(DefinitionName("Label2"));
    musicNoteLabel_->setGeometry(12, 120, 292, 36);
    musicNoteLabel_->setWordWrap(true);

    tickHintLabel_ =
        new QLabel(tr("Adjust the clock to synchronize with the music. Use the slider to slow down "
                      "or quicken the clock."),
                   page);
    tickHintLabel_->setObjectName(DefinitionName("Label5"));
    tickHintLabel_->setGeometry(12, 168, 292, 36);
    tickHintLabel_->setWordWrap(true);

    tickSlider_ = new QScrollBar(Qt::Horizontal, page);
    tickSlider_->setObjectName(DefinitionName("HS1"));
    tickSlider_->setGeometry(12, 220, 236, 18);
    tickSlider_->setRange(kTickSliderMin, kTickSliderMax);
    tickSlider_->setSingleStep(kTickSliderStep);
    tickSlider_->setPageStep(kTickSliderPage);
    tickSlider_->setValue(kTickSliderMin);
    tickValueLabel_ = new QLabel(QString::number(kTickSliderMin), page);
    tickValueLabel_->setObjectName(DefinitionName("Label4"));
    tickValueLabel_->setGeometry(256, 218, 48, 22);
    bindings_.push_back(bind(tickSlider_, &GameSettings::timerInterval));
}

void SettingsDialog::loadSettings()
{
    // The dialog shows what is stored; nothing is put in force until OK or
    // Apply. The controls' own signals bring along what follows them: the
    // preview's seconds, the tick's figure, the second switch's state.
    const GameSettings s = Settings().load();
    for (const Binding &binding : bindings_)
        binding.show(s);
    clockPreview_->setValue(s.timeAllowed);
}

bool SettingsDialog::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate)
        shownOnce_ = true;
    return QDialog::event(e);
}

void SettingsDialog::showEvent(QShowEvent *e)
{
    // Without a window manager no activation may ever arrive; being shown
    // is enough for the time list to move the preview.
    shownOnce_ = true;
    QDialog::showEvent(e);
}

void SettingsDialog::tabChanged(int index)
{
    if (index < 0 || index > kPages - 1)
        return;
    for (int i = 0; i < kPages; ++i) {
        if (i == index)
            continue;
        pages_[i]->hide();
        pages_[i]->setFrameShape(QFrame::NoFrame);
    }
    pages_[index]->setFrameShape(QFrame::Box);
    pages_[index]->show();
    pages_[index]->raise();
}

void SettingsDialog::timeChosen()
{
    if (!shownOnce_)
        return;
    const int index = timeList_->currentIndex();
    if (index >= 0)
        clockPreview_->setValue(timeList_->itemText(index).toInt());
}

bool SettingsDialog::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(e)->reason();
        // Only a move to another control of this window is checked: a message
        // box or another window taking the focus is not.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            for (int i = 0; i < 2; ++i)
                if (watched == targetEdits_[i])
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
    QLineEdit *box = targetEdits_[index];
    const std::string_view fallback = index == 0 ? kDefaultLowest : kDefaultHighest;
    if (TargetNumber(box->text().toStdString()) == 0) {
        box->setText(FromView(fallback));
        box->setFocus();
        return;
    }
    if (index == 1 && !TargetRangeValid(TargetNumber(targetEdits_[0]->text().toStdString()),
                                        TargetNumber(targetEdits_[1]->text().toStdString()))) {
        showRangeMessage();
        box->setText(FromView(kDefaultHighest));
        box->setFocus();
    }
}

bool SettingsDialog::checkTargetRange()
{
    targetEdits_[0]->setText(
        QString::fromStdString(RefilledTarget(targetEdits_[0]->text().toStdString(), kDefaultLowest)));
    targetEdits_[1]->setText(
        QString::fromStdString(RefilledTarget(targetEdits_[1]->text().toStdString(), kDefaultHighest)));
    if (TargetRangeValid(TargetNumber(targetEdits_[0]->text().toStdString()),
                         TargetNumber(targetEdits_[1]->text().toStdString())))
        return true;
    showRangeMessage();
    targetEdits_[1]->setText(FromView(kDefaultHighest));
    targetEdits_[1]->setFocus();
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
    for (const Binding &binding : bindings_)
        binding.take(settings_);
    Settings().store(settings_);
    return true;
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
