// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One game: the deal, the picks and the six numbers, the phase, the target,
// the clock and the settings in force. Plain C++; the window forwards the
// player's input to it and shows what its listener hears.
//
// Every action returns whether it did anything; an action the phase does not
// allow (a pick once six are chosen, START before six picks, showing answers
// during the roll, a manual setup during a roll or a search, ...) changes
// nothing and tells the listener nothing.
//
// The target roll and the clock are driven from outside: the window calls
// rollStep() every kTargetRollPauseMs while rolling() and tick() on every
// clock tick while the phase is Running. The answer search runs on a worker
// thread (core/searchrun.h); pollSearch() takes what it has found so far, at
// most once per frame.

#include "core/board.h"
#include "core/settings.h"
#include "solver/answercheck.h"

#include <array>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class RandomGenerator;
class SearchRun;

enum class GamePhase {
    Picking,        // tiles on the board, fewer than six picked
    Ready,          // six picked: START may be pressed
    Rolling,        // START pressed: the target rolls, then the clock runs
    Running,        // the clock runs
    Over,           // STOP or time up: answers may be searched
    Searching,      // the search runs
    StoppingSearch, // a stop was asked for; the search has not ended yet
    SearchStopped,  // the search stopped early; for a dealt game it may go on
    SearchFinished, // the search ran to the end
};

// A round that has ended, as the record of rounds keeps it: a dealt round
// whose clock has stopped (STOP or time up) once a target was rolled, or a
// manual setup. It is reported when the next round replaces it or the game
// shuts down, so that the answer the player checked last is in it.
struct FinishedRound
{
    std::array<int32_t, kSlotCount> numbers{}; // largest first
    int32_t target = 0;
    bool manual = false;
    int16_t timeAllowed = 0;
    int16_t secondsUsed = 0;           // the clock's count at STOP, the whole time when it ran out
    std::optional<std::string> answer; // the last valid answer checked, if any
    solver::Score score;               // of that answer
};

// What the window hears. Each call reports one change, after the model has
// made it.
class GameListener
{
public:
    virtual ~GameListener() = default;
    // A new deal: every tile on the board, the slots and the target empty,
    // the clock face at 0.
    virtual void dealt() = 0;
    // A tile left the board.
    virtual void tileTaken(int tile) = 0;
    // The six slots' numbers; 0 is an empty slot.
    virtual void slotsChanged(const std::array<int32_t, kSlotCount> &numbers) = 0;
    // Six numbers are in place: the remaining tiles and the instructions go.
    virtual void boardCleared() = 0;
    virtual void phaseChanged(GamePhase phase) = 0;
    // The target display: a number, or nothing.
    virtual void targetChanged(std::optional<int32_t> target) = 0;
    virtual void clockChanged(int16_t face) = 0;
    virtual void musicStarted() = 0;
    virtual void musicStopped() = 0;
    // The answer list emptied, or answers appended to it.
    virtual void answersCleared() = 0;
    virtual void answersAdded(const std::vector<std::string> &answers) = 0;
    // The search status line.
    virtual void searchStatusChanged(const std::string &text) = 0;
    // The round before a new deal or a manual setup, or the last one when
    // the game shuts down, ended as `round` says.
    virtual void roundFinished(const FinishedRound &round) { (void)round; }
};

class Game
{
public:
    // `random` deals the tiles and rolls the target; it must outlive the game.
    // The listener, if given, hears the first deal.
    Game(const GameSettings &settings, RandomGenerator &random, GameListener *listener = nullptr);
    ~Game();
    Game(const Game &) = delete;
    Game &operator=(const Game &) = delete;

    void setListener(GameListener *listener) { listener_ = listener; }

    // -- The player's actions

    // A new deal (also made on construction).
    void deal();
    // Picks tile `tile` off the board. The number goes to the slot
    // SlotForPick chooses; the sixth pick sorts the six largest first.
    bool pickTile(int tile);
    // START: the target starts rolling.
    bool start();
    // STOP: ends the clock (and the music); during the roll, the clock then
    // never starts.
    bool stop();
    // PLAY AGAIN: a new deal; a search still running is dropped unheard.
    bool playAgain();
    // Show Answer(s): searches for the target, keeping the answers already
    // listed by an earlier, stopped search of this game.
    bool showAnswers();
    // Stop Search: the search ends at its next check point.
    bool stopSearch();
    // A manual setup: these six numbers (any order) and this target replace
    // the game, and the search starts. Not during a roll or a search.
    bool manualSetup(const std::array<int32_t, kSlotCount> &numbers, int32_t target);

    // The player's own answer, once the clock has stopped (or after a
    // manual setup) and until the next deal: the check of `text` against the
    // six numbers and the target, or nothing when no answer can be given
    // now. The last valid answer checked is the round's answer, as long as
    // it counts (see answerCounts).
    std::optional<solver::AnswerCheck> checkAnswer(const std::string &text);
    // An answer checked now would be the round's: in a dealt round, only
    // until the game's answers are shown (a manual setup, whose search starts
    // at once, takes answers all along).
    bool answerCounts() const { return manual_ || !answersShown_; }

    // -- Time

    // One step of the target roll; the last one starts the clock unless STOP
    // came first.
    bool rollStep();
    // One clock tick.
    bool tick();
    // Takes what the search found since the last poll. True when anything
    // changed.
    bool pollSearch();
    // Ends everything that runs: the clock, the roll, the music and the
    // search (waiting for its worker). The window calls it when it closes.
    void shutDown();

    // Called on the search's worker at every progress check point; see
    // SearchRun::Gate.
    void setSearchGate(std::function<void(int32_t)> gate) { searchGate_ = std::move(gate); }

    // -- Settings

    void setSettings(const GameSettings &settings) { settings_ = settings; }
    const GameSettings &settings() const { return settings_; }

    // -- State

    GamePhase phase() const { return phase_; }
    bool rolling() const { return rollStepsLeft_ > 0; }
    bool searching() const { return search_ != nullptr; }
    // A stopped search may be taken up again (not after a manual setup).
    bool resumable() const { return resumable_; }
    // A manual setup is possible.
    bool manualSetupAllowed() const { return !rolling() && !searching() && !shutDown_; }
    // The number under each tile, and whether it is still on the board.
    int32_t tileNumber(int tile) const { return tiles_[static_cast<std::size_t>(tile)]; }
    bool tileOnBoard(int tile) const { return onBoard_[static_cast<std::size_t>(tile)]; }
    // The picks in order, after a leading 0; once six are in, sorted largest
    // first (so the 0 is last).
    const std::vector<int32_t> &chosenNumbers() const { return chosen_; }
    const std::array<int32_t, kSlotCount> &slotNumbers() const { return slots_; }
    std::optional<int32_t> target() const { return target_; }
    int16_t clockTicks() const { return clockTicks_; }
    // The clock ran out in this round (rather than STOP being pressed); from
    // then until the next deal or manual setup.
    bool timeIsUp() const { return timeUp_; }
    // An answer can be checked now (see checkAnswer).
    bool answerable() const;
    // The count of the search's last progress report.
    int32_t combinationCount() const { return combinationCount_; }
    // The settings asked for a target the six numbers can reach, but none in
    // the range is: this round's target was rolled as usual.
    bool noReachableTarget() const { return noReachableTarget_; }
    const std::vector<std::string> &answers() const { return answers_; }

private:
    void setPhase(GamePhase phase);
    void setTarget(std::optional<int32_t> target);
    void clearAnswers();
    void startSearch();
    void dropSearch();
    bool sixNumbers() const;
    // Reports the round that has ended, if one has and was not yet reported.
    void finishRound();

    GameSettings settings_;
    RandomGenerator &random_;
    GameListener *listener_ = nullptr;
    GamePhase phase_ = GamePhase::Picking;
    std::array<int32_t, kTileCount> tiles_{};
    std::array<bool, kTileCount> onBoard_{};
    std::vector<int32_t> chosen_{0};
    std::array<int32_t, kSlotCount> slots_{};
    std::optional<int32_t> target_;
    int16_t clockTicks_ = 0;
    int rollStepsLeft_ = 0;
    bool resumable_ = true; // a stopped search may go on (not after a manual setup)
    bool shutDown_ = false;
    // The round so far, for the record of rounds.
    bool roundOver_ = false; // ended and not yet reported
    bool manual_ = false;
    bool timeUp_ = false;
    bool answersShown_ = false; // "Show Answer(s)" was pressed in this round
    int16_t secondsUsed_ = 0;
    std::optional<std::string> answerText_;
    solver::Score answerScore_;
    std::vector<std::string> answers_;
    int32_t combinationCount_ = 0;
    std::function<void(int32_t)> searchGate_;
    std::unique_ptr<SearchRun> search_;
    // The targets the roll may end on, worked out from START on a worker
    // when the settings ask for reachable targets only.
    std::future<std::vector<int32_t>> reachableTargets_;
    bool noReachableTarget_ = false;
};
