/*
 * Keeps the times of inputs in a queue, and judges them in `UpdateHandler` only once `totalTimer`
 * has passed 120 seconds. More than 45 inputs in the last 30 seconds lead to a draw, which either
 * makes the offer or pauses the counting for a minute. The chance of the draw is saved by mode and
 * language.
 */
#include "play/events/skip/ManyErrorsSkipLevelButtonListener.h"

#include "base/LogManager.h"
#include "base/Sources.h"
#include "engine/scene/GameTime.h"

namespace Quillmoor {

void ManyErrorsSkipLevelButtonListener::InitHandler() {
    SkipLevelButtonListenerBase::InitHandler();
    RestartOnWords();
    ListenToInput();
    probabilityDatas.Load();
}

void ManyErrorsSkipLevelButtonListener::StartHandler() {
    isInputPause = false;
    totalTimer.Start();
}

void ManyErrorsSkipLevelButtonListener::OnUserInput() {
    if (!isInputPause) inputQueue.push(GameTime::Now());
}

void ManyErrorsSkipLevelButtonListener::UpdateHandler() {
    if (totalTimer.Elapsed() <= limitTime) return;
    // Stopped, not reset: it must stay above the limit, or later calls would return early.
    totalTimer.Stop();
    while (!inputQueue.empty() && GameTime::Now() - inputQueue.front() > inputLimitTime) inputQueue.pop();
    if (inputQueue.size() > inputLimit) Draw();
    if (inputPauseTimer.IsRunning() && inputPauseTimer.Elapsed() > inputPauseLimitTime) {
        ResumeCounting();
        LogManager::Log("Many Error Restart", true);
    }
}

void ManyErrorsSkipLevelButtonListener::Draw() {
    const float probability = probabilityDatas.Get(currentMode, currentLanguage);
    const bool isWon = probability > Sources::random().Value();
    // From 0.5, won draws in a row save 0.25, then 0.125; a lost one saves 0.5 again.
    probabilityDatas.Save(currentMode, currentLanguage, isWon ? probability / 2 : defaultProbability);
    if (isWon) return Done();
    isInputPause = true;
    inputQueue = {};
    inputPauseTimer.Restart();
    LogManager::Log("Many Error Pause", true);
}

void ManyErrorsSkipLevelButtonListener::ResumeCounting() {
    isInputPause = false;
    inputPauseTimer.Reset();
}

void ManyErrorsSkipLevelButtonListener::ResetHandler() {
    // The queue can stay: what it holds now is older than 30 seconds when the 120 are over again,
    // and is dropped then.
    totalTimer.Restart();
}

void ManyErrorsSkipLevelButtonListener::StopHandler() {
    ResumeCounting();
    totalTimer.Stop();
    inputQueue = {};
}

}  // namespace Quillmoor
