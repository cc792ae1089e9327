// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// SettingsDialog, the settings dialog: the target range (Difficulty page), the
// time allowed, the clock tick, the seconds display and the music (Timing
// page), behind a tab strip. A third page, General, exists but its tab is
// never shown. Cancel closes; OK and Apply store only the page that is
// showing and tell the settings now in force (applied()).

#include "core/gameclock.h"
#include "core/settings.h"

#include <QDialog>

#include <array>

class ClockGauge;
class ButtonEx;
class TabStrip;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollBar;

class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    // `inForce` are the game's settings; the dialog changes its copy of them.
    explicit SettingsDialog(QWidget *parent = nullptr, const GameSettings &inForce = Settings::builtIn());
    ~SettingsDialog() override;

    // The settings in force as the dialog leaves them: loading puts the time
    // allowed and the tick it shows in force, and every OK or Apply the page
    // it stored.
    const GameSettings &settings() const { return settings_; }

    // Fills the controls from the settings store.
    void Acquire_Settings();
    // Store and apply one page. Apply_Difficulty refuses an inverted range
    // (message, stores nothing) and returns false then.
    bool Apply_Difficulty();
    void Apply_Timing();
    void Apply_General();

    // The buttons' click: 0 Cancel, 1 OK, 2 Apply.
    void ButtonEx1_Click(int index);
    void LightTab1_AfterTabChange(int index);

    // -- Controls, named as in the window's design.
    TabStrip *LightTab1 = nullptr;
    std::array<QFrame *, 3> Frame1{};
    QGroupBox *Frame2 = nullptr;
    std::array<QLabel *, 2> Label3{};
    std::array<QLineEdit *, 2> Text1{};
    QLabel *Label1 = nullptr;
    QComboBox *Combo1 = nullptr;
    QLabel *Label2 = nullptr;
    QScrollBar *HS1 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QCheckBox *Check1 = nullptr;
    QCheckBox *Check2 = nullptr;
    ClockGauge *cptest = nullptr;
    std::array<ButtonEx *, 3> ButtonEx1{};

    // -1 once the dialog has been shown or activated. Until then the time
    // list's selection (made by Acquire_Settings) leaves the preview alone.
    Flag FormActive = kFalse;

signals:
    // OK or Apply stored a page; these are the settings now in force.
    void applied(const GameSettings &settings);

protected:
    bool event(QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void buildDifficultyPage();
    void buildTimingPage();
    void Combo1_Click();
    // The focus-loss check of target box `index`.
    void Text1_Validate(int index);
    // Refills an empty or 0 box; the check that the lowest is not above the
    // highest, with its message. False when the range was refused.
    bool CheckTargetRange();
    int selectedTimeIndex() const;

    GameSettings settings_;
    int lastTimeIndex_ = 0;
};

class MainWindow;

// Shows the settings dialog modally over the main window, which takes the
// settings it puts in force; it is destroyed when it closes.
void ShowSettingsDialog(MainWindow &window);
