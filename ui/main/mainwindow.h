// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window, captioned "The Kelvaro": the menu bar and the game's
// keys, and on its client area three parts (ui/main): the board of tiles
// with its START button (TileBoard), the target, the number slots and the
// clock face (TargetAndClock), and the answer button, status line, answer
// list and answer entry (AnswerPanel).
//
// The window owns one Game (core/game.h), which owns its round and its
// time. The window creates its parts and helpers, connects what the player
// does to the game and what the game reports to the parts, and lays the
// parts out from its client area's size. It keeps no game state and no
// game timers of its own. Its helpers: WindowMode (full screen, or a normal
// window on F11), Music (decoded and played when the game asks), the record
// of rounds the game keeps its rounds in, and the dialogs of its menu, each
// opened without a loop of its own and answering when it closes.

#include "core/game.h"
#include "core/settings.h"
#include "platform/sound.h"
#include "records/roundrecorder.h"
#include "ui/main/layout.h"
#include "ui/main/music.h"

#include <QDialog>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class AnswerPanel;
class QtTimeSource;
class TargetAndClock;
class TileBoard;
class WindowMode;

class MainWindow;

// The dialogs the menu opens. Each hook makes its dialog with the window as
// its parent and connects what the dialog reports (settings applied, a
// manual setup chosen) to the window; the window opens it window-modal,
// gives the keyboard back when it closes, and deletes it. An unset hook
// does nothing.
struct MainWindowDialogs
{
    std::function<QDialog *(MainWindow &)> settings;
    std::function<QDialog *(MainWindow &)> manualSetup;
    std::function<QDialog *(MainWindow &)> code; // "Play a code..."
    std::function<QDialog *(MainWindow &)> about;
    std::function<QDialog *(MainWindow &)> statistics;
};

class MainWindow : public QMainWindow, private GameListener
{
    Q_OBJECT

public:
    // The game runs with `settings` on `time` (the window's own event-loop
    // time when none is given). The sound goes to `sound`, or to the audio
    // device when none is given.
    explicit MainWindow(const GameSettings &settings = Settings::builtIn(),
                        std::unique_ptr<platform::SoundOutput> sound = nullptr, TimeSource *time = nullptr);
    ~MainWindow() override;

    void setDialogs(MainWindowDialogs dialogs);
    // Where each finished round is recorded (and what was played before is
    // read); empty (the default) records nothing.
    void setRoundsFile(const std::string &path);
    // Waits until the rounds finished so far are written.
    void flushRounds() { rounds_.flush(); }
    // Why the last round written could not be kept in the record; nothing
    // when it was.
    std::optional<platform::FileProblem> roundsProblem() const { return rounds_.lastProblem(); }

    // Puts new settings in force (the settings dialog's OK and Apply).
    void applySettings(const GameSettings &settings);
    // A manual setup chosen in its dialog replaces the round.
    void applyManualSetup(const ManualSetup &setup);
    // Today's game, or the round of a game code, replaces the round; false
    // when a roll or a search does not let it now.
    bool playToday();
    bool playCode(const std::array<int32_t, kSlotCount> &numbers, int32_t target);
    // The dialog open from the menu, if any.
    QDialog *openDialog() const { return openDialog_; }

    // Lays the controls out for the client area's size. The window does it
    // itself whenever that size changes; a window that is not shown (the
    // previews) asks for it once its size is set.
    void layOut();
    // The layout last applied, in twips.
    const Layout &controlLayout() const { return layout_; }

    // The client area never gets smaller than this.
    static constexpr QSize kMinimumClientSize{640, 480};

    // Shows the window full screen, or as a normal window at the placement's
    // size and place (maximised the first time, when it has no size yet).
    void showInMode(const WindowPlacement &placement);
    // F11: between full screen and a normal window.
    void toggleFullScreen();
    // The mode, and the normal window's size and place as they are now.
    WindowPlacement placement() const;

    Game &game() { return *game_; }
    const Game &game() const { return *game_; }
    Music &music() { return music_; }

signals:
    // The mode changed (F11) or the window closes: the placement to keep.
    void placementChanged(const WindowPlacement &placement);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // GameListener
    void changed(const GameView &view) override;
    void answersCleared() override;
    void answersAdded(const std::vector<std::string> &answers) override;
    void answerChecked(const solver::AnswerCheck &check, AnswerCount count) override;
    void focusMoved(Focus focus) override;
    void musicStarted() override { music_.play(); }
    void musicStopped() override { music_.stop(); }

    void createParts();
    void createMenu();
    void createKeys();
    // What the player did.
    void tilePicked(int tile);
    void tileKey(int tile, int key);
    void startPressed();
    void shareResult();

    // The keyboard: where it is, and moving it.
    Focus currentFocus() const;
    void applyFocus(Focus focus);

    // Opens a dialog the menu asked for; see MainWindowDialogs.
    void openMenuDialog(const std::function<QDialog *(MainWindow &)> &make);
    void dialogClosed();

    // The layout again, for another screen or scale.
    void screenChanged();

    Music music_;
    std::unique_ptr<QtTimeSource> ownTime_;
    WindowMode *mode_ = nullptr;
    TileBoard *board_ = nullptr;
    TargetAndClock *targetAndClock_ = nullptr;
    AnswerPanel *answerPanel_ = nullptr;
    // The menu entries that replace the round, offered when it may be.
    std::vector<QAction *> newRoundActions_;

    MainWindowDialogs dialogs_;
    QPointer<QDialog> openDialog_;
    Focus focusBeforeDialog_;

    Layout layout_;
    QSize laidOutFor_; // the area the layout was last worked out for
    bool watchingScreen_ = false;

    records::RoundRecorder rounds_;
    std::unique_ptr<Game> game_; // last: ends first, so its workers stop before the widgets go
};
