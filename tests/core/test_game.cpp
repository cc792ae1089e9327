// SPDX-License-Identifier: GPL-3.0-or-later
// The game model without a window, its time moved by hand: whole rounds,
// the roll and the clock for every time allowed, STOP at every step of the
// roll, what the round offers and counts, the search on its worker with its
// polls, and the manual setup.
#include "core/game.h"
#include "core/random.h"
#include "records/roundrecorder.h"
#include "records/roundstore.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

// What the listener heard, as lines: the changes between successive views
// ("target 523", "clock 12", "phase 4", "status 2"), and every other call;
// and, as the record of rounds, the rounds the game kept.
class Recorder : public GameListener, public records::RoundLog
{
public:
    std::vector<std::string> events;
    std::vector<records::RoundRecord> rounds;
    std::vector<std::pair<solver::AnswerCheck, AnswerCount>> checks;
    std::vector<Focus> focus;
    // Means nothing until heardView is set. The first view is logged in full, since there is none
    // to compare it with.
    GameView last;
    bool heardView = false;

    void changed(const GameView &v) override
    {
        if (!heardView || v.target != last.target)
            events.push_back(v.target ? "target " + std::to_string(*v.target) : std::string("target none"));
        if (!heardView || v.clockFace != last.clockFace)
            events.push_back("clock " + std::to_string(v.clockFace));
        if (!heardView || v.phase != last.phase)
            events.push_back("phase " + std::to_string(int(v.phase)));
        if (!heardView || !(v.status == last.status))
            events.push_back("status " + std::to_string(int(v.status.kind)));
        last = v;
        heardView = true;
    }
    void answersCleared() override { events.push_back("answers cleared"); }
    void answersAdded(const std::vector<std::string> &a) override
    {
        events.push_back("answers +" + std::to_string(a.size()));
    }
    void answerChecked(const solver::AnswerCheck &check, AnswerCount count) override
    {
        checks.emplace_back(check, count);
    }
    void focusMoved(Focus f) override { focus.push_back(f); }
    void musicStarted() override { events.push_back("music"); }
    void musicStopped() override { events.push_back("music stopped"); }
    void record(records::RoundRecord round, std::function<void(records::RoundRecord &)> complete) override
    {
        if (complete)
            complete(round);
        rounds.push_back(std::move(round));
    }
    bool dailyPlayed(const CalendarDate &date) override { return records::DailyGamePlayed(rounds, date); }
    bool codePlayed(const std::string &code) override { return records::CodePlayed(rounds, code); }

    int count(const std::string &prefix) const
    {
        // Counts the events that begin with the prefix. "target " therefore also counts "target
        // none", and "music" also counts "music stopped".
        int n = 0;
        for (const std::string &e : events)
            n += e.rfind(prefix, 0) == 0;
        return n;
    }
};

class GameTest : public ::testing::Test
{
public:
    GameTest()
    {
        game.setListener(&heard);
        game.setRoundLog(&heard);
    }

    // The tile still on the board that holds `value`.
    int TileOf(int value)
    {
        // Each small number is on two tiles. The first row's is found first, and once that is
        // picked the second row's, so Pick({10, 10}) works. With none left the test fails and tile
        // 0 stands in.
        for (int i = 0; i < kTileCount; ++i)
            if (game.tileNumber(i) == value && game.tileOnBoard(i))
                return i;
        ADD_FAILURE() << "no tile left with " << value;
        return 0;
    }

    void Pick(std::initializer_list<int> values)
    {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        for (int v : values)
            ASSERT_TRUE(game.pickTile(TileOf(v))) << v;
    }

    // The whole roll: its 50 steps, 10 ms apart.
    void Roll() { time.advance(kTargetRollSteps * Game::kRollStepMs); }
    // One tick of the clock.
    void Tick() { time.advance(game.settings().timerInterval); }

    void FixTarget(int16_t target)
    {
        GameSettings s = game.settings();
        // A range of one value: the roll still runs all its steps but can end only on this target.
        // Nothing resets it, so later rounds of the same test keep it.
        s.lowestTarget = s.highestTarget = target;
        game.setSettings(s);
    }

    // Picks the numbers, fixes the target and plays to a STOP on the first
    // tick of the clock.
    void PlayToOver(std::initializer_list<int> numbers, int16_t target)
    {
        FixTarget(target);
        // The list may be empty, for a test that has made its six picks already.
        Pick(numbers);
        ASSERT_TRUE(game.start());
        Roll();
        // The clock counts one tick before the STOP, so the round has one second used and its
        // answer can count.
        Tick();
        ASSERT_TRUE(game.stop());
    }

    // Lets the game's polls run, a frame at a time, until `done`.
    bool PollUntil(const std::function<bool()> &done)
    {
        // Real time, unlike the game's: the worker is a true thread, and this limit keeps a stuck
        // search from hanging the test run.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp)
                return false;
            // The sleep gives the worker real time to get on. The advance then moves the manual
            // clock by one poll, in which the game collects what the worker has found. Leaving out
            // either would make no headway.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            time.advance(Game::kPollMs);
        }
        return true;
    }

    bool SearchEnds()
    {
        return PollUntil([this] { return !game.searching(); });
    }

    // The best possible, once revealed, has come back from its worker.
    bool BestArrives()
    {
        return PollUntil([this] { return game.view().best.has_value(); });
    }

    // Each reseeding gets the next number, so deals differ from one another but are the same on
    // each run.
    uint64_t seed = 7;
    RandomGenerator random{[this] { return seed++; }};
    // Time stands still until a test advances it. It is declared, like the generator, before the
    // game that is built on it.
    ManualTimeSource time;
    Game game{GameSettings{}, random, time};
    Recorder heard;
};

using Slots = std::array<int32_t, kSlotCount>;

TEST_F(GameTest, AWholeRound)
{
    EXPECT_EQ(game.phase(), GamePhase::Picking);
    EXPECT_EQ(game.view().home, (Focus{Focus::To::Tile, 0}));
    Pick({50, 1, 75, 2, 100});
    // Large numbers fill from the left in the order picked, small ones from the right: 1 goes to
    // the last slot, 2 beside it, and slot 3 is still empty.
    EXPECT_EQ(game.slotNumbers(), (Slots{50, 75, 100, 0, 2, 1}));
    EXPECT_EQ(game.phase(), GamePhase::Picking);
    EXPECT_FALSE(game.start()) << "five numbers";
    Pick({8});
    // The sixth pick sorts the slots largest first and takes the remaining tiles off the board.
    EXPECT_EQ(game.slotNumbers(), (Slots{100, 75, 50, 8, 2, 1}));
    for (int i = 0; i < kTileCount; ++i)
        EXPECT_FALSE(game.tileOnBoard(i)) << i;
    EXPECT_FALSE(game.view().instructionsShown);
    EXPECT_EQ(game.phase(), GamePhase::Ready);
    EXPECT_EQ(heard.focus.back(), Focus{Focus::To::Start}) << "six picks hand the keyboard to START";

    // Drops the events of the picking, so that the counts below are those of the roll.
    heard.events.clear();
    ASSERT_TRUE(game.pressStart());
    EXPECT_EQ(game.phase(), GamePhase::Rolling);
    EXPECT_EQ(game.view().startAction, StartAction::Stop);
    time.advance(Game::kRollStepMs - 1);
    EXPECT_EQ(heard.count("target "), 0) << "the first value comes one step after START";
    Roll();
    // The recorder logs a target only when it differs from the last, so the full count also says
    // that no two successive steps showed the same value.
    EXPECT_EQ(heard.count("target "), kTargetRollSteps);
    ASSERT_TRUE(game.target());
    EXPECT_GE(*game.target(), 101);
    EXPECT_LE(*game.target(), 999);
    EXPECT_EQ(game.phase(), GamePhase::Running);
    EXPECT_FALSE(game.rolling());

    for (int t = 1; t <= 12; ++t) {
        Tick();
        EXPECT_EQ(game.clockTicks(), t);
        EXPECT_EQ(game.view().clockFace, t);
    }
    EXPECT_EQ(heard.count("music"), 1) << "a 30-second round starts the music on its first tick";
    // The one button means START, STOP or PLAY AGAIN depending on the phase, which is why the same
    // call serves all three here.
    ASSERT_TRUE(game.pressStart()); // STOP
    EXPECT_EQ(game.phase(), GamePhase::Over);
    EXPECT_EQ(heard.count("music stopped"), 1);
    EXPECT_EQ(game.clockTicks(), 12);
    // No tick is scheduled any more; the tick below then shows that passing time has no effect.
    EXPECT_FALSE(game.nextTickDue());
    Tick();
    EXPECT_EQ(game.clockTicks(), 12) << "the clock stays stopped";
    EXPECT_TRUE(game.view().answerShown);
    EXPECT_TRUE(game.view().answerButtonShown);
    EXPECT_EQ(game.view().startAction, StartAction::PlayAgain);
    EXPECT_EQ(heard.focus.back(), Focus{Focus::To::Answer})
        << "the stopped clock hands the keyboard to the answer";

    ASSERT_TRUE(game.pressStart()); // PLAY AGAIN
    EXPECT_EQ(game.phase(), GamePhase::Picking);
    // Playing again empties the slots and puts all the tiles back, with the target and the clock
    // face cleared.
    EXPECT_EQ(game.slotNumbers(), Slots{});
    EXPECT_FALSE(game.target());
    EXPECT_EQ(game.view().clockFace, 0);
    EXPECT_TRUE(game.view().instructionsShown);
    for (int i = 0; i < kTileCount; ++i)
        EXPECT_TRUE(game.tileOnBoard(i)) << i;
    EXPECT_EQ(heard.focus.back(), (Focus{Focus::To::Tile, 0}));
}

TEST_F(GameTest, TheWorkedExampleIsSearchedOnTheWorker)
{
    PlayToOver({10, 9, 2, 2, 1, 1}, 113);
    ASSERT_EQ(game.target(), 113);
    ASSERT_TRUE(game.pressAnswer());
    EXPECT_EQ(game.phase(), GamePhase::Searching);
    EXPECT_EQ(game.view().status.kind, StatusLine::Kind::Searching);
    EXPECT_EQ(game.view().answerAction, AnswerAction::StopSearch);
    EXPECT_FALSE(game.view().startEnabled);
    EXPECT_FALSE(game.playAgain()) << "not while the search runs";
    ASSERT_TRUE(SearchEnds());
    EXPECT_EQ(game.answers().size(), 3u);
    EXPECT_EQ(game.phase(), GamePhase::SearchFinished);
    EXPECT_EQ(game.view().status, (StatusLine{StatusLine::Kind::Finished, 77559, 3}));
    EXPECT_EQ(game.view().answerAction, AnswerAction::SearchFinished);
    EXPECT_FALSE(game.view().answerButtonEnabled);
    EXPECT_FALSE(game.showAnswers()) << "a finished search is not run again";
    EXPECT_TRUE(game.view().best) << "shown since the clock stopped";
}

struct TickCase
{
    int16_t timeAllowed;
    bool noSounds;
    int musicTick; // 0: never
};

TEST_F(GameTest, TheClockForEveryTimeAllowed)
{
    std::vector<TickCase> cases;
    for (int index = 0; index < kTimeChoices; ++index) {
        const auto seconds = static_cast<int16_t>(SecondsOfTimeIndex(index));
        cases.push_back({seconds, false, seconds - 29});
        cases.push_back({seconds, true, 0});
    }
    for (const TickCase &c : cases) {
        GameSettings s;
        s.timeAllowed = c.timeAllowed;
        s.noSounds = c.noSounds;
        game.setSettings(s);
        if (game.phase() != GamePhase::Picking) {
            ASSERT_TRUE(game.playAgain());
        }
        Pick({1, 2, 3, 4, 5, 6});
        ASSERT_TRUE(game.start());
        Roll();
        heard.events.clear();
        int tick = 0, musicTick = 0;
        while (game.phase() == GamePhase::Running && tick < 1000) {
            Tick();
            ++tick;
            if (!musicTick && heard.count("music"))
                musicTick = tick;
        }
        const std::string what =
            "TimeAllowed " + std::to_string(c.timeAllowed) + (c.noSounds ? " silent" : "");
        EXPECT_EQ(tick, c.timeAllowed) << what;
        EXPECT_EQ(musicTick, c.musicTick) << what;
        EXPECT_EQ(heard.count("music"), c.musicTick ? 1 : 0) << what;
        EXPECT_EQ(game.view().clockFace, c.timeAllowed) << "the face keeps showing the whole time; " << what;
        EXPECT_EQ(heard.count("music stopped"), 0) << "time up lets the music finish; " << what;
        EXPECT_EQ(game.phase(), GamePhase::Over) << what;
        EXPECT_EQ(game.clockTicks(), 0) << what;
        EXPECT_TRUE(game.view().timeUp) << what;
        ASSERT_TRUE(game.view().settlement) << what;
        EXPECT_EQ(game.view().settlement->by, Settlement::By::TimeUp) << what;
        EXPECT_EQ(heard.focus.back(), Focus{Focus::To::Answer}) << what;
    }
    // A check once the time is up counts for nothing.
    ASSERT_TRUE(game.checkAnswer("1 + 2"));
    EXPECT_EQ(heard.checks.back().second, AnswerCount::ClockStopped);
}

// A new tick interval keeps the time already counted: the next tick comes
// one new interval after the last one, at once when that has passed.
TEST_F(GameTest, ANewTickKeepsTheTimeCountedInTheCurrentTick)
{
    Pick({1, 2, 3, 4, 5, 6});
    ASSERT_TRUE(game.start());
    Roll();
    const int64_t started = time.now();
    // The last step of the roll starts the clock, so the first tick is one default interval of
    // 1000 ms after it.
    ASSERT_EQ(game.nextTickDue(), started + 1000);
    time.advance(400);
    GameSettings s = game.settings();
    s.timerInterval = 1500;
    game.setSettings(s);
    // The 400 ms already counted stay: the tick is due at 1500 from the start, not at 400 + 1500.
    EXPECT_EQ(game.nextTickDue(), started + 1500);
    s.timerInterval = 1500;
    game.setSettings(s);
    EXPECT_EQ(game.nextTickDue(), started + 1500) << "the same tick changes nothing";
    // 400 + 1099 is 1499, one millisecond short of the tick.
    time.advance(1099);
    EXPECT_EQ(game.clockTicks(), 0);
    time.advance(1);
    EXPECT_EQ(game.clockTicks(), 1);
    // The second tick is measured from the first, at 1500 + 1500.
    EXPECT_EQ(game.nextTickDue(), started + 3000);

    time.advance(1200); // 1200 ms into a tick of 1500
    s.timerInterval = 950;
    game.setSettings(s);
    // Moves no time but runs what is due: 1200 ms have been counted, more than the new 950.
    time.advance(0);
    EXPECT_EQ(game.clockTicks(), 2) << "a tick shorter than the time counted comes at once";
    // After a tick that came late the next interval counts from now, so the 250 ms too many are
    // not made up.
    EXPECT_EQ(game.nextTickDue(), time.now() + 950);
}

TEST_F(GameTest, ActionsTheRoundDoesNotAllowChangeNothing)
{
    struct Case
    {
        const char *phase;
        // Brings a new game into the phase of the row. The flags after it say which actions that
        // phase allows, in the order of the actions table.
        std::function<void(GameTest &)> reach;
        bool pick, start, stop, playAgain, showAnswers, stopSearch, manualSetup;
    };
    const Case cases[] = {
        {"picking", [](GameTest &) {}, true, false, false, false, false, false, true},
        {"ready",
         [](GameTest &t) {
             t.Pick({1, 2, 3, 4, 5, 6});
         },
         false, true, false, false, false, false, true},
        {"rolling",
         [](GameTest &t) {
             t.Pick({1, 2, 3, 4, 5, 6});
             t.game.start();
         },
         false, false, true, false, false, false, false},
        {"running",
         [](GameTest &t) {
             t.Pick({1, 2, 3, 4, 5, 6});
             t.game.start();
             t.Roll();
         },
         false, false, true, false, false, false, true},
        {"STOP during the roll",
         [](GameTest &t) {
             // The phase is Over already but the target still rolls, so only playing again is
             // allowed; "over" below has settled and offers answers and a manual setup too.
             t.Pick({1, 2, 3, 4, 5, 6});
             t.game.start();
             t.time.advance(Game::kRollStepMs);
             t.game.stop();
         },
         false, false, false, true, false, false, false},
        {"over",
         [](GameTest &t) {
             t.PlayToOver({1, 2, 3, 4, 5, 6}, 150);
         },
         false, false, false, true, true, false, true},
        {"searching",
         [](GameTest &t) {
             // The game stays in its search here even if the worker is done at once, since no
             // manual time passes for a poll to notice.
             t.PlayToOver({100, 75, 50, 25, 10, 10}, 150);
             t.game.showAnswers();
         },
         false, false, false, false, false, true, false},
    };
    using Action = std::function<bool(GameTest &)>;
    // Tile 23 is the last of the large row and is still on the board in the picking case.
    const std::pair<const char *, Action> actions[] = {
        {"pick", [](GameTest &t) { return t.game.pickTile(23); }},
        {"start", [](GameTest &t) { return t.game.start(); }},
        {"stop", [](GameTest &t) { return t.game.stop(); }},
        {"play again", [](GameTest &t) { return t.game.playAgain(); }},
        {"show answers", [](GameTest &t) { return t.game.showAnswers(); }},
        {"stop search", [](GameTest &t) { return t.game.stopSearch(); }},
        {"manual setup",
         [](GameTest &t) {
             return t.game.manualSetup({1, 2, 3, 4, 5, 6}, 200);
         }},
    };
    for (const Case &c : cases) {
        // Has to keep the order of the actions table, as both are read with the same index.
        const bool allowed[] = {c.pick,        c.start,      c.stop,       c.playAgain,
                                c.showAnswers, c.stopSearch, c.manualSetup};
        for (std::size_t a = 0; a < std::size(actions); ++a) {
            // Each of the 49 pairs of phase and action gets a game of its own, because an allowed
            // action would move the phase for the next. TestBody is pure virtual in the base and
            // needs a body before the fixture can be made by hand.
            struct Fresh : GameTest
            {
                void TestBody() override {}
            } t;
            c.reach(t);
            const GamePhase before = t.game.phase();
            // Forgets what reaching the phase caused, so anything heard afterwards comes from the
            // action.
            t.heard.events.clear();
            t.heard.focus.clear();
            const bool did = actions[a].second(t);
            EXPECT_EQ(did, allowed[a]) << actions[a].first << " when " << c.phase;
            if (!did) {
                EXPECT_EQ(t.game.phase(), before) << actions[a].first << " when " << c.phase;
                // A refused action must be silent as well: no view, no focus move, not only an
                // unchanged phase.
                EXPECT_TRUE(t.heard.events.empty()) << actions[a].first << " when " << c.phase;
                EXPECT_TRUE(t.heard.focus.empty()) << actions[a].first << " when " << c.phase;
            }
        }
    }
}

TEST_F(GameTest, TimePassingChangesNothingWithoutARollOrAClock)
{
    Pick({1, 2, 3});
    heard.events.clear();
    // A minute with half the picks made and, below, another with all six: the round waits for
    // START however long it takes.
    time.advance(60000);
    Pick({4, 5, 6});
    time.advance(60000);
    EXPECT_EQ(game.phase(), GamePhase::Ready);
    EXPECT_EQ(heard.count("target "), 0);
    EXPECT_EQ(heard.count("clock "), 0);
    // Nothing is scheduled at all, so an idle game does not wake the program.
    EXPECT_EQ(time.pending(), 0u);
}

TEST_F(GameTest, PicksOfTilesOffTheBoardAreRefused)
{
    const int tile = TileOf(7);
    ASSERT_TRUE(game.pickTile(tile));
    heard.events.clear();
    // A tile already picked, and the indexes just below and just above the valid range.
    for (int refused : {tile, -1, kTileCount})
        EXPECT_FALSE(game.pickTile(refused)) << refused;
    EXPECT_TRUE(heard.events.empty());
    EXPECT_EQ(game.slotNumbers(), (Slots{0, 0, 0, 0, 0, 7}));
}

TEST_F(GameTest, AStoppedSearchGoesOnAndKeepsItsAnswers)
{
    // The worker waits past 50000 combinations until the stop is asked for.
    std::atomic<bool> held{true};
    // The gate runs on the worker's thread while the test's thread clears the flag, hence the
    // atomic. It keeps the search from finishing before the stop is asked for.
    game.setSearchGate([&](int32_t count) {
        while (count > 50000 && held)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    PlayToOver({100, 75, 50, 25, 10, 10}, 150);
    ASSERT_TRUE(game.showAnswers());
    // Also ends when the search does, so a gate that failed to hold shows at once in the next
    // check and not after a minute.
    ASSERT_TRUE(PollUntil([&] { return game.view().status.combinations > 50000 || !game.searching(); }));
    EXPECT_EQ(game.view().status.kind, StatusLine::Kind::Progress);
    ASSERT_TRUE(game.pressAnswer()); // Stop Search
    // Released only after the stop was asked for; the other way round the worker could run to its
    // end first. Left held, it would never get to see the stop.
    held = false;
    EXPECT_EQ(game.phase(), GamePhase::StoppingSearch);
    ASSERT_TRUE(SearchEnds());
    EXPECT_EQ(game.phase(), GamePhase::SearchStopped);
    EXPECT_EQ(game.view().status.kind, StatusLine::Kind::Stopped);
    EXPECT_EQ(game.view().answerAction, AnswerAction::ShowAnswers);
    EXPECT_TRUE(game.view().answerButtonEnabled);
    // A copy, because the game's own list changes when the search is taken up again.
    const std::vector<std::string> first = game.answers();
    // Some answers but not all 1798, so the search really was stopped in the middle.
    ASSERT_GE(first.size(), 5u);
    ASSERT_LT(first.size(), 1798u);

    // The second search runs without a brake. The old gate refers to a local of this test, while
    // the game belongs to the fixture and lives longer.
    game.setSearchGate({});
    ASSERT_TRUE(game.showAnswers());
    ASSERT_TRUE(SearchEnds());
    EXPECT_EQ(game.phase(), GamePhase::SearchFinished);
    ASSERT_EQ(game.answers().size(), 1798u);
    // The answers already shown stay at the head of the full list in the same order, so a list on
    // screen only grows.
    EXPECT_TRUE(std::equal(first.begin(), first.end(), game.answers().begin()));
}

TEST_F(GameTest, ANewRoundHearsNothingOfTheOldSearch)
{
    PlayToOver({100, 75, 50, 25, 10, 10}, 150);
    ASSERT_TRUE(game.showAnswers());
    ASSERT_TRUE(game.stopSearch());
    // Allowed while the stop is still under way, although it is refused during a search that
    // nobody has stopped.
    ASSERT_TRUE(game.playAgain());
    EXPECT_FALSE(game.searching());
    heard.events.clear();
    // Time enough for many polls: answers the old worker had ready must not turn up in the new
    // round.
    time.advance(1000);
    EXPECT_TRUE(heard.events.empty());
    EXPECT_TRUE(game.answers().empty());
    EXPECT_EQ(game.phase(), GamePhase::Picking);
}

TEST_F(GameTest, AManualSetupHandsOverSortedNumbersAndSearches)
{
    // Leaves a half-picked round behind, which the manual setup has to replace.
    Pick({5, 6});
    ASSERT_TRUE(game.manualSetup({1, 10, 2, 9, 1, 2}, 113));
    // The numbers may come in any order and are sorted as after a sixth pick.
    EXPECT_EQ(game.slotNumbers(), (Slots{10, 9, 2, 2, 1, 1}));
    EXPECT_EQ(game.target(), 113);
    EXPECT_EQ(game.view().kind, RoundKind::Manual);
    EXPECT_FALSE(game.view().instructionsShown);
    // A manual round goes straight to its search, with no roll and no clock.
    EXPECT_EQ(game.phase(), GamePhase::Searching);
    EXPECT_TRUE(game.view().answerShown) << "answers may be checked while the search runs";
    EXPECT_EQ(heard.focus.back(), Focus{Focus::To::Answer});
    EXPECT_FALSE(game.manualSetup({1, 2, 3, 4, 5, 6}, 200)) << "not during a search";
    ASSERT_TRUE(SearchEnds());
    EXPECT_EQ(game.answers().size(), 3u);
    EXPECT_EQ(game.phase(), GamePhase::SearchFinished);

    // Numbers below 1 are no round.
    EXPECT_FALSE(game.manualSetup({0, 2, 3, 4, 5, 6}, 200));
    // A manual search that was stopped is not taken up again.
    ASSERT_TRUE(game.manualSetup({100, 75, 50, 25, 10, 10}, 150));
    ASSERT_TRUE(game.stopSearch());
    ASSERT_TRUE(SearchEnds());
    EXPECT_EQ(game.phase(), GamePhase::SearchStopped);
    // An ordinary round offers its answers again after a stop; here playing again is the way on.
    EXPECT_FALSE(game.view().answerButtonEnabled);
    EXPECT_FALSE(game.showAnswers());
    EXPECT_TRUE(game.playAgain());
}

TEST_F(GameTest, AManualSetupReplacesARunningClock)
{
    FixTarget(500);
    Pick({100, 75, 50, 25, 10, 10});
    ASSERT_TRUE(game.start());
    Roll();
    Tick();
    ASSERT_TRUE(game.manualSetup({3, 3, 2, 2, 1, 1}, 968));
    EXPECT_FALSE(game.nextTickDue()) << "the manual round has no clock";
    EXPECT_EQ(heard.count("music stopped"), 1) << "the round left ends as STOP would end it";
    ASSERT_EQ(heard.rounds.size(), 2u) << "the round left during its clock, then the manual setup";
    EXPECT_EQ(heard.rounds[0].secondsUsed, 1);
    EXPECT_EQ(heard.rounds[1].kind, RoundKind::Manual);
}

TEST_F(GameTest, ShutDownStopsTheSearchAndTheRoll)
{
    PlayToOver({100, 75, 50, 25, 10, 10}, 150);
    ASSERT_TRUE(game.showAnswers());
    game.shutDown();
    EXPECT_FALSE(game.searching());
    // After shutting down the game takes no new round, and with no timer left nothing can call
    // back into it.
    EXPECT_FALSE(game.view().manualSetupAllowed);
    EXPECT_EQ(time.pending(), 0u);
}

// STOP at every step of the roll: the target still rolls to its final
// value; no answer is taken and no answer button offered before it has
// settled; then the answers tell what they are worth but do not count (the
// clock never ran), and the round is recorded without an answer.
TEST_F(GameTest, StopAtAnyStepOfTheRollGivesNoTimedAnswer)
{
    // Step 0 is a STOP straight after START, before the first value has been shown.
    for (int steps = 0; steps < kTargetRollSteps; ++steps) {
        SCOPED_TRACE(testing::Message() << "STOP after " << steps << " steps");
        if (game.phase() != GamePhase::Picking) {
            ASSERT_TRUE(game.playAgain());
        }
        // Playing again reports the round before, so the list is cleared after it and holds only
        // this pass.
        heard.rounds.clear();
        heard.checks.clear();
        FixTarget(223);
        Pick({100, 75, 10, 10, 3, 2});
        ASSERT_TRUE(game.start());
        time.advance(steps * Game::kRollStepMs);
        ASSERT_TRUE(game.pressStart()); // STOP
        EXPECT_EQ(game.phase(), GamePhase::Over);
        // Over and rolling at once: the STOP ends the round's clock but not the roll.
        EXPECT_TRUE(game.rolling());
        EXPECT_FALSE(game.view().answerShown);
        EXPECT_FALSE(game.view().answerButtonShown) << "it could do nothing yet";
        EXPECT_FALSE(game.checkAnswer("(100+10)x2"));
        EXPECT_FALSE(game.showAnswers());
        EXPECT_TRUE(heard.checks.empty());

        // Together with the steps before the STOP this makes the full 50, so the STOP neither
        // shortened nor restarted the roll.
        time.advance((kTargetRollSteps - steps) * Game::kRollStepMs);
        ASSERT_FALSE(game.rolling());
        EXPECT_EQ(game.target(), 223);
        EXPECT_TRUE(game.view().answerShown);
        EXPECT_TRUE(game.view().answerButtonShown);
        EXPECT_EQ(heard.focus.back(), Focus{Focus::To::Answer});
        EXPECT_FALSE(game.nextTickDue()) << "the clock never starts";
        ASSERT_TRUE(game.checkAnswer("(100+10)x2"));
        ASSERT_EQ(heard.checks.size(), 1u);
        // (100 + 10) x 2 is 220, three away from 223, and is scored as such even though it does
        // not count.
        EXPECT_EQ(heard.checks[0].first.score, solver::ScoreFor(220, 223));
        EXPECT_EQ(heard.checks[0].second, AnswerCount::ClockNeverRan);
    }
    ASSERT_TRUE(game.playAgain());
    // The last pass's round is reported when it is left. Its valid answer is missing from the
    // record because the clock never ran.
    ASSERT_EQ(heard.rounds.size(), 1u);
    EXPECT_EQ(heard.rounds[0].target, 223);
    EXPECT_EQ(heard.rounds[0].secondsUsed, 0);
    EXPECT_FALSE(heard.rounds[0].answer);
}

// The answer in the entry when the clock stops is the round's: Return (or
// Check) declares it and stops the clock; STOP and the end of the time take
// what the entry holds then; an empty or broken answer leaves the round
// without one. The round is in the record at once, with the clock's count,
// and the best possible is shown.
TEST_F(GameTest, TheAnswerInTheEntryWhenTheClockStopsIsTheRounds)
{
    enum class Way { Return, Stop, TimeUp };
    struct Case
    {
        const char *entry;
        Way way;
        int ticks; // before the way, for Return and STOP
        bool valid;
    };
    const Case cases[] = {
        {"10 x 50 + 25", Way::Return, 3, true},
        {"100 + 7", Way::Return, 3, false},
        {"10 x 50 + 25", Way::Stop, 8, true},
        {"(100+10)x2", Way::Stop, 8, false},
        {"", Way::Stop, 8, false},
        {"10 x 50 + 25", Way::TimeUp, 30, true},
        {"100 + 7", Way::TimeUp, 30, false},
        {"", Way::TimeUp, 30, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.entry << "', way " << int(c.way));
        if (game.phase() != GamePhase::Picking) {
            ASSERT_TRUE(game.playAgain());
        }
        heard.rounds.clear();
        heard.events.clear();
        FixTarget(528);
        Pick({100, 75, 50, 25, 10, 10});
        EXPECT_FALSE(game.editAnswer("100")) << "no entry before the clock";
        ASSERT_TRUE(game.start());
        Roll();
        ASSERT_TRUE(game.view().answerShown) << "the entry is there from the clock's start";
        EXPECT_EQ(game.view().home, Focus{Focus::To::Answer});
        EXPECT_EQ(game.view().answerCount, AnswerCount::Counts);
        game.editAnswer(c.entry);
        const int ticks = c.way == Way::TimeUp ? 100 : c.ticks;
        for (int i = 0; i < ticks && game.phase() == GamePhase::Running; ++i)
            Tick();
        if (c.way == Way::Return) {
            ASSERT_TRUE(game.checkAnswer(c.entry));
        } else if (c.way == Way::Stop) {
            ASSERT_TRUE(game.stop());
        }
        EXPECT_EQ(game.phase(), GamePhase::Over);
        EXPECT_FALSE(game.nextTickDue()) << "the clock stopped";
        EXPECT_EQ(heard.count("music stopped"), c.way == Way::TimeUp ? 0 : 1);
        ASSERT_TRUE(game.view().settlement);
        EXPECT_EQ(game.view().settlement->check.has_value(), *c.entry != '\0');
        ASSERT_EQ(heard.rounds.size(), 1u) << "recorded when the clock stops, before the next deal";
        const records::RoundRecord &round = heard.rounds[0];
        EXPECT_EQ(round.secondsUsed, c.ticks);
        EXPECT_EQ(round.answer.has_value(), c.valid);
        EXPECT_EQ(game.view().score.has_value(), c.valid);
        if (c.valid) {
            const solver::Score score = solver::ScoreFor(525, 528);
            EXPECT_EQ(round.answer->expression, c.entry);
            EXPECT_EQ(round.answer->value, score.value);
            EXPECT_EQ(round.points, score.points);
            EXPECT_EQ(*game.view().score, score);
        }
        EXPECT_FALSE(round.nearest.empty()) << "the verdict of the complete search goes with it";
        ASSERT_TRUE(BestArrives()) << "the best possible, at once";
        EXPECT_EQ(game.view().best->target, 528);

        // A check afterwards says what an answer is worth, and changes
        // nothing the round kept.
        heard.checks.clear();
        ASSERT_TRUE(game.checkAnswer("(10 + 10) x 25 + 75"));
        ASSERT_EQ(heard.checks.size(), 1u);
        EXPECT_TRUE(heard.checks[0].first.Valid());
        EXPECT_EQ(heard.checks[0].second, AnswerCount::ClockStopped);
        EXPECT_EQ(heard.rounds.size(), 1u);
        EXPECT_EQ(game.view().score.has_value(), c.valid);
    }
    // Nothing is recorded twice: not at the next deal, not at shutting down.
    ASSERT_TRUE(game.playAgain());
    game.shutDown();
    game.shutDown();
    EXPECT_EQ(heard.rounds.size(), 1u);
}

// While the clock runs, the view says what the entry is worth now, or the
// rule it breaks, and nothing ends.
TEST_F(GameTest, WhatTheEntryIsWorthShowsWhileTheClockRuns)
{
    FixTarget(528);
    Pick({100, 75, 50, 25, 10, 10});
    ASSERT_TRUE(game.start());
    Roll();
    EXPECT_FALSE(game.view().entryCheck);
    ASSERT_TRUE(game.editAnswer("10 x 50"));
    ASSERT_TRUE(game.view().entryCheck);
    EXPECT_EQ(game.view().entryCheck->score, solver::ScoreFor(500, 528));
    ASSERT_TRUE(game.editAnswer("10 x 50 +"));
    ASSERT_TRUE(game.view().entryCheck);
    EXPECT_EQ(game.view().entryCheck->fault, solver::AnswerFault::MissingNumber);
    EXPECT_EQ(game.view().slotsUsed, (std::array<bool, kSlotCount>{false, false, true, false, true, false}));
    Tick();
    EXPECT_EQ(game.phase(), GamePhase::Running);
    EXPECT_EQ(game.view().clockFace, 1);
    EXPECT_TRUE(heard.checks.empty());
    EXPECT_TRUE(heard.rounds.empty());
    ASSERT_TRUE(game.editAnswer(""));
    EXPECT_FALSE(game.view().entryCheck);
}

TEST_F(GameTest, ShownAnswersFixTheRoundsAnswerAndAnEmptyListShowsTheBestPossible)
{
    PlayToOver({3, 3, 2, 2, 1, 1}, 968);
    ASSERT_TRUE(game.showAnswers());
    ASSERT_TRUE(SearchEnds());
    EXPECT_TRUE(game.answers().empty());
    ASSERT_TRUE(BestArrives()) << "nothing in the list: the best possible instead";
    ASSERT_EQ(game.view().best->nearest.size(), 1u);
    EXPECT_EQ(game.view().best->nearest[0].value, 81);
    ASSERT_TRUE(game.checkAnswer("(3+3)x(2+2)x(1+1)"));
    EXPECT_EQ(heard.checks.back().second, AnswerCount::ClockStopped);
    ASSERT_TRUE(game.playAgain());
    ASSERT_EQ(heard.rounds.size(), 1u);
    EXPECT_FALSE(heard.rounds[0].answer);
}

TEST_F(GameTest, RoundsThatRanOutOrWereSetUpByHandAreReported)
{
    GameSettings s = game.settings();
    s.timeAllowed = 30;
    s.noSounds = true;
    game.setSettings(s);
    FixTarget(500);
    Pick({100, 75, 50, 25, 10, 10});
    ASSERT_TRUE(game.start());
    Roll();
    for (int i = 0; i < 12; ++i)
        Tick();
    ASSERT_TRUE(game.stop());
    ASSERT_TRUE(game.manualSetup({3, 3, 2, 2, 1, 1}, 968)); // replaces the round stopped at 12 s
    ASSERT_EQ(heard.rounds.size(), 2u);
    EXPECT_EQ(heard.rounds[0].secondsUsed, 12);
    EXPECT_FALSE(heard.rounds[0].answer);
    EXPECT_EQ(heard.rounds[0].points, 0);

    // A manual round is recorded as it is set up; a check says it counts
    // for no points.
    ASSERT_EQ(heard.rounds.size(), 2u);
    EXPECT_EQ(heard.rounds[1].kind, RoundKind::Manual);
    EXPECT_EQ(heard.rounds[1].target, 968);
    EXPECT_FALSE(heard.rounds[1].answer);
    ASSERT_TRUE(game.checkAnswer("(3+3)x(2+2)x(1+1)"));
    EXPECT_EQ(heard.checks.back().second, AnswerCount::ManualSetup);
    ASSERT_TRUE(SearchEnds());
    ASSERT_TRUE(game.playAgain());
    EXPECT_EQ(heard.rounds.size(), 2u);

    // A clock that runs out uses the whole time.
    Pick({100, 75, 50, 25, 10, 10});
    ASSERT_TRUE(game.start());
    Roll();
    while (game.phase() == GamePhase::Running)
        Tick();
    EXPECT_TRUE(game.timeIsUp());
    game.shutDown();
    ASSERT_EQ(heard.rounds.size(), 3u);
    EXPECT_EQ(heard.rounds[2].secondsUsed, 30);
    EXPECT_EQ(heard.rounds[2].target, 500);
}

// The record keeps how hard each round's game was, worked out with its
// verdict: a dealt round with a single answer of six numbers, and a manual
// setup out of reach.
TEST_F(GameTest, TheRecordKeepsTheDifficultyOfEachRoundsGame)
{
    PlayToOver({100, 75, 50, 25, 10, 10}, 182);
    ASSERT_TRUE(game.manualSetup({3, 3, 2, 2, 1, 1}, 68));
    ASSERT_EQ(heard.rounds.size(), 2u);
    EXPECT_TRUE(heard.rounds[0].reachable);
    EXPECT_EQ(heard.rounds[0].nearest, (std::vector<int64_t>{182}));
    EXPECT_EQ(heard.rounds[0].difficulty, (records::RoundDifficulty{5, 85}));
    EXPECT_FALSE(heard.rounds[1].reachable);
    EXPECT_EQ(heard.rounds[1].nearest, (std::vector<int64_t>{64, 72}));
    EXPECT_EQ(heard.rounds[1].difficulty, (records::RoundDifficulty{5, 98}));
}

} // namespace

namespace {

// A manual setup leaves the clock face and the music alone; a round whose
// clock still runs ends where it is, as a STOP there would end it.
TEST_F(GameTest, AManualSetupKeepsTheClockFace)
{
    struct Case
    {
        bool stopFirst;
        int ticks;
    };
    for (const Case c : {Case{true, 12}, Case{false, 5}}) {
        heard.rounds.clear();
        FixTarget(500);
        Pick({100, 75, 50, 25, 10, 10});
        ASSERT_TRUE(game.start());
        Roll();
        for (int i = 0; i < c.ticks; ++i)
            Tick();
        if (c.stopFirst) {
            ASSERT_TRUE(game.stop());
        }
        heard.events.clear();
        ASSERT_TRUE(game.manualSetup({3, 3, 2, 2, 1, 1}, 968));
        EXPECT_EQ(game.view().clockFace, c.ticks) << "stopped first: " << c.stopFirst;
        EXPECT_EQ(heard.count("music stopped"), c.stopFirst ? 0 : 1) << "stopped first: " << c.stopFirst;
        EXPECT_FALSE(game.nextTickDue());
        ASSERT_EQ(heard.rounds.size(), 2u) << "the round before, and the manual setup";
        EXPECT_EQ(heard.rounds[0].secondsUsed, c.ticks);
        ASSERT_TRUE(SearchEnds());
        Tick();
        EXPECT_EQ(game.view().clockFace, c.ticks);
        ASSERT_TRUE(game.playAgain());
        EXPECT_EQ(game.view().clockFace, 0) << "a new deal starts the face again";
    }
}

} // namespace

namespace {

// Leaving a round while its clock runs (a manual setup, a code, today's
// game, the game closing) settles it there, as STOP would, with the answer
// in the entry; leaving asks nothing and is never refused.
TEST_F(GameTest, ARoundLeftDuringItsClockIsSettledAsItStands)
{
    const std::array<int32_t, kSlotCount> numbers{100, 75, 50, 25, 10, 10};
    const struct
    {
        const char *way;
        std::function<bool(Game &)> leave;
    } ways[] = {
        {"manual setup", [&](Game &g) { return g.manualSetup(numbers, 300); }},
        {"a code", [&](Game &g) { return g.playCode(numbers, 300); }},
        {"today's game",
         [](Game &g) {
             return g.playDaily(DailyGameFor(CalendarDate{2027, 1, 4}));
         }},
        {"closing",
         [](Game &g) {
             g.shutDown();
             return true;
         }},
    };
    for (const auto &w : ways) {
        SCOPED_TRACE(w.way);
        // From a freshly dealt board each time: a given round left before
        // is played out first.
        if (game.phase() == GamePhase::Ready) {
            ASSERT_TRUE(game.start());
            Roll();
            ASSERT_TRUE(game.stop());
        }
        if (game.phase() != GamePhase::Picking) {
            ASSERT_TRUE(SearchEnds());
            ASSERT_TRUE(game.playAgain());
        }
        heard.rounds.clear();
        heard.events.clear();
        FixTarget(528);
        Pick({100, 75, 50, 25, 10, 10});
        ASSERT_TRUE(game.start());
        Roll();
        for (int i = 0; i < 4; ++i)
            Tick();
        game.editAnswer("10 x 50 + 25");
        ASSERT_TRUE(w.leave(game));
        EXPECT_GE(heard.count("music stopped"), 1);
        ASSERT_GE(heard.rounds.size(), 1u);
        EXPECT_EQ(heard.rounds[0].secondsUsed, 4);
        ASSERT_TRUE(heard.rounds[0].answer);
        EXPECT_EQ(heard.rounds[0].answer->expression, "10 x 50 + 25");
        EXPECT_EQ(heard.rounds[0].points, solver::ScoreFor(525, 528).points);
    }
}

class DailyAttemptTest : public ::testing::Test
{
protected:
    // A game of its own on the rounds file, as one start of the program.
    struct Session
    {
        explicit Session(const std::string &file) : log(file) { game.setRoundLog(&log); }
        uint64_t seed = 3;
        RandomGenerator random{[this] { return seed++; }};
        ManualTimeSource time;
        records::RoundRecorder log;
        Game game{GameSettings{}, random, time};

        // Today's game up to its clock's tick `ticks`.
        void PlayToTick(int ticks)
        {
            ASSERT_TRUE(game.playDaily(DailyGameFor(kDay)));
            ASSERT_TRUE(game.start());
            time.advance(kTargetRollSteps * Game::kRollStepMs);
            for (int i = 0; i < ticks; ++i)
                time.advance(game.settings().timerInterval);
            ASSERT_EQ(game.phase(), GamePhase::Running);
        }
    };

    std::vector<records::RoundRecord> Rounds() { return records::ReadRounds(file).rounds; }

    static constexpr CalendarDate kDay{2027, 1, 4};
    TempDir dir;
    std::string file = records::RoundsFilePath(dir.path().string());
};

// Today's game counts from the moment its clock starts: killed then, the
// game leaves a record of the attempt, and the next attempt that day is
// practice. Settled, the round's own line takes the place of that record.
TEST_F(DailyAttemptTest, CountsFromItsClocksStartEvenIfTheGameIsKilled)
{
    {
        auto killed = std::make_unique<Session>(file);
        killed->PlayToTick(3);
        killed->log.flush();
        ASSERT_EQ(Rounds().size(), 1u);
        EXPECT_TRUE(Rounds()[0].unfinished);
        EXPECT_EQ(Rounds()[0].kind, RoundKind::Daily);
        EXPECT_TRUE(records::DailyGamePlayed(Rounds(), kDay));
        // Killed: nothing more is written (the game ends without settling).
        killed->game.setRoundLog(nullptr);
    }
    Session again(file);
    again.PlayToTick(2);
    EXPECT_TRUE(again.game.view().practice) << "a second attempt that day";
    const DailyGame daily = DailyGameFor(kDay);
    ASSERT_TRUE(again.game.checkAnswer(std::to_string(daily.numbers[0])));
    again.log.flush();
    const std::vector<records::RoundRecord> rounds = Rounds();
    ASSERT_EQ(rounds.size(), 2u);
    EXPECT_TRUE(rounds[0].unfinished) << "the killed attempt stays, without an answer";
    EXPECT_FALSE(rounds[0].answer);
    EXPECT_TRUE(rounds[1].practice);
    ASSERT_TRUE(rounds[1].answer) << "a practice round keeps its answer";
    EXPECT_EQ(rounds[1].secondsUsed, 2);
}

TEST_F(DailyAttemptTest, ASettledRoundTakesThePlaceOfItsAttempt)
{
    Session session(file);
    session.PlayToTick(5);
    session.log.flush();
    ASSERT_EQ(Rounds().size(), 1u);
    const DailyGame daily = DailyGameFor(kDay);
    session.game.editAnswer(std::to_string(daily.numbers[0]));
    ASSERT_TRUE(session.game.stop());
    session.log.flush();
    const std::vector<records::RoundRecord> rounds = Rounds();
    ASSERT_EQ(rounds.size(), 1u);
    EXPECT_FALSE(rounds[0].unfinished);
    EXPECT_FALSE(rounds[0].practice);
    ASSERT_TRUE(rounds[0].answer);
    EXPECT_EQ(rounds[0].secondsUsed, 5);
    // Opened again in the same session before its clock runs, it is not
    // yet practice; once it ran, it is.
    session.game.playAgain();
    ASSERT_TRUE(session.game.playDaily(daily));
    EXPECT_TRUE(session.game.view().practice);
}

} // namespace

namespace {

// The working on the clock: steps by values and operators, refused steps
// that change nothing, undo and clear, the typed answer and the steps kept
// as one; what it holds when the clock stops is declared, the value nearest
// the target when several results are open.
TEST_F(GameTest, TheWorkingIsTheAnswerStepByStep)
{
    FixTarget(836);
    Pick({100, 50, 8, 7, 5, 2});
    EXPECT_FALSE(game.chooseValue(0)) << "no working before the clock";
    ASSERT_TRUE(game.start());
    Roll();
    const std::array<int32_t, kSlotCount> &n = game.slotNumbers(); // 100 50 8 7 5 2
    const auto slot = [&](int value) { return int(std::find(n.begin(), n.end(), value) - n.begin()); };
    constexpr int R = solver::kDealtCount; // the first step's result
    EXPECT_FALSE(game.chooseOperator('+')) << "an operator comes after a value";
    ASSERT_TRUE(game.chooseValue(slot(100)));
    ASSERT_TRUE(game.chooseValue(slot(100))) << "chosen again: unchosen";
    EXPECT_FALSE(game.view().working.chosen);
    ASSERT_TRUE(game.chooseValue(slot(100)));
    ASSERT_TRUE(game.chooseOperator('x'));
    ASSERT_TRUE(game.chooseValue(slot(8)));
    ASSERT_EQ(game.view().working.steps.size(), 1u);
    EXPECT_EQ(game.view().working.steps[0], (WorkingView::Line{100, 8, 800, 'x', false}));
    EXPECT_EQ(game.view().answerText, "100 x 8");
    EXPECT_FALSE(game.view().closestSoFar) << "one result, and it is the nearest";
    EXPECT_FALSE(game.chooseValue(slot(100))) << "a used value";

    // A step the rules forbid is refused and changes nothing.
    ASSERT_TRUE(game.chooseValue(slot(5)));
    ASSERT_TRUE(game.chooseOperator('-'));
    ASSERT_TRUE(game.chooseValue(slot(7)));
    ASSERT_TRUE(game.view().working.refusal);
    EXPECT_EQ(game.view().working.refusal->fault, solver::AnswerFault::BelowOne);
    EXPECT_EQ(game.view().working.steps.size(), 1u);
    EXPECT_EQ(game.view().answerText, "100 x 8");

    ASSERT_TRUE(game.chooseValue(slot(5))); // unchosen
    ASSERT_TRUE(game.chooseValue(slot(7)));
    ASSERT_TRUE(game.chooseOperator('-'));
    ASSERT_TRUE(game.chooseValue(slot(5))); // 7 - 5 = 2
    ASSERT_EQ(game.view().working.steps.size(), 2u);
    ASSERT_TRUE(game.view().closestSoFar) << "800 and 2 are open";
    EXPECT_EQ(game.view().closestSoFar->value, 800);
    EXPECT_EQ(game.view().answerText, "100 x 8") << "the nearest value's expression";
    EXPECT_EQ(game.view().slotsUsed, (std::array<bool, kSlotCount>{true, false, true, true, true, false}));

    ASSERT_TRUE(game.chooseValue(R));
    ASSERT_TRUE(game.chooseOperator('+'));
    ASSERT_TRUE(game.chooseValue(slot(50))); // 850
    ASSERT_TRUE(game.undoStep());
    EXPECT_EQ(game.view().working.steps.size(), 2u);
    EXPECT_FALSE(game.view().working.steps[0].used) << "800 is free again";
    ASSERT_TRUE(game.chooseValue(R));
    ASSERT_TRUE(game.chooseOperator('+'));
    ASSERT_TRUE(game.chooseValue(slot(50)));
    ASSERT_TRUE(game.chooseValue(R + 2));
    ASSERT_TRUE(game.chooseOperator('-'));
    ASSERT_TRUE(game.chooseValue(R + 1)); // 850 - 2 = 848
    EXPECT_EQ(game.view().answerText, "100 x 8 + 50 - (7 - 5)");
    EXPECT_FALSE(game.view().closestSoFar);

    // A typed answer shows as its steps; clearing takes every step back.
    ASSERT_TRUE(game.editAnswer("(100 + 50) x 5 + 7 x 8 / 2"));
    EXPECT_EQ(game.view().working.steps.size(), 5u);
    ASSERT_TRUE(game.clearSteps());
    EXPECT_TRUE(game.view().working.steps.empty());
    EXPECT_EQ(game.view().answerText, "");

    // Several results open when the clock stops: the nearest is declared.
    ASSERT_TRUE(game.chooseValue(slot(100)));
    ASSERT_TRUE(game.chooseOperator('x'));
    ASSERT_TRUE(game.chooseValue(slot(8))); // 800
    ASSERT_TRUE(game.chooseValue(slot(7)));
    ASSERT_TRUE(game.chooseOperator('x'));
    ASSERT_TRUE(game.chooseValue(slot(5))); // 35
    ASSERT_TRUE(game.chooseValue(R + 1));
    ASSERT_TRUE(game.chooseOperator('+'));
    ASSERT_TRUE(game.chooseValue(slot(2))); // 37
    ASSERT_TRUE(game.stop());
    ASSERT_EQ(heard.rounds.size(), 1u);
    ASSERT_TRUE(heard.rounds[0].answer);
    EXPECT_EQ(heard.rounds[0].answer->expression, "100 x 8") << "800 is nearer 836 than 37 or 50";
    EXPECT_EQ(heard.rounds[0].answer->value, 800);
    // After the clock the working goes on, for practice.
    EXPECT_TRUE(game.undoStep());
}

} // namespace
