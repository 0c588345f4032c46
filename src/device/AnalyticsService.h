#pragma once

#include <functional>
#include <string_view>

namespace Quillmoor {

/// The outside service that collects named events. Main thread only.
class AnalyticsService {
public:
    enum class Status { Available, Disabled, UpdateRequired };

    virtual ~AnalyticsService() = default;

    /// Answers on the main thread, at once or later; never, when the check itself fails.
    virtual void CheckReadiness(std::function<void(Status)> answer) = 0;

    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) = 0;
};

constexpr std::string_view ToString(AnalyticsService::Status status) {
    constexpr std::string_view names[] = {"Available", "Disabled", "UpdateRequired"};
    return names[static_cast<int>(status)];
}

}  // namespace Quillmoor
