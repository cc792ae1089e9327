// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window, captioned "The Kelvaro": the board of number tiles, the
// six number slots, the target display, the clock face, the game and answer
// buttons, the search status and the answer list, and the menu bar.
//
// The window owns one Game (core/game.h). It forwards the player's clicks to
// the game and shows what the game reports through GameListener; it never
// reads game state back out of a widget. Three timers drive the game: the
// target roll, the clock, and a frame timer that takes the search worker's
// answers and progress at most once per frame while a search runs.

#include "controls/button/buttonex.h"
#include "core/board.h"
#include "core/game.h"
#include "core/layout.h"
#include "core/settings.h"
#include "platform/sound.h"
#include "ui/main/roundrecorder.h"

#include <QByteArray>
#include <QImage>
#include <QMainWindow>

#include <array>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;
class AnswerEntry;
class ClockGauge;
class GradientBox;

// Six numbers and a target chosen in the manual setup.
struct ManualSetup
{
    std::array<int32_t, kSlotCount> numbers{};
    int32_t target = 0;
};

// The dialogs the menu opens; an unset hook does nothing. They run modally
// and give their results back; the window applies them through the game.
struct MainWindowDialogs
{
    // The settings dialog. Settings it applies reach the window through
    // MainWindow::applySettings.
    std::function<void()> showSettings;
    // The manual setup: the numbers and target chosen, or nothing when it
    // was closed without confirming.
    std::function<std::optional<ManualSetup>()> showManualSetup;
    std::function<void()> showAbout;
    std::function<void()> showStatistics;
};

class MainWindow : public QMainWindow, private GameListener
{
    Q_OBJECT

public:
    // The game runs with `settings`. The sound goes to `sound`, or to the
    // audio device when none is given.
    explicit MainWindow(const GameSettings &settings = Settings::builtIn(),
                        std::unique_ptr<platform::SoundOutput> sound = nullptr);
    ~MainWindow() override;

    void setDialogs(MainWindowDialogs dialogs);
    // Where each finished round is recorded; empty (the default) records
    // nothing.
    void setRoundsFile(const std::string &path);
    // Waits until the rounds finished so far are written.
    void flushRounds() { recorder_.flush(); }
    // Puts new settings in force: the game's, the clock's tick and the clock
    // face's seconds display.
    void applySettings(const GameSettings &settings);

    // Lays the controls out for the client area's size. The window does it
    // itself whenever that size changes; a window that is not shown (the
    // previews) asks for it once its size is set.
    void layOut();

    // The client area never gets smaller than this.
    static constexpr QSize kMinimumClientSize{640, 480};

    // Shows the window full screen, or as a normal window at the placement's
    // size and place (maximised the first time, when it has no size yet).
    void showInMode(const WindowPlacement &placement);
    // F11: between full screen and a normal window.
    void toggleFullScreen();
    // The mode, and the normal window's size and place as they are now.
    WindowPlacement placement() const;

    // -- Input, as the widgets deliver it
    void tileClicked(int tile);
    void startClicked();
    void answerClicked();
    void manualSetupChosen();
    // One tick of the clock timer.
    void clockTicked();
    // The player's answer: checks the entry's text.
    void checkClicked();
    // A click on slot `slot` puts its number into the answer.
    void slotClicked(int slot);

    // -- Widgets
    GradientBox *numbersPanel_ = nullptr; // the slots and the target panel
    GradientBox *targetPanel_ = nullptr;  // the frame round the target
    QWidget *targetScreen_ = nullptr;     // the black screen behind the target
    QLabel *targetDisplay_ = nullptr;
    std::array<QLabel *, kSlotCount> slots_{};
    QLabel *instructions_ = nullptr;
    std::array<ButtonEx *, kTileCount> tiles_{};
    QPushButton *startButton_ = nullptr;
    QPushButton *answerButton_ = nullptr;
    QLabel *statusLabel_ = nullptr;
    QListWidget *answerList_ = nullptr;
    AnswerEntry *answerEntry_ = nullptr;
    ClockGauge *clockFace_ = nullptr;
    QTimer *clockTimer_ = nullptr;
    QTimer *rollTimer_ = nullptr;
    QTimer *frameTimer_ = nullptr;
    QAction *exitAction_ = nullptr;
    QAction *settingsAction_ = nullptr;
    QAction *manualSetupAction_ = nullptr;
    QAction *aboutAction_ = nullptr;
    QAction *statisticsAction_ = nullptr;
    // Keys of the game that have no menu entry.
    QAction *startKey_ = nullptr;   // START / STOP / PLAY AGAIN
    QAction *answerKey_ = nullptr;  // Show Answer(s) / Stop Search
    QAction *newGameKey_ = nullptr; // PLAY AGAIN, where it is offered
    QAction *pickSmallKey_ = nullptr;
    QAction *pickLargeKey_ = nullptr;
    QAction *fullScreenKey_ = nullptr;

    Game &game() { return game_; }
    const Game &game() const { return game_; }
    bool rolling() const { return game_.rolling(); }
    bool searching() const { return game_.searching(); }

    // The layout last applied, in twips.
    const Layout &controlLayout() const { return layout_; }
    // The design sizes and the title bar height the layout uses.
    static DesignSizes designSizes();
    static constexpr int kCaptionHeightPx = 18;
    // The decoded music; null when it could not be decoded. Decoding starts
    // on its own thread when a game is started (or here, if nothing has
    // started it yet); this waits for it.
    const platform::PcmAudio *music();
    // How long decoding the music took, in milliseconds (waits for it).
    double musicDecodeMs();

signals:
    // The mode changed (F11) or the window closes: the placement to keep.
    void placementChanged(const WindowPlacement &placement);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // GameListener
    void dealt() override;
    void tileTaken(int tile) override;
    void slotsChanged(const std::array<int32_t, kSlotCount> &numbers) override;
    void boardCleared() override;
    void phaseChanged(GamePhase phase) override;
    void targetChanged(std::optional<int32_t> target) override;
    void clockChanged(int16_t face) override;
    void musicStarted() override;
    void musicStopped() override;
    void answersCleared() override;
    void answersAdded(const std::vector<std::string> &answers) override;
    void searchStatusChanged(const std::string &text) override;
    void roundFinished(const FinishedRound &round) override;

    void createControls();
    void createTiles(const QString &definitionFile);
    void showWindowed();
    // The layout again on the next resize or now, for another screen or scale.
    void screenChanged();
    void loadMusic();
    void rollStep();
    void frame();
    void updateManualSetupAction();
    void createKeys();
    // The keyboard: arrows among the tiles, Space or Return to pick one.
    bool tileKey(int tile, int key);
    void pickFirstOnBoard(int from, int to);
    // Focus to the tile nearest `tile` still on the board, or to START once
    // the board is clear.
    void focusNearTile(int tile);
    void focusForPhase(GamePhase phase);
    // Accessible names that follow the game.
    void updateTargetName();
    void updateClockName();
    void updateSlots();
    void answerTextChanged();
    // The best-possible line, worked out off this thread once per round.
    void requestBestPossible();
    void collectBestPossible();
    // Runs a menu's dialog; a close that comes while it runs deletes the
    // window only after it has returned.
    void runDialog(const std::function<void()> &dialog);

    MainWindowDialogs dialogs_;
    std::unique_ptr<platform::SoundOutput> sound_;
    struct DecodedMusic
    {
        std::shared_ptr<const platform::PcmAudio> pcm;
        double ms = 0;
    };
    const DecodedMusic &decodedMusic();
    QByteArray musicData_;
    std::shared_future<DecodedMusic> music_;
    Layout layout_;
    QSize laidOutFor_; // the area the layout was last worked out for
    WindowPlacement placement_;
    bool watchingScreen_ = false;
    std::array<bool, kSlotCount> usedSlots_{};
    std::future<std::string> bestPossible_;
    bool bestRequested_ = false;
    QTimer *bestTimer_ = nullptr;
    RoundRecorder recorder_;
    bool inDialog_ = false;
    bool closing_ = false;
    Game game_; // last: destroyed first, so its search worker ends before the widgets
};
