// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// SettingsDialog, the settings dialog: the target range, the switches for
// solvable deals and the difficulty of the targets (Difficulty page), the time allowed, the clock tick, the
// seconds display and the music (Timing page), behind a tab strip. A third
// page, General, exists but its tab is never shown. Opening the dialog,
// paging and Cancel change nothing; OK and Apply store both pages and tell
// the settings now in force (applied()).
//
// Every control that shows a setting is bound to its field of GameSettings
// (bindings_): loading and storing are loops over the bindings. The
// controls carry the names of the dialog's window definition ("Text1(0)",
// "Combo1", "HS1", "ButtonEx1(1)", ...).

#include "core/settings.h"

#include <QDialog>

#include <array>
#include <functional>
#include <vector>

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

signals:
    // OK or Apply stored both pages; these are the settings now in force.
    void applied(const GameSettings &settings);

protected:
    bool event(QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    // A control bound to the setting it shows: `show` puts the setting into
    // the control, `take` the control's value into the setting. One kind of
    // binding per kind of control.
    struct Binding
    {
        std::function<void(const GameSettings &)> show;
        std::function<void(GameSettings &)> take;
    };
    // A check box: ticked while the switch is on.
    static Binding bind(QCheckBox *box, bool GameSettings::*on);
    // The time list: the entry of the time allowed, in seconds.
    static Binding bind(QComboBox *list, int16_t GameSettings::*seconds);
    // The tick slider: its position, in milliseconds.
    static Binding bind(QScrollBar *slider, int16_t GameSettings::*milliseconds);
    // A target box: the target in digits.
    static Binding bind(QLineEdit *box, int16_t GameSettings::*target);
    // The difficulty list: any difficulty first, then the steps of the
    // scale, easiest first.
    static Binding bind(QComboBox *list, std::optional<solver::Difficulty> GameSettings::*difficulty);

    void buildDifficultyPage();
    void buildTimingPage();
    // Fills the controls from the settings store.
    void loadSettings();
    // Stores both pages, each value by its rule. Refuses an inverted target
    // range (message, stores nothing) and returns false then.
    bool apply();
    // The buttons' click: 0 Cancel, 1 OK, 2 Apply.
    void buttonClicked(int index);
    void tabChanged(int index);
    void timeChosen();
    // The focus-loss check of target box `index`.
    void validateTargetEdit(int index);
    // Refills an empty or 0 box; the check that the lowest is not above the
    // highest, with its message. False when the range was refused.
    bool checkTargetRange();
    // The message that the lowest target is above the highest.
    void showRangeMessage();

    // The tab strip, the clock preview and the buttons are placed from the
    // window definition's "LightTab1", "cptest" and "ButtonEx1" entries.
    TabStrip *tabs_ = nullptr;
    std::array<QFrame *, 3> pages_{};
    QGroupBox *targetGroup_ = nullptr;
    std::array<QLabel *, 2> targetLabels_{};
    std::array<QLineEdit *, 2> targetEdits_{};
    // Only targets the six numbers can reach; the second, only meaningful
    // with the first, is disabled while the first is clear.
    QCheckBox *reachableOnlyBox_ = nullptr;
    QCheckBox *foundOnlyBox_ = nullptr;
    // The difficulty of the targets the roll ends on.
    QLabel *difficultyLabel_ = nullptr;
    QComboBox *difficultyList_ = nullptr;
    QLabel *timeLabel_ = nullptr;
    QComboBox *timeList_ = nullptr;
    QLabel *musicNoteLabel_ = nullptr;
    QScrollBar *tickSlider_ = nullptr;
    QLabel *tickValueLabel_ = nullptr;
    QLabel *tickHintLabel_ = nullptr;
    QCheckBox *showSecondsBox_ = nullptr;
    QCheckBox *noSoundsBox_ = nullptr;
    ClockGauge *clockPreview_ = nullptr;
    std::array<ButtonEx *, 3> buttons_{};

    std::vector<Binding> bindings_;
    GameSettings settings_;
    // True once the dialog has been shown or activated. Until then the time
    // list's selection (made by loadSettings) leaves the preview alone.
    bool shownOnce_ = false;
};
