#include "ads/native/AdHandler.h"

#include "ads/MainThreadQueue.h"
#include "base/Log.h"
#include "base/PerLaunch.h"

namespace Quillmoor {
namespace {

PerLaunch<MainThreadQueue> executeOnMainThreadQueue;

}  // namespace

AdHandler::AdHandler() {
    *executeOnMainThreadQueue;  // Its first use must be on the main thread.
}

void AdHandler::ExecuteOnMainThread(std::function<void()> action) {
    executeOnMainThreadQueue->Add(std::move(action));
}

void AdHandler::Update() {
    try {
        executeOnMainThreadQueue->Drain();
    } catch (const std::exception& failure) {
        // The engine catches nothing. What is left in the queue runs in the next frame.
        Log::Error("{}", failure.what());
    }
}

}  // namespace Quillmoor
