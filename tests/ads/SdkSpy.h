#pragma once

#include <algorithm>
#include <mutex>
#include <set>

#include "device/desktop/adverts/AdvertScript.h"

namespace Quillmoor {

/// Notes the calls that reach the advert SDK, and fails those that a test names.
class SdkSpy {
public:
    void Watch(AdvertScript& script) {
        script.intercept = [this](const std::string& call, const JavaArguments& arguments) {
            const std::scoped_lock lock(mutex);
            calls.push_back(call);
            lastArguments[call] = arguments;
            if (failing.contains(call)) throw JavaException(call + " failed");
            return refusing.contains(call) ? std::optional<JavaValue>(false) : std::nullopt;
        };
    }

    std::vector<std::string> Calls() {
        const std::scoped_lock lock(mutex);
        return calls;
    }
    int Count(const std::string& call) { return static_cast<int>(std::ranges::count(Calls(), call)); }
    JavaArguments ArgumentsOf(const std::string& call) {
        const std::scoped_lock lock(mutex);
        return lastArguments[call];
    }

    /// Change them only while the bridge's threads are idle.
    std::set<std::string> failing;
    std::set<std::string> refusing;

private:
    std::mutex mutex;
    std::vector<std::string> calls;
    std::map<std::string, JavaArguments> lastArguments;
};

}  // namespace Quillmoor
