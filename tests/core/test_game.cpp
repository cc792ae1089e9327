// SPDX-License-Identifier: GPL-3.0-or-later
// The game model without a window: whole games, the clock for every time
// allowed, the guards of each phase, the search on its worker and the manual
// setup's hand-over.
#include "core/game.h"
#include "core/random.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

// Everything the listener heard, one line per call.
class Recorder : public GameListener
{
public:
    std::vector<std::string> events;

    void dealt() override { events.push_back("dealt"); }
    void tileTaken(int tile) override { events.push_back("tile " + std::to_string(tile)); }
    void slotsChanged(const std::array<int32_t, kSlotCount> &n) override
    {
        std::string line = "slots";
        for (int32_t v : n)
            line += " " + std::to_string(v);
        events.push_back(line);
    }
    void boardCleared() override { events.push_back("board cleared"); }
    void phaseChanged(GamePhase phase) override { events.push_back("phase " + std::to_string(int(phase))); }
    void targetChanged(std::optional<int32_t> t) override
    {
        events.push_back(t ? "target " + std::to_string(*t) : std::string("target none"));
    }
    void clockChanged(int16_t face) override { events.push_back("clock " + std::to_string(face)); }
    void musicStarted() override { events.push_back("music"); }
    void musicStopped() override { events.push_back("music stopped"); }
    void answersCleared() override { events.push_back("answers cleared"); }
    void answersAdded(const std::vector<std::string> &a) override
    {
        events.push_back("answers +" + std::to_string(a.size()));
    }
    void searchStatusChanged(const std::string &text) override { events.push_back("status " + text); }
    void roundFinished(const FinishedRound &round) override { rounds.push_back(round); }

    std::vector<FinishedRound> rounds;

    int count(const std::string &prefix) const
    {
        int n = 0;
        for (const std::string &e : events)
            n += e.rfind(prefix, 0) == 0;
        return n;
    }
};

class GameTest : public ::testing::Test
{
public:
    GameTest() { game.setListener(&heard); }

    // The tile still on the board that holds `value`.
    int TileOf(int value)
    {
        for (int i = 0; i < kTileCount; ++i)
            if (game.tileNumber(i) == value && game.tileOnBoard(i))
                return i;
        ADD_FAILURE() << "no tile left with " << value;
        return 0;
    }

    void Pick(std::initializer_list<int> values)
    {
        for (int v : values)
            ASSERT_TRUE(game.pickTile(TileOf(v))) << v;
    }

    // Picks the numbers, fixes the target range to `target` and plays to STOP.
    void PlayToOver(std::initializer_list<int> numbers, int16_t target)
    {
        GameSettings s = game.settings();
        s.lowestTarget = s.highestTarget = target;
        game.setSettings(s);
        Pick(numbers);
        ASSERT_TRUE(game.start());
        while (game.rollStep()) {
        }
        ASSERT_TRUE(game.stop());
    }

    // Polls the search, as the window does once per frame, until `done`.
    bool PollUntil(const std::function<bool()> &done)
    {
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done()) {
            if (std::chrono::steady_clock::now() > give_up)
                return false;
            if (!game.pollSearch())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    bool SearchEnds()
    {
        return PollUntil([this] { return !game.searching(); });
    }

    uint64_t seed = 7;
    RandomGenerator random{[this] { return seed++; }};
    Game game{GameSettings{}, random};
    Recorder heard;
};

using Slots = std::array<int32_t, kSlotCount>;

TEST_F(GameTest, AWholeGame)
{
    EXPECT_EQ(game.phase(), GamePhase::Picking);
    Pick({50, 1, 75, 2, 100});
    EXPECT_EQ(game.slotNumbers(), (Slots{50, 75, 100, 0, 2, 1}));
    EXPECT_EQ(game.phase(), GamePhase::Picking);
    EXPECT_FALSE(game.start()) << "five numbers";
    Pick({8});
    EXPECT_EQ(game.slotNumbers(), (Slots{100, 75, 50, 8, 2, 1}));
    EXPECT_EQ(game.chosenNumbers(), (std::vector<int32_t>{100, 75, 50, 8, 2, 1, 0}));
    for (int i = 0; i < kTileCount; ++i)
        EXPECT_FALSE(game.tileOnBoard(i)) << i;
    EXPECT_EQ(heard.count("board cleared"), 1);
    EXPECT_EQ(game.phase(), GamePhase::Ready);

    ASSERT_TRUE(game.start());
    EXPECT_EQ(game.phase(), GamePhase::Rolling);
    int steps = 0;
    while (game.rollStep())
        ++steps;
    EXPECT_EQ(steps, kTargetRollSteps);
    EXPECT_EQ(heard.count("target "), kTargetRollSteps);
    ASSERT_TRUE(game.target());
    EXPECT_GE(*game.target(), 101);
    EXPECT_LE(*game.target(), 999);
    EXPECT_EQ(game.phase(), GamePhase::Running);

    for (int t = 1; t <= 12; ++t) {
        ASSERT_TRUE(game.tick());
        EXPECT_EQ(game.clockTicks(), t);
    }
    EXPECT_EQ(heard.count("music"), 1) << "a 30-second game starts the music on its first tick";
    ASSERT_TRUE(game.stop());
    EXPECT_EQ(heard.events.back(), "phase " + std::to_string(int(GamePhase::Over)));
    EXPECT_EQ(heard.count("music stopped"), 1);
    EXPECT_EQ(game.clockTicks(), 12);
    EXPECT_FALSE(game.tick());

    ASSERT_TRUE(game.playAgain());
    EXPECT_EQ(game.phase(), GamePhase::Picking);
    EXPECT_EQ(game.chosenNumbers(), std::vector<int32_t>{0});
    EXPECT_EQ(game.slotNumbers(), Slots{});
    EXPECT_FALSE(game.target());
    EXPECT_EQ(game.clockTicks(), 0);
    for (int i = 0; i < kTileCount; ++i)
        EXPECT_TRUE(game.tileOnBoard(i)) << i;
}

TEST_F(GameTest, TheWorkedExampleIsSearchedOnTheWorker)
{
    PlayToOver({10, 9, 2, 2, 1, 1}, 113);
    ASSERT_EQ(game.target(), 113);
    ASSERT_TRUE(game.showAnswers());
    EXPECT_EQ(game.phase(), GamePhase::Searching);
    EXPECT_FALSE(game.playAgain()) << "not while the search runs";
    ASSERT_TRUE(SearchEnds());
    EXPECT_EQ(game.answers().size(), 3u);
    EXPECT_EQ(heard.events.back(), "phase " + std::to_string(int(GamePhase::SearchFinished)));
    EXPECT_EQ(heard.events[heard.events.size() - 2],
              "status Searched 77559 combinations: \n3 answers found.");
    EXPECT_FALSE(game.showAnswers()) << "a finished search is not run again";
}

struct TickCase
{
    int16_t timeAllowed;
    bool noSounds;
    int musicTick; // 0: never
    int lastFace;
};

TEST_F(GameTest, TheClockForEveryTimeAllowed)
{
    std::vector<TickCase> cases;
    for (int index = 0; index < kTimeChoices; ++index) {
        const auto seconds = static_cast<int16_t>(SecondsOfTimeIndex(index));
        cases.push_back({seconds, false, seconds - 29, seconds});
        cases.push_back({seconds, true, 0, seconds});
    }
    for (const TickCase &c : cases) {
        GameSettings s;
        s.timeAllowed = c.timeAllowed;
        s.noSounds = c.noSounds;
        game.setSettings(s);
        game.deal();
        Pick({1, 2, 3, 4, 5, 6});
        ASSERT_TRUE(game.start());
        while (game.rollStep()) {
        }
        heard.events.clear();
        int tick = 0, musicTick = 0;
        while (game.phase() == GamePhase::Running && tick < 1000) {
            ASSERT_TRUE(game.tick());
            ++tick;
            if (!musicTick && heard.count("music"))
                musicTick = tick;
        }
        const std::string what =
            "TimeAllowed " + std::to_string(c.timeAllowed) + (c.noSounds ? " silent" : "");
        EXPECT_EQ(tick, c.timeAllowed) << what;
        EXPECT_EQ(musicTick, c.musicTick) << what;
        EXPECT_EQ(heard.count("music"), c.musicTick ? 1 : 0) << what;
        EXPECT_EQ(heard.count("clock " + std::to_string(c.lastFace)), 1) << what;
        EXPECT_EQ(heard.count("music stopped"), 0) << "time up lets the music finish; " << what;
        EXPECT_EQ(game.phase(), GamePhase::Over) << what;
        EXPECT_EQ(game.clockTicks(), 0) << what;
    }
}

// What each action does in each phase: true where it is allowed.
struct GuardCase
{
    const char *phase;
    std::function<void(GameTest &)> reach;
    bool pick, start, stop, playAgain, showAnswers, stopSearch, manualSetup, tick, rollStep;
};

class GameGuards : public GameTest
{
public:
    void TestBody() override {}
};

TEST(GameGuardTest, ActionsThePhaseDoesNotAllowChangeNothing)
{
    const GuardCase cases[] = {
        {"picking", [](GameTest &) {}, true, false, false, false, false, false, true, false, false},
        {"ready",
         [](GameTest &t) {
             t.Pick({1, 2, 3, 4, 5, 6});
         },
         false, true, false, false, false, false, true, false, false},
        {"rolling",
         [](GameTest &t) {
             t.Pick({1, 2, 3, 4, 5, 6});
             t.game.start();
         },
         false, false, true, false, false, false, false, false, true},
        {"running",
         [](GameTest &t) {
             t.Pick({1, 2, 3, 4, 5, 6});
             t.game.start();
             while (t.game.rollStep()) {
             }
         },
         false, false, true, false, false, false, true, true, false},
        {"STOP during the roll",
         [](GameTest &t) {
             t.Pick({1, 2, 3, 4, 5, 6});
             t.game.start();
             t.game.rollStep();
             t.game.stop();
         },
         false, false, false, true, false, false, false, false, true},
        {"over",
         [](GameTest &t) {
             t.PlayToOver({1, 2, 3, 4, 5, 6}, 150);
         },
         false, false, false, true, true, false, true, false, false},
        {"searching",
         [](GameTest &t) {
             t.PlayToOver({100, 75, 50, 25, 10, 10}, 150);
             t.game.showAnswers();
         },
         false, false, false, false, false, true, false, false, false},
    };
    using Action = std::function<bool(GameTest &)>;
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
        {"tick", [](GameTest &t) { return t.game.tick(); }},
        {"roll step", [](GameTest &t) { return t.game.rollStep(); }},
    };
    for (const GuardCase &c : cases) {
        const bool allowed[] = {c.pick,       c.start,       c.stop, c.playAgain, c.showAnswers,
                                c.stopSearch, c.manualSetup, c.tick, c.rollStep};
        for (std::size_t a = 0; a < std::size(actions); ++a) {
            GameGuards t;
            c.reach(t);
            const GamePhase before = t.game.phase();
            t.heard.events.clear();
            const bool did = actions[a].second(t);
            EXPECT_EQ(did, allowed[a]) << actions[a].first << " when " << c.phase;
            if (!did) {
                EXPECT_EQ(t.game.phase(), before) << actions[a].first << " when " << c.phase;
                EXPECT_TRUE(t.heard.events.empty()) << actions[a].first << " when " << c.phase;
            }
        }
    }
}

TEST_F(GameTest, PicksOfTilesOffTheBoardAreRefused)
{
    const int tile = TileOf(7);
    ASSERT_TRUE(game.pickTile(tile));
    heard.events.clear();
    for (int refused : {tile, -1, kTileCount})
        EXPECT_FALSE(game.pickTile(refused)) << refused;
    EXPECT_TRUE(heard.events.empty());
    EXPECT_EQ(game.chosenNumbers(), (std::vector<int32_t>{0, 7}));
}

TEST_F(GameTest, AStoppedSearchGoesOnAndKeepsItsAnswers)
{
    // The worker waits past 50000 combinations until the stop is asked for.
    std::atomic<bool> held{true};
    game.setSearchGate([&](int32_t count) {
        while (count > 50000 && held)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    PlayToOver({100, 75, 50, 25, 10, 10}, 150);
    ASSERT_TRUE(game.showAnswers());
    ASSERT_TRUE(PollUntil([&] { return game.combinationCount() > 50000 || !game.searching(); }));
    ASSERT_TRUE(game.stopSearch());
    held = false;
    EXPECT_EQ(game.phase(), GamePhase::StoppingSearch);
    ASSERT_TRUE(SearchEnds());
    EXPECT_EQ(game.phase(), GamePhase::SearchStopped);
    const std::vector<std::string> first = game.answers();
    ASSERT_GE(first.size(), 5u);
    ASSERT_LT(first.size(), 1798u);

    game.setSearchGate({});
    ASSERT_TRUE(game.showAnswers());
    ASSERT_TRUE(SearchEnds());
    EXPECT_EQ(game.phase(), GamePhase::SearchFinished);
    ASSERT_EQ(game.answers().size(), 1798u);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), game.answers().begin()));
}

TEST_F(GameTest, ANewGameHearsNothingOfTheOldSearch)
{
    PlayToOver({100, 75, 50, 25, 10, 10}, 150);
    ASSERT_TRUE(game.showAnswers());
    ASSERT_TRUE(game.stopSearch());
    ASSERT_TRUE(game.playAgain());
    EXPECT_FALSE(game.searching());
    heard.events.clear();
    EXPECT_FALSE(game.pollSearch());
    EXPECT_TRUE(heard.events.empty());
    EXPECT_TRUE(game.answers().empty());
    EXPECT_EQ(game.phase(), GamePhase::Picking);
}

TEST_F(GameTest, ManualSetupHandsOverSortedNumbersAndSearches)
{
    Pick({5, 6});
    ASSERT_TRUE(game.manualSetup({1, 10, 2, 9, 1, 2}, 113));
    EXPECT_EQ(game.slotNumbers(), (Slots{10, 9, 2, 2, 1, 1}));
    EXPECT_EQ(game.chosenNumbers(), (std::vector<int32_t>{10, 9, 2, 2, 1, 1, 0}));
    EXPECT_EQ(game.target(), 113);
    EXPECT_EQ(heard.count("board cleared"), 1);
    EXPECT_EQ(game.phase(), GamePhase::Searching);
    EXPECT_FALSE(game.manualSetup({1, 2, 3, 4, 5, 6}, 200)) << "not during a search";
    ASSERT_TRUE(SearchEnds());
    EXPECT_EQ(game.answers().size(), 3u);
    EXPECT_EQ(game.phase(), GamePhase::SearchFinished);
    EXPECT_FALSE(game.resumable());

    // Numbers below 1 are no game.
    EXPECT_FALSE(game.manualSetup({0, 2, 3, 4, 5, 6}, 200));
    // A manual search that was stopped is not taken up again.
    ASSERT_TRUE(game.manualSetup({100, 75, 50, 25, 10, 10}, 150));
    ASSERT_TRUE(game.stopSearch());
    ASSERT_TRUE(SearchEnds());
    EXPECT_EQ(game.phase(), GamePhase::SearchStopped);
    EXPECT_FALSE(game.showAnswers());
    EXPECT_TRUE(game.playAgain());
}

TEST_F(GameTest, ShutDownStopsTheSearchAndTheRoll)
{
    PlayToOver({100, 75, 50, 25, 10, 10}, 150);
    ASSERT_TRUE(game.showAnswers());
    game.shutDown();
    EXPECT_FALSE(game.searching());
    EXPECT_FALSE(game.manualSetupAllowed());
    EXPECT_FALSE(game.pollSearch());
}

// The player's answer is taken only once the clock has stopped, and the
// last valid one is the round's; each round is reported once, when the next
// replaces it or the game shuts down.
TEST_F(GameTest, TheAnswerCheckedLastIsTheRoundsAndEachRoundIsReportedOnce)
{
    Pick({100, 75, 50, 25, 10});
    EXPECT_FALSE(game.checkAnswer("100").has_value()) << "not while picking";
    Pick({10});
    ASSERT_TRUE(game.start());
    EXPECT_FALSE(game.checkAnswer("100").has_value()) << "not while the target rolls";
    game.stop(); // during the roll: the clock never ran
    while (game.rollStep()) {
    }
    ASSERT_TRUE(game.target());
    const int32_t target = *game.target();

    const std::optional<solver::AnswerCheck> broken = game.checkAnswer("100 + 7");
    ASSERT_TRUE(broken);
    EXPECT_FALSE(broken->Valid());
    ASSERT_TRUE(game.checkAnswer("100 x 10")->Valid());
    ASSERT_TRUE(game.checkAnswer("75 + 50")->Valid());
    EXPECT_FALSE(game.checkAnswer("75 / 0")->Valid()) << "a broken answer leaves the last valid one";
    EXPECT_TRUE(heard.rounds.empty());

    // Once the game's answers are shown, a check still tells the player
    // what an answer is worth but no longer counts for the round.
    EXPECT_TRUE(game.answerCounts());
    ASSERT_TRUE(game.showAnswers());
    ASSERT_TRUE(SearchEnds());
    EXPECT_FALSE(game.answerCounts());
    ASSERT_TRUE(game.checkAnswer("100 + 75")->Valid());

    ASSERT_TRUE(game.playAgain());
    ASSERT_EQ(heard.rounds.size(), 1u);
    const FinishedRound &round = heard.rounds[0];
    EXPECT_EQ(round.numbers, (Slots{100, 75, 50, 25, 10, 10}));
    EXPECT_EQ(round.target, target);
    EXPECT_FALSE(round.manual);
    EXPECT_EQ(round.secondsUsed, 0);
    EXPECT_EQ(round.answer, "75 + 50");
    EXPECT_EQ(round.score, solver::ScoreFor(125, target));

    // A new deal that was never played, and shutting down twice, add nothing.
    game.shutDown();
    game.shutDown();
    EXPECT_EQ(heard.rounds.size(), 1u);
}

TEST_F(GameTest, RoundsThatRanOutOrWereSetUpByHandAreReportedWithoutAnAnswer)
{
    GameSettings s = game.settings();
    s.timeAllowed = 30;
    s.noSounds = true;
    s.lowestTarget = s.highestTarget = 500;
    game.setSettings(s);
    Pick({100, 75, 50, 25, 10, 10});
    ASSERT_TRUE(game.start());
    while (game.rollStep()) {
    }
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(game.tick());
    ASSERT_TRUE(game.stop());
    ASSERT_TRUE(game.manualSetup({3, 3, 2, 2, 1, 1}, 968)); // replaces the round stopped at 12 s
    ASSERT_EQ(heard.rounds.size(), 1u);
    EXPECT_EQ(heard.rounds[0].secondsUsed, 12);
    EXPECT_FALSE(heard.rounds[0].answer);
    EXPECT_EQ(heard.rounds[0].score, solver::Score{});

    // Answers may be checked while the manual setup's search runs.
    ASSERT_TRUE(game.checkAnswer("(3+3)x(2+2)x(1+1)"));
    ASSERT_TRUE(SearchEnds());
    ASSERT_TRUE(game.playAgain());
    ASSERT_EQ(heard.rounds.size(), 2u);
    EXPECT_TRUE(heard.rounds[1].manual);
    EXPECT_EQ(heard.rounds[1].target, 968);
    EXPECT_EQ(heard.rounds[1].answer, "(3+3)x(2+2)x(1+1)");
    EXPECT_EQ(heard.rounds[1].score.value, 48);
    EXPECT_EQ(heard.rounds[1].score.points, 0);

    // A clock that runs out uses the whole time.
    Pick({100, 75, 50, 25, 10, 10});
    ASSERT_TRUE(game.start());
    while (game.rollStep()) {
    }
    while (game.phase() == GamePhase::Running)
        ASSERT_TRUE(game.tick());
    EXPECT_TRUE(game.timeIsUp());
    game.shutDown();
    ASSERT_EQ(heard.rounds.size(), 3u);
    EXPECT_EQ(heard.rounds[2].secondsUsed, 30);
    EXPECT_EQ(heard.rounds[2].target, 500);
}

} // namespace
