// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// SettingsDialog, the settings dialog: the target range and the switches for
// solvable deals (Difficulty page), the time allowed, the clock tick, the
// seconds display and the music (Timing page), behind a tab strip. A third
// page, General, exists but its tab is never shown. Opening the dialog,
// paging and Cancel change nothing; OK and Apply store both pages and tell
// the settings now in force (applied()).

#include "core/gameclock.h"
#include "core/settings.h"

#include <QDialog>

#include <array>
#include <utility>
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

    // The settings in force as the dialog leaves them: those it was given,
    // then what each OK or Apply stored.
    const GameSettings &settings() const { return settings_; }

    // Fills the controls from the settings store.
    void loadSettings();
    // Stores both pages, each value by its rule. Refuses an inverted target
    // range (message, stores nothing) and returns false then.
    bool apply();

    // The buttons' click: 0 Cancel, 1 OK, 2 Apply.
    void buttonClicked(int index);
    void tabChanged(int index);

    // -- Controls. The tab strip, the clock preview and the buttons are
    // placed from the window definition's "LightTab1", "cptest" and
    // "ButtonEx1" entries.
    TabStrip *tabs = nullptr;
    std::array<QFrame *, 3> pages{};
    QGroupBox *targetGroup = nullptr;
    std::array<QLabel *, 2> targetLabels{};
    std::array<QLineEdit *, 2> targetEdits{};
    // Only targets the six numbers can reach; the second, only meaningful
    // with the first, is disabled while the first is clear.
    QCheckBox *reachableOnlyBox = nullptr;
    QCheckBox *foundOnlyBox = nullptr;
    QLabel *timeLabel = nullptr;
    QComboBox *timeList = nullptr;
    QLabel *musicNoteLabel = nullptr;
    QScrollBar *tickSlider = nullptr;
    QLabel *tickValueLabel = nullptr;
    QLabel *tickHintLabel = nullptr;
    QCheckBox *showSecondsBox = nullptr;
    QCheckBox *noSoundsBox = nullptr;
    ClockGauge *clockPreview = nullptr;
    std::array<ButtonEx *, 3> buttons{};

    // True once the dialog has been shown or activated. Until then the time
    // list's selection (made by loadSettings) leaves the preview alone.
    bool shownOnce = false;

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
    void timeChosen();
    // The focus-loss check of target box `index`.
    void validateTargetEdit(int index);
    // Refills an empty or 0 box; the check that the lowest is not above the
    // highest, with its message. False when the range was refused.
    bool checkTargetRange();
    // The message that the lowest target is above the highest.
    void showRangeMessage();
    int selectedTimeIndex() const;

    GameSettings settings_;
    int lastTimeIndex_ = 0;
    // The check boxes, each with the setting it shows and sets.
    std::vector<std::pair<QCheckBox *, bool GameSettings::*>> switches_;
};
