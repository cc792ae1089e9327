// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One game as plain C++: the round on the table (its deal, picks, target,
// clock, answers and the player's own answer), the settings in force, and
// every decision about them: which phase the round is in, what the player
// is offered, what counts, and where the keyboard goes next. The game owns
// its time: it schedules the target roll's steps, the clock's ticks and the
// polls of its workers on the TimeSource it is given. The window forwards
// the player's input to it and draws the GameView its listener is handed.
//
// Every action returns whether it did anything; an action the round does
// not allow now (a pick once six are chosen, START before six picks,
// showing answers while the target still rolls, a manual setup during a
// search, ...) changes nothing and tells the listener nothing.

#include "core/board.h"
#include "core/daily.h"
#include "core/settings.h"
#include "core/timesource.h"
#include "platform/safefile.h"
#include "records/roundrecorder.h"
#include "solver/answercheck.h"
#include "solver/rating.h"
#include "solver/working.h"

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
    Over,           // STOP or time up: answers may be searched (once the target has settled)
    Searching,      // the search runs
    StoppingSearch, // a stop was asked for; the search has not ended yet
    SearchStopped,  // the search stopped early; for a dealt round it may go on
    SearchFinished, // the search ran to the end
};

using records::RoundKind;

// What the big button does when pressed.
enum class StartAction { Start, Stop, PlayAgain };
// What the answer button does, or says it did.
enum class AnswerAction { ShowAnswers, StopSearch, SearchFinished };

// Whether an answer checked now is the round's, and if not, why.
enum class AnswerCount {
    Counts,        // the clock runs: a check declares it as the round's answer
    Practice,      // likewise, for a daily game or a code played before: kept, not counted
    ClockNeverRan, // STOP came while the target rolled: no time was given
    ClockStopped,  // the round's answer was settled when its clock stopped
    ManualSetup,   // a manual setup's points count for nothing
};

// How a round's answer was settled: the answer in the entry when the clock
// stopped, and what stopped it.
struct Settlement
{
    enum class By {
        Return,  // the player declared (Return or Check)
        Stop,    // STOP
        TimeUp,  // the clock ran out
        Leaving, // the round was left (a new round, or the game closing)
    };
    By by = By::Return;
    // The entry's answer checked then; none when the entry was empty.
    std::optional<solver::AnswerCheck> check;
};

// Where the keyboard belongs.
struct Focus
{
    enum class To { Nothing, Tile, Start, Answer };
    To to = To::Nothing;
    int tile = -1; // for To::Tile
    bool operator==(const Focus &) const = default;
};

// The status line beside the answer button: the search's progress or
// report, or that no target of the range could be reached, or none of the
// difficulty asked for. The window words it.
struct StatusLine
{
    enum class Kind {
        Hidden,
        Searching,
        Progress,
        Finished,
        Stopped,
        NoReachableTarget,
        NoTargetOfDifficulty,
        TodaysDifficulty
    };
    Kind kind = Kind::Hidden;
    int32_t combinations = 0;        // Progress, Finished, Stopped
    int32_t answers = 0;             // Finished, Stopped: the answers listed
    int16_t lowest = 0, highest = 0; // NoReachableTarget, NoTargetOfDifficulty: the range asked for
    // NoTargetOfDifficulty: the step asked for; TodaysDifficulty, before
    // START: the step of the day's game, and the share of all games it is
    // harder than.
    std::optional<solver::Difficulty> difficulty{};
    int harderThan = 0;
    bool operator==(const StatusLine &) const = default;
};

// What the complete search says the numbers can do, once it is shown, and
// how hard the game is.
struct BestPossible
{
    int64_t target = 0;
    std::optional<std::string> exact;          // an answer of the fewest numbers
    std::vector<solver::NearestValue> nearest; // otherwise the nearest value or two
    std::optional<solver::GameRating> rating;
};

// The player's working as the window shows it: the steps, one a line, and
// what is chosen for the next one.
struct WorkingView
{
    struct Line
    {
        int64_t left = 0, right = 0, value = 0;
        char op = '+';
        bool used = false; // a later step took its result
        bool operator==(const Line &) const = default;
    };
    std::vector<Line> steps;
    // The value chosen for the next step (an id: solver/working.h), and the
    // operator chosen after it (0: none yet).
    std::optional<int> chosen;
    char op = 0;
    // The last step asked for and refused, with the rule it breaks, until
    // the next choice.
    std::optional<solver::AnswerCheck> refusal;
    // How many steps the round's choices have made and had refused, so that
    // a window can tell a screen reader of each as it happens (a typed
    // answer's steps come with the typing, and are not counted).
    int stepsMade = 0, stepsRefused = 0;
    bool operator==(const WorkingView &) const = default;
};

// Everything the window shows of the game, as the game sees it.
struct GameView
{
    int round = 0; // counts the rounds: a new number is a new round
    GamePhase phase = GamePhase::Picking;
    RoundKind kind = RoundKind::Dealt;
    std::array<bool, kTileCount> tileOnBoard{};
    bool instructionsShown = true;
    std::array<int32_t, kSlotCount> slotNumbers{}; // 0: an empty slot
    std::optional<int32_t> target;
    bool targetRolling = false;
    int16_t clockFace = 0;
    int16_t timeAllowed = 30;
    bool showSeconds = false;
    bool timeUp = false; // the clock ran out in this round
    StartAction startAction = StartAction::Start;
    bool startEnabled = false;
    bool answerButtonShown = false;
    AnswerAction answerAction = AnswerAction::ShowAnswers;
    bool answerButtonEnabled = true;
    bool answerListShown = false;
    StatusLine status;
    // The player's answer: the entry, its text, the slots it takes, and
    // what a check now would count for. The entry is there from the moment
    // the clock starts (and for a manual setup).
    bool answerShown = false;
    std::string answerText;
    std::array<bool, kSlotCount> slotsUsed{};
    AnswerCount answerCount = AnswerCount::Counts;
    // While the clock runs, what the entry is worth now (none while it is
    // empty); once the clock has stopped, how the round's answer was settled.
    std::optional<solver::AnswerCheck> entryCheck;
    // While the clock runs and the working holds results not combined into
    // one (or a dealt number is nearer the target): the value nearest the
    // target, which is the answer the entry holds.
    std::optional<solver::Score> closestSoFar;
    std::optional<Settlement> settlement;
    WorkingView working;
    std::optional<BestPossible> best;
    // The round's game code, once its target is known; shown with the answer.
    std::string code;
    // A daily round, or a code already played: played for practice, not
    // counted.
    bool practice = false;
    std::optional<CalendarDate> dailyDate;
    // After a daily round's clock has stopped: its settled result may be
    // shared.
    bool shareOffered = false;
    std::optional<solver::Score> score; // the round's answer's, when it has one
    int16_t secondsUsed = 0;
    // A manual setup, today's game or a code may replace the round now.
    bool manualSetupAllowed = true;
    // The round could not be kept in the record of rounds, and why.
    std::optional<platform::FileProblem> notSaved;
    // Where the keyboard belongs in this phase when nothing else has it.
    Focus home;
};

// Six numbers and a target chosen in the manual setup.
struct ManualSetup
{
    std::array<int32_t, kSlotCount> numbers{};
    int32_t target = 0;
};

// What the window hears. Every call comes after the game has made the
// change.
class GameListener
{
public:
    virtual ~GameListener() = default;
    // Anything in the view changed; `view` is all of it.
    virtual void changed(const GameView &view) = 0;
    // The answer list emptied, or answers appended to it.
    virtual void answersCleared() {}
    virtual void answersAdded(const std::vector<std::string> &answers) { (void)answers; }
    // The outcome of checkAnswer, and what it counted for.
    virtual void answerChecked(const solver::AnswerCheck &check, AnswerCount count)
    {
        (void)check;
        (void)count;
    }
    // A new phase of the round takes the keyboard.
    virtual void focusMoved(Focus focus) { (void)focus; }
    virtual void musicStarted() {}
    virtual void musicStopped() {}
};

class Game
{
public:
    // The roll shows a new value this often, and a running search is polled
    // this often (once a frame).
    static constexpr int64_t kRollStepMs = kTargetRollPauseMs;
    static constexpr int64_t kPollMs = 16;

    // `random` deals the tiles and rolls the target and `time` runs the
    // round; both must outlive the game. The listener, if given, hears the
    // first deal.
    Game(const GameSettings &settings, RandomGenerator &random, TimeSource &time,
         GameListener *listener = nullptr);
    ~Game();
    Game(const Game &) = delete;
    Game &operator=(const Game &) = delete;

    // Tells the listener the whole view (and nothing else) from now on.
    void setListener(GameListener *listener);

    // -- The player's actions

    // Picks tile `tile` off the board. The number goes to the slot
    // SlotForPick chooses; the sixth pick sorts the six largest first.
    bool pickTile(int tile);
    // The first small (or large) tile still on the board, picked; -1 when
    // none was.
    int pickNext(bool large);
    // The big button: START, STOP or PLAY AGAIN, as the round offers.
    bool pressStart();
    // START: the target starts rolling; the clock starts when it settles.
    bool start();
    // STOP: ends the clock and the music, and settles the round with the
    // answer in the entry. During the roll the clock never starts, and the
    // target still rolls to its final value; the round has no timed answer.
    bool stop();
    // PLAY AGAIN: a new deal; a search still running is dropped unheard.
    bool playAgain();
    // The answer button: Show Answer(s) or Stop Search.
    bool pressAnswer();
    // Show Answer(s): searches for the target, keeping the answers already
    // listed by an earlier, stopped search of this round.
    bool showAnswers();
    // Stop Search: the search ends at its next check point.
    bool stopSearch();
    // A manual setup: these six numbers (any order) and this target replace
    // the round, and the search starts. Not during a roll or a search. The
    // clock face keeps what it shows and the music plays on; a round whose
    // clock still runs ends there, as STOP would end it.
    bool manualSetup(const std::array<int32_t, kSlotCount> &numbers, int32_t target);
    // Today's game (or a given day's): its six numbers in the slots, START
    // rolling to its target, played as a dealt round is. A day whose game was
    // played before is played for practice.
    bool playDaily(const DailyGame &daily);
    // The round of a game code, played the same way; a code played before
    // is played for practice.
    bool playCode(const std::array<int32_t, kSlotCount> &numbers, int32_t target);
    // Where finished rounds are kept, and what tells whether today's game or
    // a code was played before; none (the default) keeps nothing. It must
    // outlive the game.
    void setRoundLog(records::RoundLog *log) { roundLog_ = log; }

    // The player's own answer, from the moment the clock starts (or a manual
    // setup) until the next round. While the clock runs, a check declares:
    // the clock stops there, as STOP stops it, and the answer, if valid, is
    // the round's. STOP and the end of the time settle the round with the
    // answer then in the entry too, and so does leaving the round while its
    // clock runs. The round is then written to the record of rounds and the
    // best possible is shown; later checks say what an answer is worth (to
    // the listener) and count for nothing.
    bool checkAnswer(const std::string &text);
    // The answer as it is being typed: the view shows the slots it takes and,
    // while the clock runs, what it is worth; its operations become the
    // working's steps (none while it is no valid answer). Kept until the
    // next round.
    bool editAnswer(const std::string &text);

    // The working, whenever an answer can be given. A value to use (a slot,
    // 0 to 5, or a step's result: solver/working.h) is chosen, then an
    // operator, then another value: the step is taken, unless the game's
    // rules forbid it (then it is refused and nothing changes). Choosing the
    // chosen value again unchooses it; a used value cannot be chosen. The
    // answer's text follows every step: the expression of the value nearest
    // the target among those not used.
    bool chooseValue(int id);
    bool chooseOperator(char op);
    // Takes back the last step, or every step.
    bool undoStep();
    bool clearSteps();

    // -- Settings

    // Puts new settings in force. A running clock keeps the time already
    // counted in its current tick: the next tick comes one new interval
    // after the last.
    void setSettings(const GameSettings &settings);
    const GameSettings &settings() const { return settings_; }

    // Ends everything that runs: the clock, the roll, the music, the
    // workers (waiting for them). A round whose clock runs is settled as it
    // stands. The window calls it when it closes.
    void shutDown();

    // Called on the search's worker at every progress check point; see
    // SearchRun::Gate. For tests that hold a search at a known point.
    void setSearchGate(std::function<void(int32_t)> gate) { searchGate_ = std::move(gate); }

    // -- State

    const GameView &view() const { return view_; }
    GamePhase phase() const { return round_.phase; }
    bool rolling() const { return round_.rollStepsLeft > 0; }
    bool searching() const { return search_ != nullptr; }
    // The number under each tile (face down), and whether it is still on
    // the board.
    int32_t tileNumber(int tile) const { return round_.tiles[static_cast<std::size_t>(tile)]; }
    bool tileOnBoard(int tile) const { return round_.onBoard[static_cast<std::size_t>(tile)]; }
    const std::array<int32_t, kSlotCount> &slotNumbers() const { return round_.record.numbers; }
    std::optional<int32_t> target() const { return round_.target; }
    int16_t clockTicks() const { return round_.clockTicks; }
    bool timeIsUp() const { return round_.timeUp; }
    // An answer can be checked now.
    bool answerable() const;
    // What an answer checked now counts for.
    AnswerCount answerCount() const;
    const std::vector<std::string> &answers() const { return round_.answers; }
    // When the next clock tick is due on the game's time, if the clock runs.
    std::optional<int64_t> nextTickDue() const;

private:
    // One round: replaced whole by every deal and manual setup.
    struct Round
    {
        int number = 0;
        GamePhase phase = GamePhase::Picking;
        std::array<int32_t, kTileCount> tiles{};
        std::array<bool, kTileCount> onBoard{};
        int picks = 0;
        // What the record of rounds keeps of it, filled in as it is played:
        // its kind, the numbers in the slots, its day or code, whether it is
        // practice, the time it took and its answer with the points.
        records::RoundRecord record;
        std::optional<int32_t> target;
        std::optional<int32_t> fixedTarget; // the roll's end, for a daily or code round
        int rollStepsLeft = 0;
        bool clockStarted = false;
        int16_t clockTicks = 0; // the count of ticks (0 again once time is up)
        int16_t clockFace = 0;  // what the clock face shows
        int64_t lastTickAt = 0; // when the clock last ticked (or started)
        bool timeUp = false;
        bool targetSettled = false; // the roll has ended on the target (or it was given)
        bool ended = false;         // the clock stopped (or a manual setup): a round for the record
        bool reported = false;      // handed to the record of rounds already
        bool bestShown = false;     // the best possible was asked for
        bool resumable = true;      // a stopped search may go on (not after a manual setup)
        std::string answerText;     // the entry's text
        solver::Working working;    // its steps
        std::optional<int> chosen;  // for the next step
        char chosenOp = 0;
        std::optional<solver::AnswerCheck> refusal;
        int stepsMade = 0, stepsRefused = 0; // by choosing
        std::optional<Settlement> settlement;
        std::vector<std::string> answers;
        StatusLine status;
        // The roll found no target the settings asked for: none reachable,
        // or none of this difficulty.
        bool noReachableTarget = false;
        std::optional<solver::Difficulty> noTargetOfDifficulty;
        std::optional<BestPossible> best;
        std::optional<solver::GameRating> dailyRating; // today's game's, shown before START
        bool awaitingSave = false;                     // handed to the record of rounds, not yet written
        std::optional<platform::FileProblem> notSaved;
    };

    // A freshly dealt board, every tile on it.
    Round dealtRound();
    // Whether the round on the table may give way to another one: not while
    // the target rolls or the search runs, nor after the end.
    bool mayReplaceRound() const;
    // Ends what runs for the round: the search (its worker waited for,
    // unheard), the workers' results and every alarm.
    void endWork();
    void newRound(Round round);
    bool playGiven(Round round);
    void setCode();
    void setPhase(GamePhase phase);
    void rollStep();
    void startClock();
    // A step made, taken back or cleared: nothing is chosen any more, and
    // the answer is what the working writes.
    void workingChanged();
    // The answer's text written by the working: the nearest value's.
    void writeAnswerFromWorking();
    // The clock stops, and the round's answer is what the entry holds now.
    void settle(Settlement::By by);
    // A round left while its clock runs is settled as it stands.
    void leaveRound();
    void scheduleTick();
    void tick();
    void startSearch();
    void poll();
    // The best possible and the game's rating, worked out on a worker from
    // the moment the target is known (today's game's before START), and
    // shown once the round has ended.
    void prepareBest(int32_t target);
    // What the record of a round of this target adds when it is written:
    // whether the target could be reached, the nearest value, the rating.
    std::function<void(records::RoundRecord &)> verdictFor(int32_t target) const;
    void revealBest();
    void finishRound();
    bool sixNumbers() const;
    // The view anew from the round, to the listener.
    void publish();
    StatusLine statusLine() const;
    void showAnswer(GameView &view) const;
    void moveFocus();

    GameSettings settings_;
    RandomGenerator &random_;
    TimeSource &time_;
    GameListener *listener_ = nullptr;
    Round round_;
    GameView view_;
    bool shutDown_ = false;
    Alarm rollAlarm_;
    Alarm tickAlarm_;
    Alarm pollAlarm_;
    std::function<void(int32_t)> searchGate_;
    records::RoundLog *roundLog_ = nullptr;
    // Daily games and codes started since the game began (their rounds may
    // not be in the record yet).
    std::vector<CalendarDate> dailiesPlayed_;
    std::vector<std::string> codesPlayed_;
    std::unique_ptr<SearchRun> search_;
    // The targets the roll may end on, worked out from START on a worker
    // when the settings ask for reachable targets only or for a difficulty.
    struct RollTargets
    {
        std::vector<int32_t> targets; // none: the roll ends as usual
        bool noReachableTarget = false;
        std::optional<solver::Difficulty> noTargetOfDifficulty;
    };
    static RollTargets ChooseRollTargets(const std::array<int32_t, kSlotCount> &numbers,
                                         const GameSettings &settings);
    std::future<RollTargets> rollTargets_;
    // The best possible, worked out on a worker from the moment the target
    // is known.
    std::shared_future<BestPossible> bestPossible_;
    int32_t bestFor_ = 0; // the target it is worked out for
};
