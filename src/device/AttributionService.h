#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Quillmoor {

/// The outside service that knows which advert brought an install, and is told how far its player gets.
class AttributionService {
public:
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Verbose, Info, Error };

    struct Config {
        std::string appToken;
        Environment environment = Environment::Sandbox;
        LogLevel logLevel = LogLevel::Info;
    };

    struct Attribution {
        std::string network;
        std::optional<std::string> campaign;
    };

    virtual ~AttributionService() = default;

    virtual void Start(const Config& config) = 0;
    virtual void TrackEvent(std::string_view eventToken) = 0;
    /// May answer on any thread.
    virtual void GetAttribution(std::function<void(std::optional<Attribution>)> answer) = 0;
};

}  // namespace Quillmoor
