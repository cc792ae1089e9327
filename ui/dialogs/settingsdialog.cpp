// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/settingsdialog.h"

#include "controls/button/buttonex.h"
#include "controls/gauge/clockgauge.h"
#include "controls/tabstrip/tabstrip.h"
#include "ui/dialogs/dialogservices.h"
#include "ui/dialogs/formcontrols.h"
#include "ui/dialogs/settingsvalues.h"
#include "ui/main/mainwindow.h"
#include "ui/screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QTimer>

namespace {

// Page indexes of the tab strip.
constexpr int kDifficultyPage = 0;
constexpr int kTimingPage = 1;
constexpr int kGeneralPage = 2;
constexpr int kPages = 3;

const QString kRangeMessage = QStringLiteral("The Lowest value must be less than the Highest value.");
const QString kRangeTitle = QStringLiteral("Invalid values.");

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

    LightTab1 = new TabStrip(this);
    if (!PlaceControl(*LightTab1, form, "LightTab1", -1, QRect(3, 4, 328, 316)))
        LightTab1->setNumberOfTabs(2);

    for (int i = 0; i < kPages; ++i) {
        Frame1[i] = new QFrame(this);
        // The page area inside the tab strip's frame, which starts 21 pixels
        // down (below the strip) and is two pixels thick.
        Frame1[i]->setGeometry(LightTab1->x() + 6, LightTab1->y() + 26, LightTab1->width() - 12,
                               LightTab1->height() - 32);
        Frame1[i]->setFrameShape(i == 0 ? QFrame::Box : QFrame::NoFrame);
        Frame1[i]->setVisible(i == 0);
    }
    buildDifficultyPage();
    buildTimingPage();

    cptest = new ClockGauge(Frame1[kTimingPage]);
    PlaceControl(*cptest, form, "cptest", -1, QRect(12, 18, 104, 92));

    static const char *const kCaptions[] = {"Cancel", "OK", "Apply"};
    for (int k = 0; k < 3; ++k) {
        ButtonEx1[k] = new ButtonEx(this);
        if (!PlaceControl(*ButtonEx1[k], form, "ButtonEx1", k, QRect(8 + 112 * k, 326, 100, 27)))
            ButtonEx1[k]->setCaption(QString::fromLatin1(kCaptions[k]));
        connect(ButtonEx1[k], &ButtonEx::Click, this, [this, k] { ButtonEx1_Click(k); });
    }

    connect(LightTab1, &TabStrip::AfterTabChange, this,
            [this](int16_t index) { LightTab1_AfterTabChange(index); });
    connect(Check1, &QCheckBox::toggled, this, [this](bool ticked) { cptest->setShowValue(ticked); });
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            lastTimeIndex_ = index;
        Combo1_Click();
    });
    connect(HS1, &QScrollBar::valueChanged, this,
            [this](int value) { Label4->setText(QString::number(value)); });

    // Load: centre, captions, the time list, then the stored values.
    CentreForm(*this);
    static const char *const kTabCaptions[] = {" Difficulty ", " Timing ", " General "};
    for (int i = 0; i < kPages; ++i)
        LightTab1->setCaption(i, QString::fromLatin1(kTabCaptions[i]));
    for (int i = 0; i < kTimeChoices; ++i)
        Combo1->addItem(QString::number(SecondsOfTimeIndex(i)));
    Acquire_Settings();
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::buildDifficultyPage()
{
    QFrame *page = Frame1[kDifficultyPage];
    Frame2 = new QGroupBox(QStringLiteral("Target Number Properties:"), page);
    Frame2->setGeometry(12, 12, 292, 104);
    static const char *const kLabels[] = {"Lowest Value:", "Highest Value:"};
    static const std::string_view kDefaults[] = {kDefaultLowest, kDefaultHighest};
    for (int i = 0; i < 2; ++i) {
        Label3[i] = new QLabel(QString::fromLatin1(kLabels[i]), Frame2);
        Label3[i]->setGeometry(20, 30 + 36 * i, 120, 22);
        Text1[i] = new QLineEdit(FromView(kDefaults[i]), Frame2);
        Text1[i]->setGeometry(150, 30 + 36 * i, 56, 24);
        Text1[i]->setAlignment(Qt::AlignCenter);
        Text1[i]->setMaxLength(kTargetDigits);
        // Digits only, whether typed, pasted or dropped.
        Text1[i]->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Text1[i]));
        Text1[i]->installEventFilter(this);
    }
}

void SettingsDialog::buildTimingPage()
{
    QFrame *page = Frame1[kTimingPage];
    Label1 = new QLabel(QStringLiteral("Time allowed:"), page);
    Label1->setGeometry(132, 16, 90, 22);
    Combo1 = new QComboBox(page);
    Combo1->setGeometry(224, 16, 70, 24);
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);

    Check1 = new QCheckBox(QStringLiteral("Show Tarrowin Seconds "), page);
    Check2 = new QCheckBox(QStringLiteral("Turn off sounds:"), page);
    Check1->setGeometry(122, 50, 182, 22);
    Check2->setGeometry(122, 78, 182, 22);
    for (QCheckBox *box : {Check1, Check2})
        box->setLayoutDirection(Qt::RightToLeft); // the text on the left of the box

    Label2 = new QLabel(
        QStringLiteral("Please note that the Tarrowin music will only be audible during the last 30 "
                       "seconds of the Tarrowin."),
        page);
    Label2->setGeometry(12, 120, 292, 36);
    Label2->setWordWrap(true);

    Label5 = new QLabel(
        QStringLiteral("Adjust the clock to synchronize with the music. Use the slider to slow down "
                       "or quicken the clock."),
        page);
    Label5->setGeometry(12, 168, 292, 36);
    Label5->setWordWrap(true);

    HS1 = new QScrollBar(Qt::Horizontal, page);
    HS1->setGeometry(12, 220, 236, 18);
    HS1->setRange(kTickSliderMin, kTickSliderMax);
    HS1->setSingleStep(kTickSliderStep);
    HS1->setPageStep(kTickSliderPage);
    HS1->setValue(kTickSliderMin);
    Label4 = new QLabel(QString::number(kTickSliderMin), page);
    Label4->setGeometry(256, 218, 48, 22);
}

void SettingsDialog::Acquire_Settings()
{
    const DialogSettings s = Settings().loadForDialog();
    // Loading puts the time and the tick it shows in force, as it always has.
    settings_.timeAllowed = static_cast<int16_t>(SecondsOfTimeIndex(s.timeIndex));
    settings_.timerInterval = static_cast<int16_t>(s.timerInterval);
    Check1->setChecked(s.showSeconds);
    Combo1->setCurrentIndex(s.timeIndex);
    cptest->setValue(settings_.timeAllowed);
    Check2->setChecked(s.noSounds);
    HS1->setValue(s.timerInterval);
    Label4->setText(QString::number(HS1->value()));
    Text1[0]->setText(QString::number(s.lowestTarget));
    Text1[1]->setText(QString::number(s.highestTarget));
}

bool SettingsDialog::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate)
        FormActive = kTrue;
    return QDialog::event(e);
}

void SettingsDialog::showEvent(QShowEvent *e)
{
    // Without a window manager no activation may ever arrive; being shown
    // is enough for the time list to move the preview.
    FormActive = kTrue;
    QDialog::showEvent(e);
}

void SettingsDialog::LightTab1_AfterTabChange(int index)
{
    if (index < 0 || index > kPages - 1)
        return;
    for (int i = 0; i < kPages; ++i) {
        if (i == index)
            continue;
        Frame1[i]->hide();
        Frame1[i]->setFrameShape(QFrame::NoFrame);
    }
    Frame1[index]->setFrameShape(QFrame::Box);
    Frame1[index]->show();
    Frame1[index]->raise();
}

void SettingsDialog::Combo1_Click()
{
    if (FormActive != kTrue)
        return;
    const int index = Combo1->currentIndex();
    if (index >= 0)
        cptest->setValue(Combo1->itemText(index).toInt());
}

bool SettingsDialog::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(e)->reason();
        // Only a move to another control of this window is checked: a message
        // box or another window taking the focus is not.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            for (int i = 0; i < 2; ++i)
                if (watched == Text1[i])
                    // After the focus has moved, so that a message box does
                    // not open in the middle of the click that moved it.
                    QTimer::singleShot(0, this, [this, i] { Text1_Validate(i); });
        }
    }
    return QDialog::eventFilter(watched, e);
}

void SettingsDialog::Text1_Validate(int index)
{
    if (!isVisible())
        return;
    QLineEdit *box = Text1[index];
    const std::string_view fallback = index == 0 ? kDefaultLowest : kDefaultHighest;
    if (TargetNumber(box->text().toStdString()) == 0) {
        box->setText(FromView(fallback));
        box->setFocus();
        return;
    }
    if (index == 1 && !TargetRangeValid(TargetNumber(Text1[0]->text().toStdString()),
                                        TargetNumber(Text1[1]->text().toStdString()))) {
        ShowInformation(this, kRangeMessage, kRangeTitle);
        box->setText(FromView(kDefaultHighest));
        box->setFocus();
    }
}

bool SettingsDialog::CheckTargetRange()
{
    Text1[0]->setText(QString::fromStdString(RefilledTarget(Text1[0]->text().toStdString(), kDefaultLowest)));
    Text1[1]->setText(
        QString::fromStdString(RefilledTarget(Text1[1]->text().toStdString(), kDefaultHighest)));
    if (TargetRangeValid(TargetNumber(Text1[0]->text().toStdString()),
                         TargetNumber(Text1[1]->text().toStdString())))
        return true;
    ShowInformation(this, kRangeMessage, kRangeTitle);
    Text1[1]->setText(FromView(kDefaultHighest));
    Text1[1]->setFocus();
    return false;
}

bool SettingsDialog::Apply_Difficulty()
{
    // The boxes' own checks run only when the focus leaves them, so OK or
    // Apply may come while a box still holds an empty, 0 or inverted value.
    if (!CheckTargetRange())
        return false;
    settings_.lowestTarget = static_cast<int16_t>(TargetNumber(Text1[0]->text().toStdString()));
    settings_.highestTarget = static_cast<int16_t>(TargetNumber(Text1[1]->text().toStdString()));
    Settings().storeDifficulty(settings_.lowestTarget, settings_.highestTarget);
    return true;
}

int SettingsDialog::selectedTimeIndex() const
{
    const int index = Combo1->currentIndex();
    return index >= 0 ? index : lastTimeIndex_;
}

void SettingsDialog::Apply_Timing()
{
    // Text typed into the list's edit field that names no entry is not a
    // time: the entry last chosen stands, and the field shows it again.
    const int index = selectedTimeIndex();
    Combo1->setCurrentIndex(index);
    Combo1->setEditText(Combo1->itemText(index));
    Settings().storeTiming(Check1->isChecked(), index, Check2->isChecked(), HS1->value());
    settings_.showSeconds = Check1->isChecked();
    settings_.timeAllowed = static_cast<int16_t>(SecondsOfTimeIndex(index));
    settings_.noSounds = Check2->isChecked();
    settings_.timerInterval = static_cast<int16_t>(HS1->value());
}

void SettingsDialog::Apply_General()
{
    // The General page has no settings.
}

void SettingsDialog::ButtonEx1_Click(int index)
{
    if (index == 0) {
        reject();
        return;
    }
    bool stored = true;
    switch (LightTab1->ActiveTab()) {
    case kDifficultyPage:
        stored = Apply_Difficulty();
        break;
    case kTimingPage:
        Apply_Timing();
        break;
    case kGeneralPage:
        Apply_General();
        break;
    default:
        break;
    }
    if (!stored)
        return; // the message was shown; the dialog stays open with nothing stored
    emit applied(settings_);
    if (index == 1)
        accept();
}

void ShowSettingsDialog(MainWindow &window)
{
    SettingsDialog dialog(&window, window.game().settings());
    window.applySettings(dialog.settings());
    QObject::connect(&dialog, &SettingsDialog::applied, &window, &MainWindow::applySettings);
    dialog.exec();
}
