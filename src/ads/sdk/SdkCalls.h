#pragma once

#include <functional>

#include "engine/scene/Routine.h"
#include "util/JavaCalls.h"

/// The ways to call the advert SDK. A call that fails on the Java side is logged and counts as a negative answer:
/// no advert is worth stopping the game for.
namespace Quillmoor::SdkCalls {

/// Must own what it uses, because it may run after the caller is gone. An empty one answers false.
using Question = std::function<bool()>;
using Answer = std::function<void(bool)>;

/// On the calling thread. After a failure the result is false, 0 or empty.
template <class Call>
auto Direct(const Call& call) {
    return CallJava([&](JavaBridge&) { return call(); });
}

/// On the UI thread, without waiting.
void Post(std::function<void()> call);

/// On the UI thread, while the caller waits. Never call it from that thread.
bool AskAndWait(Question question);

/// On the UI thread, while the routine looks for the answer once a frame. Without a callback it only asks.
Routine Ask(Question question, Answer callback);

/// Answers false in the next frame.
Routine RefuseNextFrame(Answer callback);

}  // namespace Quillmoor::SdkCalls
