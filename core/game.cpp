// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game.h"

#include "core/gameclock.h"
#include "core/gamecode.h"
#include "core/random.h"
#include "core/rounddifficulty.h"
#include "core/searchrun.h"
#include "solver/complete.h"
#include "solver/rating.h"
#include "solver/reachable.h"
#include "solver/solver.h"

#include <algorithm>
#include <chrono>

namespace {

BestPossible BestPossibleOf(const std::array<int32_t, kSlotCount> &numbers, int32_t target)
{
    BestPossible best;
    best.target = target;
    try {
        // One search lists the answers and then rates the game.
        solver::CompleteSearch search(numbers);
        solver::CompleteResult result = search.Solve(target);
        if (!result.answers.empty())
            best.exact = std::move(result.answers.front());
        else
            best.nearest = std::move(result.nearest);
        best.rating = solver::Rate(solver::MeasureGame(search, target));
    } catch (const std::exception &) {
        // Numbers the complete search does not take: nothing to show.
    }
    return best;
}

// What the complete search says of a finished round's numbers and target,
// as its record keeps it: whether the target could be reached, the value
// (or the two values) nearest to it, and how hard the game is.
void SetVerdict(records::RoundRecord &r, const solver::GameRating &rating)
{
    r.reachable = rating.measures.reachable;
    r.nearest = rating.measures.nearest;
    r.difficulty = RecordedDifficulty(rating);
}

void AddVerdict(records::RoundRecord &r)
{
    SetVerdict(r, solver::RateGame(r.numbers, r.target));
}

template <typename Future> bool Ready(const Future &f)
{
    return f.valid() && f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

// newRound works here on the default round_: nothing runs yet, finishRound finds a round that has
// not ended, and the first deal gets number 1.
Game::Game(const GameSettings &settings, RandomGenerator &random, TimeSource &time, GameListener *listener)
    : settings_(settings), random_(random), time_(time), listener_(listener), rollAlarm_(time),
      tickAlarm_(time), pollAlarm_(time)
{
    newRound(dealtRound());
    publish();
}

// Whatever is still to be reported stays unheard: the listener and the log
// may be gone already. The window shuts the game down before it goes.
Game::~Game()
{
    listener_ = nullptr;
    roundLog_ = nullptr;
    shutDown();
}

void Game::setListener(GameListener *listener)
{
    listener_ = listener;
    if (listener_)
        listener_->changed(view_);
}

// -- Rounds

Game::Round Game::dealtRound()
{
    // The defaults do the rest: phase Picking, kind Dealt, and zeros in numbers, which pickTile
    // reads as free slots.
    Round round;
    DealBoard(round.tiles, random_);
    round.onBoard.fill(true);
    return round;
}

bool Game::mayReplaceRound() const
{
    // After Stop Search, searching() stays true until poll has taken the report, so asking for a
    // stop does not yet let another round in.
    return !rolling() && !searching() && !shutDown_;
}

void Game::endWork()
{
    search_.reset();
    rollTargets_ = {};
    bestPossible_ = {};
    rollAlarm_.cancel();
    tickAlarm_.cancel();
    pollAlarm_.cancel();
}

void Game::newRound(Round round)
{
    // What ran for the round before ends with it.
    endWork();
    // This reads round_, as does the numbering below, so both must come before the new round
    // overwrites it. newRound itself publishes nothing: its callers do so once the round is
    // complete.
    finishRound();
    round.number = round_.number + 1;
    round_ = std::move(round);
    if (listener_)
        listener_->answersCleared();
}

bool Game::playAgain()
{
    // This deliberately does not ask mayReplaceRound: a target still rolling after STOP, or a
    // search asked to stop, may be dropped. In the first case finishRound sees roll steps left and
    // reports nothing. Searching itself is refused.
    switch (round_.phase) {
    case GamePhase::Over:
    case GamePhase::StoppingSearch:
    case GamePhase::SearchStopped:
    case GamePhase::SearchFinished:
        break;
    default:
        return false;
    }
    newRound(dealtRound());
    publish();
    moveFocus();
    return true;
}

bool Game::manualSetup(const std::array<int32_t, kSlotCount> &numbers, int32_t target)
{
    if (!mayReplaceRound() || std::any_of(numbers.begin(), numbers.end(), [](int32_t n) { return n < 1; }))
        return false;
    // A manual setup leaves the clock face and the music alone, but a
    // round left while its clock runs is settled there, as STOP would.
    leaveRound();
    Round round;
    round.clockFace = round_.clockFace;
    round.record.kind = RoundKind::Manual;
    round.record.numbers = numbers;
    std::sort(round.record.numbers.begin(), round.record.numbers.end(), std::greater<>());
    round.picks = kSlotCount;
    round.target = target;
    round.targetSettled = true;
    round.ended = true;
    round.resumable = false;
    round.working = solver::Working(round.record.numbers);
    newRound(std::move(round));
    setCode();
    finishRound(); // a manual setup is recorded as it is set up
    revealBest();
    startSearch();
    moveFocus();
    return true;
}

bool Game::playDaily(const DailyGame &daily)
{
    // Refused before the record of rounds is read for it.
    if (!mayReplaceRound())
        return false;
    Round round;
    round.record.kind = RoundKind::Daily;
    round.record.numbers = daily.numbers;
    round.fixedTarget = daily.target;
    round.record.dailyDate = daily.date;
    const bool before =
        std::find(dailiesPlayed_.begin(), dailiesPlayed_.end(), daily.date) != dailiesPlayed_.end();
    round.record.practice = before || (roundLog_ && roundLog_->dailyPlayed(daily.date));
    return playGiven(std::move(round));
}

bool Game::playCode(const std::array<int32_t, kSlotCount> &numbers, int32_t target)
{
    if (!mayReplaceRound())
        return false;
    const std::optional<std::string> code = MakeGameCode(numbers, target);
    if (!code || target < 1)
        return false;
    Round round;
    round.record.kind = RoundKind::Code;
    round.record.numbers = numbers;
    round.fixedTarget = target;
    const bool before = std::find(codesPlayed_.begin(), codesPlayed_.end(), *code) != codesPlayed_.end();
    round.record.practice = before || (roundLog_ && roundLog_->codePlayed(*code));
    if (!playGiven(std::move(round)))
        return false;
    if (!before)
        codesPlayed_.push_back(*code);
    return true;
}

// A round whose six numbers are given: they go to the slots, and START rolls
// to its fixed target.
bool Game::playGiven(Round round)
{
    if (!mayReplaceRound() || std::any_of(round.record.numbers.begin(), round.record.numbers.end(),
                                          [](int32_t n) { return n < 1; }))
        return false;
    std::sort(round.record.numbers.begin(), round.record.numbers.end(), std::greater<>());
    round.picks = kSlotCount;
    round.phase = GamePhase::Ready;
    leaveRound();
    newRound(std::move(round));
    // Today's game says how hard it is before START.
    if (round_.record.kind == RoundKind::Daily && round_.fixedTarget) {
        prepareBest(*round_.fixedTarget);
        if (!pollAlarm_.pending())
            pollAlarm_.after(kPollMs, [this] { poll(); });
    }
    publish();
    moveFocus();
    return true;
}

// Every round has a game code once its target is known.
void Game::setCode()
{
    if (round_.target)
        round_.record.code = MakeGameCode(round_.record.numbers, *round_.target).value_or(std::string());
}

// Hands the round to the record of rounds, once: a round whose clock has
// stopped (or a manual setup) and whose target has settled.
void Game::finishRound()
{
    Round &r = round_;
    if (!r.ended || r.reported || !r.target || !r.targetSettled || !sixNumbers())
        return;
    r.reported = true;
    if (!roundLog_)
        return;
    records::RoundRecord record = r.record;
    record.target = *r.target;
    record.timeAllowed = settings_.timeAllowed;
    roundLog_->record(std::move(record), verdictFor(*r.target));
    // Whether it was kept, the player hears once it is written.
    r.awaitingSave = true;
    if (!pollAlarm_.pending() && !shutDown_)
        pollAlarm_.after(kPollMs, [this] { poll(); });
}

bool Game::sixNumbers() const
{
    return round_.picks == kSlotCount &&
           std::all_of(round_.record.numbers.begin(), round_.record.numbers.end(),
                       [](int32_t n) { return n >= 1; });
}

void Game::setPhase(GamePhase phase)
{
    // ended is set on reaching Over and not cleared by later phases, so a round whose answers were
    // searched afterwards is still reported.
    round_.phase = phase;
    if (phase == GamePhase::Over)
        round_.ended = true;
}

// -- The board

bool Game::pickTile(int tile)
{
    Round &r = round_;
    if (r.phase != GamePhase::Picking || tile < 0 || tile >= kTileCount || !r.onBoard[tile])
        return false;
    std::array<bool, kSlotCount> slotFree;
    for (int i = 0; i < kSlotCount; ++i)
        slotFree[i] = r.record.numbers[i] == 0;
    const std::optional<int> slot = SlotForPick(tile, slotFree);
    if (!slot)
        return false;
    r.record.numbers[*slot] = r.tiles[tile];
    r.onBoard[tile] = false;
    if (++r.picks == kSlotCount) {
        r.onBoard.fill(false);
        std::sort(r.record.numbers.begin(), r.record.numbers.end(), std::greater<>());
        setPhase(GamePhase::Ready);
        publish();
        moveFocus();
        return true;
    }
    publish();
    return true;
}

// Rows are shuffled when dealt, so taking the lowest tile still on the board still yields a random
// number. A refused pick, for instance in another phase, gives -1 as well.
int Game::pickNext(bool large)
{
    const int from = large ? kFirstLargeTile : 0;
    const int to = large ? kTileCount : kFirstLargeTile;
    for (int tile = from; tile < to; ++tile)
        if (tileOnBoard(tile))
            return pickTile(tile) ? tile : -1;
    return -1;
}

// -- The target and the clock

bool Game::pressStart()
{
    // The action comes from the last published view, so the button does what it last offered. The
    // method called then checks the phase again.
    switch (view_.startAction) {
    case StartAction::Start:
        return start();
    case StartAction::Stop:
        return stop();
    case StartAction::PlayAgain:
        return playAgain();
    }
    return false;
}

bool Game::start()
{
    if (round_.phase != GamePhase::Ready)
        return false;
    random_.Randomize();
    round_.noReachableTarget = false;
    round_.noTargetOfDifficulty.reset();
    if ((settings_.reachableTargetsOnly || settings_.targetDifficulty) && !round_.fixedTarget) {
        rollTargets_ =
            std::async(std::launch::async, [numbers = round_.record.numbers, settings = settings_] {
                return ChooseRollTargets(numbers, settings);
            });
    }
    round_.rollStepsLeft = kTargetRollSteps;
    setPhase(GamePhase::Rolling);
    rollAlarm_.after(kRollStepMs, [this] { rollStep(); });
    if (listener_)
        listener_->answersCleared();
    publish();
    return true;
}

void Game::rollStep()
{
    Round &r = round_;
    if (r.rollStepsLeft <= 0)
        return;
    const double value = random_.Next();
    int32_t target = TargetFromRandom(value, settings_.highestTarget, settings_.lowestTarget);
    if (r.rollStepsLeft == 1 && rollTargets_.valid()) {
        // The last step draws among the targets the settings allow, with the
        // same draw.
        const RollTargets allowed = rollTargets_.get();
        r.noReachableTarget = allowed.noReachableTarget;
        r.noTargetOfDifficulty = allowed.noTargetOfDifficulty;
        if (!allowed.targets.empty())
            target =
                allowed
                    .targets[static_cast<std::size_t>(value * static_cast<double>(allowed.targets.size()))];
    }
    if (r.rollStepsLeft == 1 && r.fixedTarget)
        target = *r.fixedTarget; // the animation draws as usual; the roll ends on the round's own
    r.target = target;
    if (--r.rollStepsLeft > 0) {
        rollAlarm_.at(rollAlarm_.due() + kRollStepMs, [this] { rollStep(); });
        publish();
        return;
    }
    // The target has settled: the clock starts and the answer may be worked
    // out, or, after a STOP during the roll, the round (which has no timed
    // answer) is settled and its answers may be practised.
    r.targetSettled = true;
    r.working = solver::Working(r.record.numbers);
    setCode();
    prepareBest(target);
    if (r.phase == GamePhase::Rolling) {
        setPhase(GamePhase::Running);
        startClock();
    } else {
        finishRound();
        revealBest();
    }
    publish();
    moveFocus();
}

// Of the range, the targets of the difficulty asked for that the rule of
// reachable targets allows too; failing that, the reachable ones, so that a
// player who asks for both never gets a target out of reach when another
// can be reached.
Game::RollTargets Game::ChooseRollTargets(const std::array<int32_t, kSlotCount> &numbers,
                                          const GameSettings &settings)
{
    RollTargets choice;
    const int16_t lowest = settings.lowestTarget;
    const int16_t highest = settings.highestTarget;
    std::vector<int32_t> reachable;
    if (settings.reachableTargetsOnly)
        reachable = solver::ReachableTargets(numbers, lowest, highest,
                                             settings.foundTargetsOnly ? solver::TargetSearch::TwoShape
                                                                       : solver::TargetSearch::Complete);
    if (settings.targetDifficulty) {
        std::vector<int32_t> targets =
            solver::TargetsOfDifficulty(numbers, lowest, highest, *settings.targetDifficulty);
        if (settings.reachableTargetsOnly)
            std::erase_if(targets, [&](int32_t t) {
                return !std::binary_search(reachable.begin(), reachable.end(), t);
            });
        if (!targets.empty()) {
            choice.targets = std::move(targets);
            return choice;
        }
        choice.noTargetOfDifficulty = settings.targetDifficulty;
    }
    choice.noReachableTarget = settings.reachableTargetsOnly && reachable.empty();
    choice.targets = std::move(reachable);
    return choice;
}

void Game::startClock()
{
    Round &r = round_;
    r.clockStarted = true;
    r.lastTickAt = time_.now();
    scheduleTick();
    // Today's game counts from this moment: a second attempt is practice,
    // even if this one is never finished (the game killed during its
    // clock). Its record is kept as unfinished until the round settles.
    if (r.record.kind == RoundKind::Daily && r.record.dailyDate) {
        if (std::find(dailiesPlayed_.begin(), dailiesPlayed_.end(), *r.record.dailyDate) ==
            dailiesPlayed_.end())
            dailiesPlayed_.push_back(*r.record.dailyDate);
        if (!r.record.practice && roundLog_) {
            records::RoundRecord started = r.record;
            started.target = *r.target;
            started.timeAllowed = settings_.timeAllowed;
            started.unfinished = true;
            roundLog_->record(std::move(started), verdictFor(*r.target));
        }
    }
}

void Game::scheduleTick()
{
    // One interval after the last tick; at once when a shorter interval has
    // already passed (a new one applied during a tick).
    const int64_t due = std::max(round_.lastTickAt + settings_.timerInterval, time_.now());
    // With the last tick at 5000 and the time now 5300, an interval of 1000 gives 6000, while one
    // shortened to 200 gives 5200, which is raised to 5300.
    tickAlarm_.at(due, [this] { tick(); });
}

std::optional<int64_t> Game::nextTickDue() const
{
    if (!tickAlarm_.pending())
        return std::nullopt;
    return tickAlarm_.due();
}

void Game::tick()
{
    Round &r = round_;
    if (r.phase != GamePhase::Running)
        return;
    r.lastTickAt = tickAlarm_.due();
    const TickOutcome t = ClockTick(r.clockTicks, settings_.timeAllowed, settings_.noSounds);
    if (t.startMusic && listener_)
        listener_->musicStarted();
    r.clockTicks = t.clockTicks;
    r.clockFace = t.faceValue;
    if (!t.timeUp) {
        scheduleTick();
        publish();
        return;
    }
    // The clock face keeps showing the whole time; the music plays on.
    r.timeUp = true;
    settle(Settlement::By::TimeUp);
    publish();
    moveFocus();
}

bool Game::stop()
{
    Round &r = round_;
    if (r.phase == GamePhase::Running) {
        settle(Settlement::By::Stop);
    } else if (r.phase == GamePhase::Rolling) {
        // The clock never ran: no time was given, and no answer is timed.
        if (listener_)
            listener_->musicStopped();
        setPhase(GamePhase::Over);
    } else {
        return false;
    }
    publish();
    moveFocus();
    return true;
}

void Game::settle(Settlement::By by)
{
    Round &r = round_;
    tickAlarm_.cancel();
    // The music is left to finish when the time is up, as it was made to end
    // with the clock; anything else that stops the clock stops it too.
    if (by != Settlement::By::TimeUp && listener_)
        listener_->musicStopped();
    Settlement settlement{by, std::nullopt};
    if (!r.answerText.empty()) {
        settlement.check = solver::CheckAnswer(r.answerText, r.record.numbers, *r.target);
        if (settlement.check->Valid()) {
            r.record.answer = records::PlayerAnswer{r.answerText, settlement.check->score.value,
                                                    settlement.check->score.distance};
            r.record.points = settlement.check->score.points;
        }
    }
    r.record.secondsUsed = by == Settlement::By::TimeUp ? settings_.timeAllowed : r.clockFace;
    r.settlement = std::move(settlement);
    setPhase(GamePhase::Over);
    finishRound();
    revealBest();
}

void Game::leaveRound()
{
    if (round_.phase == GamePhase::Running)
        settle(Settlement::By::Leaving);
}

void Game::setSettings(const GameSettings &settings)
{
    // Compared before the old settings are overwritten; an unchanged interval leaves the pending
    // tick as it is.
    const bool newTick = settings.timerInterval != settings_.timerInterval;
    settings_ = settings;
    if (newTick && tickAlarm_.pending())
        scheduleTick(); // from the last tick, so the time counted in this one stays
    publish();
}

// -- The search

bool Game::pressAnswer()
{
    if (round_.phase == GamePhase::Searching)
        return stopSearch();
    return showAnswers();
}

bool Game::showAnswers()
{
    const Round &r = round_;
    const bool allowed = r.phase == GamePhase::Over || (r.phase == GamePhase::SearchStopped && r.resumable);
    if (!allowed || rolling() || !r.target || !sixNumbers())
        return false;
    startSearch();
    return true;
}

void Game::startSearch()
{
    Round &r = round_;
    r.status = StatusLine{StatusLine::Kind::Searching};
    search_ = std::make_unique<SearchRun>(r.record.numbers, *r.target, r.answers, searchGate_);
    setPhase(GamePhase::Searching);
    pollAlarm_.after(kPollMs, [this] { poll(); });
    publish();
}

bool Game::stopSearch()
{
    if (round_.phase != GamePhase::Searching)
        return false;
    // The SearchRun stays alive and poll keeps running until the report arrives; only then does
    // the phase leave StoppingSearch.
    search_->requestStop();
    setPhase(GamePhase::StoppingSearch);
    publish();
    return true;
}

void Game::poll()
{
    Round &r = round_;
    bool changed = false;
    if (search_) {
        SearchRun::Update update = search_->take();
        if (!update.answers.empty()) {
            r.answers.insert(r.answers.end(), update.answers.begin(), update.answers.end());
            if (listener_)
                listener_->answersAdded(update.answers);
        }
        if (update.progress && !update.report) {
            r.status = StatusLine{StatusLine::Kind::Progress, *update.progress};
            changed = true;
        }
        if (update.report) {
            search_.reset();
            const solver::SearchReport &report = *update.report;
            r.status = StatusLine{report.finished ? StatusLine::Kind::Finished : StatusLine::Kind::Stopped,
                                  report.combinations, report.answers};
            setPhase(report.finished ? GamePhase::SearchFinished : GamePhase::SearchStopped);
            // Nothing in the list: the best the numbers can do is shown instead.
            if (report.finished && r.answers.empty())
                revealBest();
            changed = true;
        }
    }
    if (r.record.kind == RoundKind::Daily && !r.dailyRating && Ready(bestPossible_)) {
        r.dailyRating = bestPossible_.get().rating;
        changed = true;
    }
    if (r.awaitingSave && roundLog_ && !roundLog_->writing()) {
        r.awaitingSave = false;
        r.notSaved = roundLog_->lastProblem();
        changed = changed || r.notSaved.has_value();
    }
    const bool waiting = (bestPossible_.valid() && r.record.kind == RoundKind::Daily && !r.dailyRating) ||
                         (r.awaitingSave && roundLog_);
    if (search_ || waiting)
        pollAlarm_.after(kPollMs, [this] { poll(); });
    if (changed)
        publish();
}

void Game::prepareBest(int32_t target)
{
    if (shutDown_ || (bestPossible_.valid() && bestFor_ == target))
        return;
    // Well under a millisecond, but a search has no place on the window's
    // thread; started as the target is known, it is ready when the clock
    // stops.
    bestFor_ = target;
    bestPossible_ = std::async(std::launch::async, [numbers = round_.record.numbers, target] {
                        return BestPossibleOf(numbers, target);
                    }).share();
}

std::function<void(records::RoundRecord &)> Game::verdictFor(int32_t target) const
{
    if (!bestPossible_.valid() || bestFor_ != target)
        return AddVerdict;
    // The rating worked out with the best possible, on the recorder's
    // worker, which waits for it if need be.
    return [best = bestPossible_](records::RoundRecord &r) {
        if (const std::optional<solver::GameRating> &rating = best.get().rating)
            SetVerdict(r, *rating);
        else
            AddVerdict(r);
    };
}

void Game::revealBest()
{
    Round &r = round_;
    if (r.bestShown || !r.target || shutDown_)
        return;
    r.bestShown = true;
    prepareBest(*r.target);
    // Worked out since the target was known, it is ready (or a fraction of
    // a millisecond away): what the round settled on, the verdict and the
    // shared result then agree from the first moment.
    r.best = bestPossible_.get();
}

// -- The player's answer

bool Game::answerable() const
{
    switch (round_.phase) {
    case GamePhase::Running:
    case GamePhase::Over:
    case GamePhase::Searching:
    case GamePhase::StoppingSearch:
    case GamePhase::SearchStopped:
    case GamePhase::SearchFinished:
        return round_.targetSettled && round_.target && *round_.target >= 1 && sixNumbers();
    default:
        return false;
    }
}

AnswerCount Game::answerCount() const
{
    const Round &r = round_;
    if (r.record.kind == RoundKind::Manual) // its answers are listed at once, and it has no clock
        return AnswerCount::ManualSetup;
    if (!r.clockStarted)
        return AnswerCount::ClockNeverRan;
    if (r.phase != GamePhase::Running)
        return AnswerCount::ClockStopped;
    return r.record.practice ? AnswerCount::Practice : AnswerCount::Counts;
}

bool Game::checkAnswer(const std::string &text)
{
    if (!answerable())
        return false;
    Round &r = round_;
    r.answerText = text;
    if (r.phase == GamePhase::Running) {
        settle(Settlement::By::Return);
        publish();
        moveFocus();
        return true;
    }
    const solver::AnswerCheck check = solver::CheckAnswer(text, r.record.numbers, *r.target);
    if (listener_)
        listener_->answerChecked(check, answerCount());
    publish();
    return true;
}

bool Game::editAnswer(const std::string &text)
{
    Round &r = round_;
    if (!answerable() || text == r.answerText)
        return false;
    r.answerText = text;
    r.working =
        solver::Working::FromAnswer(text, r.record.numbers).value_or(solver::Working(r.record.numbers));
    r.chosen.reset();
    r.chosenOp = 0;
    r.refusal.reset();
    publish();
    return true;
}

// -- The working

bool Game::chooseValue(int id)
{
    Round &r = round_;
    if (!answerable() || id < 0 || id >= r.working.values() || r.working.used(id))
        return false;
    r.refusal.reset();
    if (r.chosen == id) {
        r.chosen.reset();
        r.chosenOp = 0;
    } else if (!r.chosen || !r.chosenOp) {
        r.chosen = id;
    } else if (std::optional<solver::AnswerCheck> refused = r.working.add(*r.chosen, r.chosenOp, id)) {
        r.refusal = std::move(refused);
        ++r.stepsRefused;
    } else {
        ++r.stepsMade;
        workingChanged();
        return true;
    }
    publish();
    return true;
}

bool Game::chooseOperator(char op)
{
    Round &r = round_;
    if (!answerable() || !r.chosen || (op != '+' && op != '-' && op != 'x' && op != '/'))
        return false;
    r.chosenOp = op;
    r.refusal.reset();
    publish();
    return true;
}

bool Game::undoStep()
{
    Round &r = round_;
    if (!answerable() || !r.working.undo())
        return false;
    workingChanged();
    return true;
}

bool Game::clearSteps()
{
    Round &r = round_;
    if (!answerable() || r.working.steps().empty())
        return false;
    r.working.clear();
    workingChanged();
    return true;
}

void Game::workingChanged()
{
    Round &r = round_;
    r.chosen.reset();
    r.chosenOp = 0;
    r.refusal.reset();
    writeAnswerFromWorking();
    publish();
}

void Game::writeAnswerFromWorking()
{
    Round &r = round_;
    r.answerText =
        r.working.steps().empty() ? std::string() : r.working.expression(r.working.closest(*r.target));
}

// -- Ending

void Game::shutDown()
{
    if (shutDown_)
        return;
    leaveRound();
    shutDown_ = true;
    endWork();
    round_.rollStepsLeft = 0;
    finishRound();
    if (listener_)
        listener_->musicStopped();
    publish();
}
