// SPDX-License-Identifier: GPL-3.0-or-later
// The game as the window sees it: the view it is handed, and where the
// keyboard belongs when a phase begins.
#include "core/game.h"

void Game::moveFocus()
{
    if (listener_ && !shutDown_)
        listener_->focusMoved(view_.home);
}

// -- The view

namespace {

// The big button: START until the clock runs, STOP while it does (the roll
// included), PLAY AGAIN from then on, not while a search runs.
void SetStartButton(GameView &v)
{
    switch (v.phase) {
    case GamePhase::Picking:
    case GamePhase::Ready:
        v.startAction = StartAction::Start;
        v.startEnabled = v.phase == GamePhase::Ready;
        break;
    case GamePhase::Rolling:
    case GamePhase::Running:
        v.startAction = StartAction::Stop;
        v.startEnabled = true;
        break;
    default:
        v.startAction = StartAction::PlayAgain;
        v.startEnabled = v.phase != GamePhase::Searching;
        break;
    }
}

// The answer button, from the moment the target has settled after the
// clock stopped: never offered while it could do nothing.
void SetAnswerButton(GameView &v, bool resumable)
{
    v.answerButtonShown = v.phase >= GamePhase::Over && !v.targetRolling;
    switch (v.phase) {
    case GamePhase::Searching:
    case GamePhase::StoppingSearch:
        v.answerAction = AnswerAction::StopSearch;
        break;
    case GamePhase::SearchFinished:
        v.answerAction = AnswerAction::SearchFinished;
        break;
    default:
        v.answerAction = AnswerAction::ShowAnswers;
        break;
    }
    v.answerButtonEnabled = v.phase != GamePhase::SearchFinished && v.phase != GamePhase::StoppingSearch &&
                            (v.phase != GamePhase::SearchStopped || resumable);
    v.answerListShown = v.phase >= GamePhase::Searching;
}

// The working's steps as lines; with steps, the slots they take are the
// used ones.
void ShowWorking(const solver::Working &w, WorkingView &view, std::array<bool, kSlotCount> &slotsUsed)
{
    for (std::size_t k = 0; k < w.steps().size(); ++k) {
        const solver::WorkingStep &step = w.steps()[k];
        view.steps.push_back({w.value(step.left), w.value(step.right), step.value, step.op,
                              w.used(solver::kDealtCount + int(k))});
    }
    if (!w.steps().empty())
        for (int i = 0; i < kSlotCount; ++i)
            slotsUsed[i] = w.used(i);
}

// Where the keyboard belongs: the first tile on the board while picking,
// the answer once it is taken, START otherwise.
Focus HomeFocus(const GameView &v)
{
    if (v.phase == GamePhase::Picking) {
        for (int t = 0; t < kTileCount; ++t)
            if (v.tileOnBoard[t])
                return Focus{Focus::To::Tile, t};
    }
    return Focus{v.answerShown ? Focus::To::Answer : Focus::To::Start};
}

} // namespace

// The status line: the search's, or else what the roll could not find, or
// today's game's difficulty before START.
StatusLine Game::statusLine() const
{
    const Round &r = round_;
    if (r.status.kind != StatusLine::Kind::Hidden)
        return r.status;
    // Only reachable targets were asked for, and none is (or none of the
    // difficulty asked for): the round says so where the search reports
    // later. Nothing reachable at all says the most.
    if (r.phase == GamePhase::Running || r.phase == GamePhase::Over) {
        if (r.noReachableTarget)
            return StatusLine{StatusLine::Kind::NoReachableTarget, 0, 0, settings_.lowestTarget,
                              settings_.highestTarget};
        if (r.noTargetOfDifficulty)
            return StatusLine{StatusLine::Kind::NoTargetOfDifficulty,
                              0,
                              0,
                              settings_.lowestTarget,
                              settings_.highestTarget,
                              r.noTargetOfDifficulty};
    }
    // Today's game, before START: how hard it is.
    if (r.phase == GamePhase::Ready && r.dailyRating) {
        StatusLine today{StatusLine::Kind::TodaysDifficulty};
        today.difficulty = r.dailyRating->difficulty;
        today.harderThan = r.dailyRating->harderThanPercent;
        return today;
    }
    return r.status;
}

// The answer while it is the player's to give or check: its text, what it
// is worth while the clock runs, the slots it uses and the working.
void Game::showAnswer(GameView &v) const
{
    const Round &r = round_;
    v.answerShown = answerable();
    if (!v.answerShown)
        return;
    v.answerText = r.answerText;
    const solver::AnswerCheck check = solver::CheckAnswer(r.answerText, r.record.numbers, *r.target);
    v.slotsUsed = check.used;
    if (r.phase == GamePhase::Running && !r.answerText.empty())
        v.entryCheck = check;
    ShowWorking(r.working, v.working, v.slotsUsed);
    v.working.chosen = r.chosen;
    v.working.op = r.chosenOp;
    v.working.refusal = r.refusal;
    v.working.stepsMade = r.stepsMade;
    v.working.stepsRefused = r.stepsRefused;
    const solver::Working &w = r.working;
    if (r.phase == GamePhase::Running && !w.steps().empty()) {
        const int closest = w.closest(*r.target);
        if (w.openResults() > 1 || closest < solver::kDealtCount)
            v.closestSoFar = solver::ScoreFor(w.value(closest), *r.target);
    }
}

void Game::publish()
{
    const Round &r = round_;
    GameView v;
    v.round = r.number;
    v.phase = r.phase;
    v.kind = r.record.kind;
    v.tileOnBoard = r.onBoard;
    v.instructionsShown = r.phase == GamePhase::Picking;
    v.slotNumbers = r.record.numbers;
    v.target = r.target;
    v.targetRolling = rolling();
    v.clockFace = r.clockFace;
    v.timeAllowed = settings_.timeAllowed;
    v.showSeconds = settings_.showSeconds;
    v.timeUp = r.timeUp;
    SetStartButton(v);
    SetAnswerButton(v, r.resumable);

    v.status = statusLine();
    v.notSaved = r.notSaved;
    showAnswer(v);
    v.answerCount = answerCount();
    v.settlement = r.settlement;
    v.best = r.best;
    // The round's code and its shared result once its answer is settled.
    if (r.ended && r.targetSettled)
        v.code = r.record.code;
    v.practice = r.record.practice;
    v.dailyDate = r.record.dailyDate;
    v.shareOffered = r.record.kind == RoundKind::Daily && r.ended && r.targetSettled;
    if (const std::optional<records::PlayerAnswer> &a = r.record.answer)
        v.score = solver::Score{a->value, a->distance, r.record.points};
    v.secondsUsed = int16_t(r.record.secondsUsed);
    v.manualSetupAllowed = mayReplaceRound();
    v.home = HomeFocus(v);
    view_ = std::move(v);
    if (listener_)
        listener_->changed(view_);
}
