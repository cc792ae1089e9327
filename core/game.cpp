// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game.h"

#include "core/gameclock.h"
#include "core/random.h"
#include "core/searchrun.h"
#include "solver/reachable.h"
#include "solver/solver.h"

#include <algorithm>

namespace {

const char kSearchingText[] = "Searching...";

} // namespace

Game::Game(const GameSettings &settings, RandomGenerator &random, GameListener *listener)
    : settings_(settings), random_(random), listener_(listener)
{
    deal();
}

Game::~Game() = default;

void Game::setPhase(GamePhase phase)
{
    phase_ = phase;
    if (phase == GamePhase::Over)
        roundOver_ = true; // a STOP during the roll: the target comes with the roll's last steps
    if (listener_)
        listener_->phaseChanged(phase);
}

void Game::setTarget(std::optional<int32_t> target)
{
    target_ = target;
    if (listener_)
        listener_->targetChanged(target);
}

void Game::clearAnswers()
{
    answers_.clear();
    if (listener_)
        listener_->answersCleared();
}

bool Game::sixNumbers() const
{
    return chosen_.size() >= kSlotCount + 1 &&
           std::all_of(chosen_.begin(), chosen_.begin() + kSlotCount, [](int32_t n) { return n >= 1; });
}

// -- The board

void Game::deal()
{
    dropSearch();
    finishRound();
    manual_ = false;
    timeUp_ = false;
    secondsUsed_ = 0;
    answerText_.reset();
    answersShown_ = false;
    BoardTags tags;
    DealBoard(tags, random_);
    for (int i = 0; i < kTileCount; ++i)
        tiles_[i] = std::stoi(tags[i]);
    onBoard_.fill(true);
    chosen_.assign(1, 0);
    slots_.fill(0);
    target_.reset();
    clockTicks_ = 0;
    rollStepsLeft_ = 0;
    reachableTargets_ = {};
    noReachableTarget_ = false;
    resumable_ = true;
    phase_ = GamePhase::Picking;
    if (listener_) {
        listener_->dealt();
        listener_->phaseChanged(phase_);
    }
}

bool Game::pickTile(int tile)
{
    if (phase_ != GamePhase::Picking || tile < 0 || tile >= kTileCount || !onBoard_[tile])
        return false;
    std::array<bool, kSlotCount> slotFree;
    for (int i = 0; i < kSlotCount; ++i)
        slotFree[i] = slots_[i] == 0;
    const std::optional<int> slot = SlotForPick(tile, slotFree);
    if (!slot)
        return false;
    slots_[*slot] = tiles_[tile];
    onBoard_[tile] = false;
    chosen_.push_back(tiles_[tile]);
    if (listener_) {
        listener_->tileTaken(tile);
        listener_->slotsChanged(slots_);
    }
    if (chosen_.size() - 1 == kSlotCount) {
        onBoard_.fill(false);
        SortLargestFirst(chosen_);
        std::copy_n(chosen_.begin(), kSlotCount, slots_.begin());
        if (listener_) {
            listener_->boardCleared();
            listener_->slotsChanged(slots_);
        }
        setPhase(GamePhase::Ready);
    }
    return true;
}

// -- The target and the clock

bool Game::start()
{
    if (phase_ != GamePhase::Ready)
        return false;
    clearAnswers();
    random_.Randomize();
    noReachableTarget_ = false;
    if (settings_.reachableTargetsOnly) {
        std::array<int32_t, kSlotCount> numbers;
        std::copy_n(chosen_.begin(), kSlotCount, numbers.begin());
        const solver::TargetSearch search =
            settings_.foundTargetsOnly ? solver::TargetSearch::TwoShape : solver::TargetSearch::Complete;
        reachableTargets_ = std::async(std::launch::async, [numbers, search, lowest = settings_.lowestTarget,
                                                            highest = settings_.highestTarget] {
            return solver::ReachableTargets(numbers, lowest, highest, search);
        });
    }
    rollStepsLeft_ = kTargetRollSteps;
    setPhase(GamePhase::Rolling);
    return true;
}

bool Game::rollStep()
{
    if (!rolling())
        return false;
    const double r = random_.Next();
    int32_t target = TargetFromRandom(r, settings_.highestTarget, settings_.lowestTarget);
    if (rollStepsLeft_ == 1 && reachableTargets_.valid()) {
        // The last step draws among the reachable targets, with the same draw.
        const std::vector<int32_t> reachable = reachableTargets_.get();
        noReachableTarget_ = reachable.empty();
        if (!reachable.empty())
            target = reachable[static_cast<std::size_t>(r * static_cast<double>(reachable.size()))];
    }
    setTarget(target);
    if (--rollStepsLeft_ == 0 && phase_ == GamePhase::Rolling)
        setPhase(GamePhase::Running);
    return true;
}

bool Game::tick()
{
    if (phase_ != GamePhase::Running)
        return false;
    const TickOutcome t = ClockTick(clockTicks_, settings_.timeAllowed, settings_.noSounds ? kTrue : kFalse);
    if (t.startMusic && listener_)
        listener_->musicStarted();
    clockTicks_ = t.faceValue;
    if (listener_)
        listener_->clockChanged(clockTicks_);
    if (t.timeUp) {
        clockTicks_ = 0;
        timeUp_ = true;
        secondsUsed_ = settings_.timeAllowed;
        setPhase(GamePhase::Over);
    }
    return true;
}

bool Game::stop()
{
    if (phase_ != GamePhase::Rolling && phase_ != GamePhase::Running)
        return false;
    if (listener_)
        listener_->musicStopped();
    secondsUsed_ = phase_ == GamePhase::Running ? clockTicks_ : int16_t{0};
    setPhase(GamePhase::Over);
    return true;
}

bool Game::playAgain()
{
    switch (phase_) {
    case GamePhase::Over:
    case GamePhase::StoppingSearch:
    case GamePhase::SearchStopped:
    case GamePhase::SearchFinished:
        deal();
        return true;
    default:
        return false;
    }
}

// -- The search

bool Game::showAnswers()
{
    const bool allowed = phase_ == GamePhase::Over || (phase_ == GamePhase::SearchStopped && resumable_);
    if (!allowed || rolling() || !target_ || !sixNumbers())
        return false;
    answersShown_ = true;
    startSearch();
    return true;
}

void Game::startSearch()
{
    combinationCount_ = 0;
    std::array<int32_t, kSlotCount> numbers;
    std::copy_n(chosen_.begin(), kSlotCount, numbers.begin());
    search_ = std::make_unique<SearchRun>(numbers, *target_, answers_, searchGate_);
    setPhase(GamePhase::Searching);
    if (listener_)
        listener_->searchStatusChanged(kSearchingText);
}

bool Game::stopSearch()
{
    if (phase_ != GamePhase::Searching)
        return false;
    search_->requestStop();
    setPhase(GamePhase::StoppingSearch);
    return true;
}

void Game::dropSearch()
{
    search_.reset(); // asks the worker to stop and waits for it
}

bool Game::pollSearch()
{
    if (!search_)
        return false;
    SearchRun::Update update = search_->take();
    bool changed = false;
    if (!update.answers.empty()) {
        answers_.insert(answers_.end(), update.answers.begin(), update.answers.end());
        if (listener_)
            listener_->answersAdded(update.answers);
        changed = true;
    }
    if (update.progress) {
        combinationCount_ = *update.progress;
        if (listener_ && !update.report)
            listener_->searchStatusChanged(solver::ProgressText(combinationCount_));
        changed = true;
    }
    if (update.report) {
        search_.reset();
        if (listener_)
            listener_->searchStatusChanged(update.report->status);
        setPhase(update.report->finished ? GamePhase::SearchFinished : GamePhase::SearchStopped);
        changed = true;
    }
    return changed;
}

// -- Manual setup

bool Game::manualSetup(const std::array<int32_t, kSlotCount> &numbers, int32_t target)
{
    if (!manualSetupAllowed() || std::any_of(numbers.begin(), numbers.end(), [](int32_t n) { return n < 1; }))
        return false;
    finishRound();
    chosen_.assign(numbers.begin(), numbers.end());
    chosen_.push_back(0);
    SortLargestFirst(chosen_);
    std::copy_n(chosen_.begin(), kSlotCount, slots_.begin());
    onBoard_.fill(false);
    resumable_ = false;
    manual_ = true;
    timeUp_ = false;
    secondsUsed_ = 0;
    answerText_.reset();
    answersShown_ = false;
    if (listener_) {
        listener_->slotsChanged(slots_);
        listener_->boardCleared();
    }
    setTarget(target);
    roundOver_ = true;
    clearAnswers();
    startSearch();
    return true;
}

void Game::shutDown()
{
    shutDown_ = true;
    rollStepsLeft_ = 0;
    reachableTargets_ = {};
    dropSearch();
    finishRound();
    if (listener_)
        listener_->musicStopped();
}

// -- The player's answer and the round

bool Game::answerable() const
{
    switch (phase_) {
    case GamePhase::Over:
    case GamePhase::Searching:
    case GamePhase::StoppingSearch:
    case GamePhase::SearchStopped:
    case GamePhase::SearchFinished:
        return target_ && *target_ >= 1 && sixNumbers();
    default:
        return false;
    }
}

std::optional<solver::AnswerCheck> Game::checkAnswer(const std::string &text)
{
    if (!answerable())
        return std::nullopt;
    solver::AnswerCheck check = solver::CheckAnswer(text, slots_, *target_);
    if (check.Valid() && answerCounts()) {
        answerText_ = text;
        answerScore_ = check.score;
    }
    return check;
}

void Game::finishRound()
{
    if (!roundOver_)
        return;
    roundOver_ = false;
    if (!target_ || !sixNumbers())
        return;
    FinishedRound round;
    round.numbers = slots_;
    round.target = *target_;
    round.manual = manual_;
    round.timeAllowed = settings_.timeAllowed;
    round.secondsUsed = secondsUsed_;
    round.answer = answerText_;
    if (answerText_)
        round.score = answerScore_;
    if (listener_)
        listener_->roundFinished(round);
}
