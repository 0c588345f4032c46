/*
 * Sends a question to the UI thread and brings its answer back through a promise and a future,
 * which one form waits on and the other polls.
 */
#include "ads/sdk/SdkCalls.h"

#include <future>

namespace Quillmoor::SdkCalls {
namespace {

/// Only the posted call holds the promise, so a call that is dropped unrun ends the wait too.
std::future<bool> PostQuestion(Question question) {
    const auto answer = std::make_shared<std::promise<bool>>();
    auto future = answer->get_future();
    // An empty question is not posted, so the promise dies on return and the answer becomes false.
    if (question) Post([answer, question = std::move(question)] { answer->set_value(Direct(question)); });
    return future;
}

bool AnswerOf(std::future<bool>& answer) {
    try {
        return answer.get();
    } catch (const std::future_error&) {
        // Thrown when the promise was destroyed without a value.
        return false;
    }
}

}  // namespace

void Post(std::function<void()> call) {
    CallJava([&](JavaBridge& java) { java.RunOnUiThread([call = std::move(call)] { Direct(call); }); });
}

bool AskAndWait(Question question) {
    auto answer = PostQuestion(std::move(question));
    return AnswerOf(answer);
}

Routine Ask(Question question, Answer callback) {
    auto answer = PostQuestion(std::move(question));
    // The question is already posted by now, so it still runs; only its answer is ignored.
    if (!callback) co_return;
    while (answer.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await NextFrame();
    callback(AnswerOf(answer));
}

Routine RefuseNextFrame(Answer callback) {
    co_await NextFrame();
    if (callback) callback(false);
}

}  // namespace Quillmoor::SdkCalls
